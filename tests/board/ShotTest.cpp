// One shot on the play layer, frame by frame on the engine's clock: the flight at 2000 px/s, the
// landing, the pops wave by wave, the drop, the end of the shot; a miss; the shake; the guards
// that keep a shot from an invalid cell.

#include <cmath>
#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "engine/platform/AudioEngine.h"

namespace {

// Row 1 holds two yellow bubbles at (4, 1) and (5, 1); a red one hangs from them at (5, 2).
constexpr const char* kField = "MODE 0\nSIZE 11/3\nLIMIT 0/20\nRANDOMCOLOR 1/1/1/1/0/0\n"
                               "1 1 1 1 1 1 1 1 1 1 1\n"
                               "1 1 1 1 4 4 1 1 1 1 0\n"
                               "0 0 0 0 0 2 0 0 0 0 0\n";
constexpr int kLevel = 700;

// Frames until a delay started in frame 0 is over: it first runs in frame 1.
int framesFor(double seconds)
{
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

class Shot : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        writeLevel("worse/litter_700.data", kField);
        startLevel(kLevel);
        ASSERT_GT(stepUntilPlayable(), 0);
        takeSounds();
    }

    // Loads the shooter with a plain ball of the colour.
    void load(int colour)
    {
        NodeBubble* ball = board->shooterQueue.at(0);
        ball->color = colour;
        ball->refresh();
    }

    engine::Vec2 aimAtCell(const PlateIdx& cell) const
    {
        return board->cellPosition(cell) - LayerBubbleBoard::bottomBubblePoses[0];
    }

    int soundsOf(const std::string& name)
    {
        int count = 0;
        for (const std::string& sound : takeSounds()) {
            count += sound == "postfix/" + name + ".ogg" ? 1 : 0;
        }
        return count;
    }

    // The cell node on the field that stands in no cell: the ball in flight.
    NodeBubble* flyingBall() const
    {
        for (engine::Node* child : board->boardRoot->getChildren()) {
            auto* node = dynamic_cast<NodeBubble*>(child);
            if (node != nullptr && board->nodeAt({node->column, node->row}) != node) {
                return node;
            }
        }
        return nullptr;
    }

    // Steps one frame at a time until `done`; the frame count, or -1.
    int framesUntil(const std::function<bool()>& done, int most = 300)
    {
        return engine::test::stepUntil(done, most);
    }
};

