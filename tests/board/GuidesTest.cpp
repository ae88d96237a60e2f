// The guides of the first levels: the hand that sweeps over the shooter with the aim line in tow,
// the level each source shows the angle guide on, the first touch that ends a guide for the play,
// the overlay's tall-screen offsets and the helper guide of level 4.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/AimTrace.h"
#include "board/LayerBubbleGuide.h"
#include "board/PlayLayerTestSupport.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "engine/ui/Text.h"
#include "engine/platform/UserDefault.h"
#include "hub/LayerGuide.h"
#include "level_data/LevelData.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr const char* kTestBucketKey = "a_test_bubble";
constexpr int kXmlTestBucket = 2;

class Guides : public board_test::PlayLayerTest {
protected:
    // The hand's point on the screen.
    engine::Vec2 handPoint() const
    {
        engine::Node* hand = board->guideOverlay->hand();
        return hand->getParent()->convertToWorldSpace(hand->getPosition());
    }
    // The hand's angle round the loaded ball, degrees clockwise from straight up.
    float handAngle() const
    {
        const engine::Vec2 d = handPoint() - LayerBubbleBoard::bottomBubblePoses[0];
        return std::atan2(d.x, d.y) * 180.0f / kPi;
    }
    float handRadius() const { return (handPoint() - LayerBubbleBoard::bottomBubblePoses[0]).length(); }

    // The hand's angle and the aim arrow's turn in each of `frames` frames.
    struct Sweep {
        std::vector<float> hand;
        std::vector<float> aim;
    };
    Sweep record(int frames)
    {
        Sweep sweep;
        for (int i = 0; i < frames; ++i) {
            sweep.hand.push_back(handAngle());
            sweep.aim.push_back(board->aimRoot->isVisible() ? board->aimArrow->getRotation() : 1000.0f);
            step();
        }
        return sweep;
    }

    // Starts `level` and steps until touches are let through, which is when the guides start.
    void startPlayable(int level)
    {
        startLevel(level);
        ASSERT_GT(stepUntilPlayable(), 0);
    }
    bool guideRunning() const { return board->guideSweepNode() != nullptr; }
};

// The turning points of a sweep, in order: the angles where the hand changed direction.
std::vector<float> turningPoints(const std::vector<float>& angles)
{
    std::vector<float> turns;
    for (std::size_t i = 1; i + 1 < angles.size(); ++i) {
        const float before = angles[i] - angles[i - 1];
        const float after = angles[i + 1] - angles[i];
        if ((before > 0.0f) != (after > 0.0f)) {
            turns.push_back(angles[i]);
        }
    }
    return turns;
}

TEST_F(Guides, OnLevelOneTheHandSweepsFromStraightUpToSixtyAndBackWithTheAimLineInEveryFrame)
{
    startPlayable(1);
    ASSERT_TRUE(guideRunning());
    LayerBubbleGuide* overlay = board->guideOverlay;
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->textLabel()->getString(), splitTextIntoLines(getStringById(52), 1));
    EXPECT_FLOAT_EQ(overlay->textPanel()->getPositionY(), 850.0f);
    EXPECT_NEAR(handRadius(), 300.0f, 0.01f);
    EXPECT_NEAR(handAngle(), 0.0f, 0.01f) << "the hand starts straight above the loaded ball";

    // 0 -> 60 -> -60 -> 60 at 70 degrees a second takes about 5.1 s.
    const Sweep sweep = record(330);
    for (std::size_t i = 0; i < sweep.hand.size(); ++i) {
        ASSERT_NEAR(sweep.aim[i], sweep.hand[i], 0.01f) << "the aim line points at the hand in frame " << i;
        if (i > 0) {
            ASSERT_NEAR(std::abs(sweep.hand[i] - sweep.hand[i - 1]), 70.0f / 60.0f, 0.01f)
                << "one turn step a frame, frame " << i;
        }
    }
    EXPECT_GT(sweep.hand[1], sweep.hand[0]) << "it starts turning clockwise";
    const std::vector<float> turns = turningPoints(sweep.hand);
    ASSERT_GE(turns.size(), 3u);
    // The direction changes on the step after the hand passed a bound.
    const float slack = 2.0f * 70.0f / 60.0f;
    for (std::size_t i = 0; i < 3; ++i) {
        const float bound = i % 2 == 0 ? 60.0f : -60.0f;
        EXPECT_GT(std::abs(turns[i]), 60.0f) << "turn " << i;
        EXPECT_LE(std::abs(turns[i] - bound), slack) << "turn " << i << " at " << turns[i];
    }
    EXPECT_NEAR(handRadius(), 300.0f, 0.01f);
}

TEST_F(Guides, TheAngleGuideSweepsSlowlyRightOfStraightUpUnderItsText)
{
    startPlayable(7);
    ASSERT_TRUE(guideRunning());
    EXPECT_TRUE(board->guideOverlay->isVisible());
    EXPECT_EQ(board->guideOverlay->textLabel()->getString(), splitTextIntoLines(getStringById(56), 1));
    EXPECT_NEAR(handAngle(), 50.0f, 0.01f);

    const Sweep sweep = record(200);
    EXPECT_LT(sweep.hand[1], sweep.hand[0]) << "it starts turning back";
    for (std::size_t i = 0; i < sweep.hand.size(); ++i) {
        ASSERT_NEAR(sweep.aim[i], sweep.hand[i], 0.01f) << "frame " << i;
    }
    const std::vector<float> turns = turningPoints(sweep.hand);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_LT(turns[0], 38.0f);
    EXPECT_GE(turns[0], 38.0f - 2.0f * 10.0f / 60.0f);
    EXPECT_GT(turns[1], 52.0f);
    EXPECT_LE(turns[1], 52.0f + 2.0f * 10.0f / 60.0f);
}

TEST_F(Guides, TheAngleGuideShowsOnTheLevelOfTheLevelSource)
{
    struct Case {
        int source;
        int level;
    };
    for (const Case c : {Case{LevelData::kSourceXml, 2}, Case{LevelData::kSourceJson, 3},
                         Case{LevelData::kSourceKeyword, 7}, Case{LevelData::kSourceLine, 7},
                         Case{LevelData::kSourceLineAlt, 7}}) {
        EXPECT_EQ(LayerBubbleBoard::angleGuideLevel(c.source), c.level) << "source " << c.source;
    }

    // Played: the first levels of test bucket 2 come from source 4, the others from source 1.
    struct Play {
        int bucket;
        int level;
        bool guide;
    };
    for (const Play p : {Play{0, 7, true}, Play{0, 2, false}, Play{kXmlTestBucket, 2, true},
                         Play{kXmlTestBucket, 3, false}}) {
        SCOPED_TRACE("bucket " + std::to_string(p.bucket) + " level " + std::to_string(p.level));
        engine::UserDefault::getInstance()->setIntegerForKey(kTestBucketKey, p.bucket);
        startPlayable(p.level);
        EXPECT_EQ(guideRunning(), p.guide);
        EXPECT_EQ(board->guideOverlay->isVisible(), p.guide);
        board->removeFromParent();
        step();
    }
}

TEST_F(Guides, TheFirstTouchEndsTheHandGuideForTheRestOfThePlay)
{
    // On the field, and on the guide's own text panel, which must not keep the touch from the field.
    for (const bool onPanel : {false, true}) {
        SCOPED_TRACE(onPanel ? "on the text panel" : "on the field");
        startPlayable(1);
        step(20);
        ASSERT_TRUE(guideRunning());
        const engine::Vec2 at = onPanel ? board->guideOverlay->textPanel()->convertToWorldSpace({0.0f, 0.0f})
                                        : LayerBubbleBoard::bottomBubblePoses[0] + engine::Vec2(-200.0f, 300.0f);
        const engine::Vec2 aim = at - LayerBubbleBoard::bottomBubblePoses[0];
        dispatcher()->injectTouchBegan(1, at.x, at.y);
        EXPECT_FALSE(guideRunning());
        EXPECT_FALSE(board->guideOverlay->isVisible());

        // A sweep step that was already under way must not pull the aim line back to the hand.
        const engine::Vec2 handBefore = board->guideOverlay->hand()->getPosition();
        step(10);
        EXPECT_NEAR(board->aimArrow->getRotation(), AimTrace::aimDegrees(aim), 0.01f);
        EXPECT_EQ(board->guideOverlay->hand()->getPosition(), handBefore);

        const int shots = board->shotsCounter->count;
        dispatcher()->injectTouchEnded(1, at.x, at.y);
        ASSERT_GT(stepUntilPlayable(1800), 0);
        EXPECT_EQ(board->shotsCounter->count, shots - 1) << "the touch fired";
        step(30);
        EXPECT_FALSE(guideRunning()) << "the guide does not come back after the shot";
        EXPECT_FALSE(board->guideOverlay->isVisible());
        board->removeFromParent();
        step();
    }
}