TEST_F(Shot, AGroupOfThreePopsWaveByWaveThenWhatHungFromItDrops)
{
    load(ColorBlue);
    const int shots = board->shotsCounter->count;
    const PlateIdx target{4, 2};
    NodeBubble* first = board->nodeAt({4, 1});
    NodeBubble* second = board->nodeAt({5, 1});
    NodeBubble* hanging = board->nodeAt({5, 2});
    NodeBubble* placeholder = nullptr;
    shoot(aimAtCell(target));
    ASSERT_EQ(board->landingCell, target);
    EXPECT_TRUE(board->touchBlocker->isEnabled()) << "no second shot while one flies";
    EXPECT_TRUE(LayerQuitLevel::hasShot);
    placeholder = board->shooterQueue.at(0);
    EXPECT_EQ(placeholder->type, BubbleEmpty);
    EXPECT_FALSE(placeholder->isVisible());
    NodeBubble* ball = flyingBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->color, ColorBlue);
    EXPECT_EQ(ball->getPosition(), LayerBubbleBoard::bottomBubblePoses[0]);

    // The flight: the distance to the cell's centre at 2000 px/s; the landing counts the shot.
    const float distance = board->cellPosition(target).distance(LayerBubbleBoard::bottomBubblePoses[0]);
    const int flight = framesFor(distance / 2000.0f);
    EXPECT_EQ(framesUntil([&] { return board->shotsCounter->count == shots - 1; }), flight);
    EXPECT_EQ(ball->getPosition(), board->cellPosition(target));
    EXPECT_EQ(board->comboCount, 1);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 1) << "the first batch of the shot pays a coin a combo";
    // The grid already holds empty cells where the group pops; the nodes go at their delays.
    EXPECT_EQ(board->nodeAt({4, 1})->type, BubbleEmpty);
    EXPECT_EQ(board->nodeAt({5, 1})->type, BubbleEmpty);

    // Waves 0, 1 and 2 with a step of 0.2 - 0.03 x 2 = 0.14 s.
    const double step = 0.14;
    EXPECT_EQ(framesUntil([&] { return !ball->isVisible(); }), 1);
    EXPECT_EQ(framesUntil([&] { return !first->isVisible(); }), framesFor(step) - 1);
    EXPECT_EQ(framesUntil([&] { return !second->isVisible(); }), framesFor(2 * step) - framesFor(step));
    // The drop at half the batch and 1/6 s; the end of the shot half the batch and 1/4 s later.
    const double end = 2 * step;
    const int dropAt = framesFor(end / 2 + 0.166667);
    EXPECT_EQ(framesUntil([&] { return board->nodeAt({5, 2})->type == BubbleEmpty; }), dropAt - framesFor(2 * step));
    EXPECT_TRUE(hanging->isVisible()) << "a fallen bubble jumps off the screen";
    const int endAt = framesFor(end / 2 + 0.166667 + end / 2 + 0.25);
    EXPECT_EQ(framesUntil([&] { return board->shooterQueue.at(0) != placeholder; }), endAt - dropAt)
        << "the shooter is refilled when the shot ends";
    EXPECT_EQ(StarProgressBar::score, 3 * 20 + 30) << "three matched and one fallen, keyword scores";
    EXPECT_GT(framesUntil([&] { return !board->touchBlocker->isEnabled(); }), 0);
}

TEST_F(Shot, AMissPlaysItsEffectAndEndsTheShotAtOnce)
{
    load(ColorGreen);
    board->comboCount = 2;
    const PlateIdx target{4, 2};
    NodeBubble* placeholder = nullptr;
    shoot(aimAtCell(target));
    placeholder = board->shooterQueue.at(0);
    const float distance = board->cellPosition(target).distance(LayerBubbleBoard::bottomBubblePoses[0]);
    EXPECT_EQ(framesUntil([&] { return board->shooterQueue.at(0) != placeholder; }), framesFor(distance / 2000.0f))
        << "refilled in the landing's frame";
    EXPECT_EQ(board->nodeAt(target)->color, ColorGreen);
    EXPECT_EQ(board->comboCount, 0);
    EXPECT_EQ(soundsOf("tf_sma_single_threaded"), 1);
    EXPECT_EQ(StarProgressBar::score, 0);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 0);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("4, 2"), std::string::npos) << "the landing leaves no line of its cell: " << line;
    }
}

TEST_F(Shot, TheLandingShakesTheRingsAroundTheCellButNotTheBall)
{
    load(ColorGreen);
    const PlateIdx target{4, 2};
    shoot(aimAtCell(target));
    const float distance = board->cellPosition(target).distance(LayerBubbleBoard::bottomBubblePoses[0]);
    step(framesFor(distance / 2000.0f));
    NodeBubble* ball = board->nodeAt(target);
    NodeBubble* ringOne = board->nodeAt({4, 1});
    NodeBubble* ringTwo = board->nodeAt({4, 0});
    const engine::Vec2 ringOneRest = ringOne->contentNode->getPosition();
    const engine::Vec2 ringTwoRest = ringTwo->contentNode->getPosition();
    // The first move of the shake lasts 0.166667 s and ends on the ring's amplitude.
    step(10);
    EXPECT_NEAR(ringOne->contentNode->getPosition().distance(ringOneRest), 27.0f, 0.01f);
    EXPECT_NEAR(ringTwo->contentNode->getPosition().distance(ringTwoRest), 21.0f, 0.01f);
    const engine::Vec2 away = ringOne->getPosition() - ball->getPosition();
    const engine::Vec2 moved = ringOne->contentNode->getPosition() - ringOneRest;
    EXPECT_GT(away.x * moved.x + away.y * moved.y, 0.0f) << "straight away from the landing cell";
    EXPECT_EQ(ball->contentNode->getPosition(), engine::Vec2()) << "the landed ball does not shake";
    // A shaking bubble is drawn over the rings outside it, also when the turn refreshes its look.
    EXPECT_EQ(ringOne->getLocalZOrder(), 4);
    EXPECT_EQ(ringTwo->getLocalZOrder(), 3);
    ringOne->refresh();
    EXPECT_EQ(ringOne->getLocalZOrder(), 4) << "the order holds while it shakes";
    // The offsets add up to nothing: at rest after 0.883333 s, and drawn in its own order again.
    step(framesFor(0.883333) - 10);
    EXPECT_NEAR(ringOne->contentNode->getPosition().distance(ringOneRest), 0.0f, 0.01f);
    EXPECT_FALSE(ringOne->shaking);
    EXPECT_EQ(ringOne->getLocalZOrder(), ringOne->drawOrder());
}

TEST_F(Shot, EachBouncePlaysItsSoundAndTheLandingOneMore)
{
    load(ColorGreen);
    shoot(aimAtCell({4, 2}));
    EXPECT_EQ(board->shotPath.size(), 2u);
    takeSounds();
    step(120);
    EXPECT_EQ(soundsOf("tf_mot_template_id"), 1) << "no bounce: only the landing";

    ASSERT_GT(framesUntil([&] { return !board->touchBlocker->isEnabled(); }), -1);
    load(ColorGreen);
    // Aimed at the left wall: one bounce on the way up.
    shoot({-330.0f, 400.0f});
    ASSERT_EQ(board->shotPath.size(), 3u);
    EXPECT_EQ(board->shotPath[1].x, 15.0f);
    takeSounds();
    step(120);
    EXPECT_EQ(soundsOf("tf_mot_template_id"), 2);
}

TEST_F(Shot, NoShotLeavesForACellItCannotTakeAndNothingIsSpent)
{
    load(ColorBlue);
    const int shots = board->shotsCounter->count;
    NodeBubble* loaded = board->shooterQueue.at(0);
    const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + aimAtCell({4, 2});
    dispatcher()->injectTouchBegan(1, at.x, at.y);
    ASSERT_EQ(board->landingCell, (PlateIdx{4, 2}));
    board->landingCell = {-1, -1};
    dispatcher()->injectTouchEnded(1, at.x, at.y);
    step(120);
    EXPECT_EQ(board->shooterQueue.at(0), loaded);
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_EQ(board->shotsCounter->count, shots);
    EXPECT_FALSE(LayerQuitLevel::hasShot);
    EXPECT_FALSE(board->touchBlocker->isEnabled());
    EXPECT_FALSE(board->aimRoot->isVisible());
}

TEST_F(Shot, AMagicBallAimedAtNoCellIsNotFired)
{
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kMagicBall;
    const std::size_t children = board->boardRoot->getChildrenCount();
    const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + aimAtCell({4, 2});
    dispatcher()->injectTouchBegan(1, at.x, at.y);
    board->landingCell = {-1, -1};
    dispatcher()->injectTouchEnded(1, at.x, at.y);
    step(60);
    EXPECT_EQ(board->boardRoot->getChildrenCount(), children) << "no ball was made";
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kMagicBall) << "and nothing was paid or disarmed";
}

TEST_F(Shot, SparklesFollowTheSegmentAsTheBallPassesThem)
{
    const std::size_t before = board->playLayout->getChildrenCount();
    // The largest draws: the sideways offset must neither overflow nor leave 0 and -20 x spread.
    LayerBubbleBoard::rands.assign(5 * 10, 2147483647);
    board->addPathSparkles({100.0f, 200.0f}, {100.0f, 295.0f});
    ASSERT_EQ(board->playLayout->getChildrenCount(), before + 10) << "one a 10 px, from the start on";
    engine::Node* first = board->playLayout->getChildren()[before];
    EXPECT_FLOAT_EQ(first->getPositionX(), 100.0f - 20.0f * 0.3f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 200.0f + 0.3f * (20.0f - 7.0f));
    EXPECT_FALSE(first->isVisible());
    step(1);
    EXPECT_TRUE(first->isVisible()) << "the first shows when the ball leaves";
    engine::Node* last = board->playLayout->getChildren()[before + 9];
    EXPECT_FALSE(last->isVisible());
    step(framesFor(95.0 / 2000.0 * 0.9) - 1);
    EXPECT_TRUE(last->isVisible());
    step(60);
    EXPECT_EQ(board->playLayout->getChildrenCount(), before) << "they fade and go";
}