TEST_F(Guides, OnATallScreenTheLayoutSitsHigherAndTheHandStillReachesItsPoint)
{
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "tall" : "plain");
        setTallScreen(tall ? 1 : 0);
        LayerBubbleGuide* overlay = LayerBubbleGuide::create();
        scene->addChild(overlay);
        ASSERT_NE(overlay->hand(), nullptr);
        ASSERT_NE(overlay->textLabel(), nullptr);
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_EQ(overlay->hand()->getPosition(), engine::Vec2(-1000.0f, -1000.0f)) << "off screen until placed";
        EXPECT_FLOAT_EQ(overlay->layoutNode()->getPositionY(), tall ? 80.0f : 0.0f);

        overlay->setHandPosition({200.0f, 500.0f});
        EXPECT_EQ(overlay->hand()->getPosition(), engine::Vec2(200.0f, tall ? 420.0f : 500.0f));
        const engine::Node* hand = overlay->hand();
        EXPECT_EQ(hand->getParent()->convertToWorldSpace(hand->getPosition()), engine::Vec2(200.0f, 500.0f));

        overlay->show("Aim here", 1, 700.0f);
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->textLabel()->getString(), "Aim here");
        EXPECT_FLOAT_EQ(overlay->textPanel()->getPositionY(), 700.0f);
        overlay->removeFromParent();
    }

    // In play the hand stays on its circle round the loaded ball.
    setTallScreen(1);
    startPlayable(1);
    step(15);
    EXPECT_NEAR(handRadius(), 300.0f, 0.01f);
    EXPECT_NEAR(board->aimArrow->getRotation(), handAngle(), 0.01f);
}

// Level 4 of the keyword levels: code 23 is a red bubble carrying a helper creature.
constexpr const char* kLevelFourWithHelpers =
    "MODE 0\nSIZE 11/4\nLIMIT 0/20\nRANDOMCOLOR 1/1/1/1/0/0\n"
    "1 2 3 4 1 2 3 4 1 2 3\n"
    "2 3 23 1 2 3 4 1 2 3 0\n"
    "3 4 1 2 3 4 1 23 3 4 1\n"
    "0 0 0 0 0 0 0 0 0 0 0\n";
constexpr const char* kLevelFourWithout =
    "MODE 0\nSIZE 11/4\nLIMIT 0/20\nRANDOMCOLOR 1/1/1/1/0/0\n"
    "1 2 3 4 1 2 3 4 1 2 3\n"
    "2 3 4 1 2 3 4 1 2 3 0\n"
    "3 4 1 2 3 4 1 2 3 4 1\n"
    "0 0 0 0 0 0 0 0 0 0 0\n";

TEST_F(Guides, LevelFourPointsAtHelperBubblesOnlyWhenTheFieldHasSome)
{
    for (const bool helpers : {false, true}) {
        SCOPED_TRACE(helpers ? "with helpers" : "without helpers");
        writeLevel("worse/litter_4.data", helpers ? kLevelFourWithHelpers : kLevelFourWithout);
        startPlayable(4);
        ASSERT_NE(LayerGuide::instance, nullptr);
        EXPECT_EQ(LayerGuide::instance->isVisible(), helpers);
        if (helpers) {
            EXPECT_EQ(LayerGuide::instance->guideText()->getString(), splitTextIntoLines(getStringById(53), 2));
        }
        EXPECT_FALSE(guideRunning()) << "no hand sweeps on level 4";
        board->removeFromParent();
        step();
    }
}

} // namespace