TEST_F(Shot, ABallThatLeavesTheBoardBelowCostsNoShot)
{
    load(ColorBlue);
    const int shots = board->shotsCounter->count;
    const auto before = kinds();
    const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + aimAtCell({4, 2});
    dispatcher()->injectTouchBegan(1, at.x, at.y);
    // As a bounce bubble would: the ray turned and left the board below.
    board->shotPath.back() = {300.0f, -80.0f};
    board->landingCell = board->cellAtPosition(board->shotPath.back());
    board->shotOffBoard = true;
    dispatcher()->injectTouchEnded(1, at.x, at.y);
    ASSERT_GT(framesUntil([&] { return !board->touchBlocker->isEnabled(); }), 0);
    EXPECT_EQ(board->shotsCounter->count, shots);
    const auto after = kinds();
    for (std::size_t row = 0; row < before.size(); ++row) {
        EXPECT_EQ(after[row], before[row]) << "row " << row;
    }
}

TEST_F(Shot, AnInvalidAimHidesTheLineAndFiresNothing)
{
    load(ColorBlue);
    const int shots = board->shotsCounter->count;
    for (const engine::Vec2& aim : {engine::Vec2(300.0f, 0.0f), engine::Vec2(-300.0f, -20.0f),
                                    engine::Vec2(100.0f * std::sin(1.1345f), 100.0f * std::cos(1.1345f))}) {
        shoot(aim);
        EXPECT_TRUE(board->shotPath.empty());
        EXPECT_FALSE(board->aimRoot->isVisible());
    }
    step(60);
    EXPECT_EQ(board->shotsCounter->count, shots);
    // Just inside the limit the line shows, with a segment to the first wall.
    const engine::Vec2 at =
        LayerBubbleBoard::bottomBubblePoses[0] + engine::Vec2(100.0f * std::sin(1.1327f), 100.0f * std::cos(1.1327f));
    dispatcher()->injectTouchBegan(1, at.x, at.y);
    EXPECT_TRUE(board->aimRoot->isVisible());
    EXPECT_TRUE(board->aimSegments[0]->isVisible());
    EXPECT_EQ(board->aimBounceMarkers[0]->getPosition(), board->shotPath[1]);
    dispatcher()->injectTouchCancelled(1, at.x, at.y);
}

// A touch taken away (the app sent to the background, the scene replaced) is no shot, and leaves
// no aim line or marks behind for the player.
TEST_F(Shot, ACancelledAimHidesTheLineAndFiresNothing)
{
    load(ColorBlue);
    const int shots = board->shotsCounter->count;
    NodeBubble* loaded = board->shooterQueue.at(0);
    const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + aimAtCell({4, 2});
    dispatcher()->injectTouchBegan(1, at.x, at.y);
    ASSERT_TRUE(board->aimRoot->isVisible());
    dispatcher()->cancelAllTouches();
    EXPECT_FALSE(board->aimRoot->isVisible());
    step(120);
    EXPECT_EQ(board->shotsCounter->count, shots);
    EXPECT_EQ(board->shooterQueue.at(0), loaded);
    // The next aim is the player's as before.
    dispatcher()->injectTouchBegan(1, at.x, at.y);
    EXPECT_TRUE(board->aimRoot->isVisible());
    dispatcher()->injectTouchEnded(1, at.x, at.y);
    step(120);
    EXPECT_EQ(board->shotsCounter->count, shots - 1);
}

} // namespace
