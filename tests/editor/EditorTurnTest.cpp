// The end of a move on the editor's field and the timed steps of its pops: when the drop, the
// advance and the re-match run, what ends the move, what worms spit and what a pop sounds like.

#include <algorithm>
#include <functional>

#include "board/nodes/NodeBubbleBottleElves.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind15.h"
#include "board/nodes/NodeBubbleKind2.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeBubbleLeaf.h"
#include "board/nodes/NodeBubbleWorm.h"
#include "editor/EditorTestSupport.h"
#include "engine/ui/Widget.h"
#include "stores/StarProgressBar.h"

namespace {

using editor_test::EditorTest;

// Compares the whole path, so the name is given bare: "tf_oth_prefer" is looked up as
// "postfix/tf_oth_prefer.ogg".
bool played(const std::vector<std::string>& sounds, const std::string& name)
{
    return std::find(sounds.begin(), sounds.end(), "postfix/" + name + ".ogg") != sounds.end();
}

// A field whose top row holds up everything: the drop pass takes nothing from it.
const std::vector<std::string> kField = {"1 2 3 1 2", "2 3 1 2", "3 1 2 3 1"};

// An entry in changedCells is enough to start the re-match, even when the cell belongs to no
// group. The call then returns true, empties the list and still schedules the drop and the
// advance.
TEST_F(EditorTest, AColourChangeThatMatchesNothingStillDropsAndAdvancesOnTime)
{
    openPicture(kField, 5);
    EXPECT_FALSE(editor->matchAfterColorChange()) << "nothing changed";
    editor->changedCells = {{2, 1}};
    const int drops = editor->dropCounter;
    EXPECT_TRUE(editor->matchAfterColorChange());
    EXPECT_TRUE(editor->changedCells.empty());
    EXPECT_EQ(at(2, 1)->markDelay, -1.0f) << "a group of one pops nothing";
    // The advance clears every mark: a mark on a bubble shows whether it ran.
    at(0, 0)->markDelay = 7.0f;
    // At 60 frames a second the drop is due at frame 10 and the advance 15 frames later, at 25.
    // The four steps stop at frames 8, 12, 23 and 27, two frames to either side of each.
    step(8);
    EXPECT_EQ(editor->dropCounter, drops);
    step(4);
    EXPECT_EQ(editor->dropCounter, drops + 1) << "the drop after 1/6 s";
    step(11);
    EXPECT_EQ(at(0, 0)->markDelay, 7.0f);
    step(4);
    EXPECT_EQ(at(0, 0)->markDelay, -1.0f) << "the advance 1/4 s later";
}

// The frames add up to 12, 45, 55, 65 and 80. The advance would be due at 25, but the changed cell
// holds it back; the re-match comes 25 frames later at 50, its drop at 60 and its advance at 75,
// so each check falls between two of these moments.
TEST_F(EditorTest, ColoursChangedByAPopHoldTheMoveUntilTheyAreMatchedAgain)
{
    openPicture(kField, 5);
    at(4, 2)->markDelay = 0.0f;
    at(4, 2)->markType = 1;
    EXPECT_FLOAT_EQ(editor->popMarkedBubbles(true), 0.0f);
    // The cell is entered after the pops have started, as if one of them had changed its colour,
    // so the move finds it waiting when the advance is due.
    editor->changedCells = {{2, 1}};
    at(0, 0)->markDelay = 7.0f;
    step(12);
    EXPECT_EQ(editor->dropCounter, 1);
    step(33);
    EXPECT_EQ(at(0, 0)->markDelay, 7.0f) << "the changed colours keep the move from advancing";
    EXPECT_FALSE(editor->changedCells.empty());
    step(10);
    EXPECT_TRUE(editor->changedCells.empty()) << "re-matched 5/12 s after the advance would have run";
    step(10);
    EXPECT_EQ(editor->dropCounter, 2) << "the re-match drops";
    step(15);
    EXPECT_EQ(at(0, 0)->markDelay, -1.0f) << "and then advances";
}

TEST_F(EditorTest, TheBannerShowsWhenAMoveTakesMoreThanThirtyPlainBubbles)
{
    for (const int fewer : {30, 31}) {
        openPicture(kField, 5);
        // No bubble is really taken: raising the total remembered from the start of the shot makes
        // the move look as if it had removed 30 or 31. The two values sit on either side of the
        // limit, and 30 itself shows no banner.
        editor->shotStartColoredTotal = editor->coloredTotal + fewer;
        takeSounds();
        editor->endMove();
        EXPECT_EQ(played(takeSounds(), "tf_oth_prefer"), fewer > 30) << fewer;
        EXPECT_FALSE(editor->topLayoutChild->isEnabled()) << "the end of the move lets touches through";
        editor->removeFromParent();
    }
}

// The end of a move has no flag to watch here, so the test listens for the banner's sound. That
// sound comes only when more than thirty plain bubbles are gone, which is why the starting total
// is set 31 too high.
TEST_F(EditorTest, TheMoveEndsRightAfterTheGearStepOrLaterWhenARotatorTurns)
{
    struct Case {
        std::vector<std::string> picture;
        float endsAt;
    };
    const Case cases[] = {
        {kField, 0.2f},
        {{"1 2 3 1 2", "2 g 1 2", "3 1 2 3 1"}, 0.2f + 0.39f},
    };
    for (const Case& c : cases) {
        openPicture(c.picture, 5);
        editor->lineCount = editor->usedRowCount();
        editor->shotStartLineCount = editor->lineCount;
        editor->shotStartColoredTotal = editor->coloredTotal + 31;
        takeSounds();
        editor->advanceAfterShot();
        int frame = 0;
        // The sounds are taken once a frame, before the step, so `frame` holds the number of steps
        // that had run when the banner sounded. If it never does, the loop gives up at 120 frames,
        // and the two seconds this makes fail the comparison.
        for (; frame < 120 && !played(takeSounds(), "tf_oth_prefer"); ++frame) {
            step(1);
        }
        // The plain field should end at frame 12 and the one with a rotator near frame 35 (0.59
        // s); the tolerance is one and a half frames.
        EXPECT_NEAR(static_cast<float>(frame) / 60.0f, c.endsAt, 1.5f / 60.0f) << c.picture[1];
        editor->removeFromParent();
    }
}

// Row 0 holds the worm, a red, a yellow, a gap and a green. Facing right with charges left, the
// worm pushes the yellow into the gap and the red into the yellow's place, and the new bubble
// takes column 1. A second worm in column 2 stops this, and nothing moves.
TEST_F(EditorTest, AWormSpitsIntoTheFirstEmptyCellOfItsWay)
{
    struct Case {
        const char* name;
        int wormColumn;
        bool facesRight;
        int charges;
        bool blockingWorm;
        bool spat;
        std::vector<int> kindsAfter;
    };
    const Case cases[] = {
        {"empty cell ahead", 0, true, 3, false, true, {BubbleWorm, BubbleColored, BubbleColored, BubbleColored, BubbleColored}},
        // Spent, it spits nothing and turns into a plain bubble itself.
        {"no charge left", 0, true, 0, false, true, {BubbleColored, BubbleColored, BubbleColored, BubbleEmpty, BubbleColored}},
        {"nothing ahead", 0, false, 3, false, false, {BubbleWorm, BubbleColored, BubbleColored, BubbleEmpty, BubbleColored}},
        {"a worm on the way", 0, true, 3, true, false, {BubbleWorm, BubbleColored, BubbleWorm, BubbleEmpty, BubbleColored}},
    };
    for (const Case& c : cases) {
        openPicture({"# 1 2 . 3", "1 1 1 1", "1 1 1 1 1"}, 5);
        auto* worm = put({c.wormColumn, 0}, NodeBubbleWorm::create());
        worm->wormFacesRight = c.facesRight;
        worm->wormCharges = c.charges;
        if (c.blockingWorm) {
            // The second worm faces left, towards the first, so each has the other in its way and
            // neither can spit.
            put({2, 0}, NodeBubbleWorm::create())->wormFacesRight = false;
        }
        const NodeBubble* red = at(1, 0);
        editor->lineCount = editor->usedRowCount();
        EXPECT_EQ(editor->advanceWorms(), c.spat) << c.name;
        std::vector<int> kinds;
        for (int column = 0; column < 5; ++column) {
            kinds.push_back(at(column, 0)->type);
        }
        EXPECT_EQ(kinds, c.kindsAfter) << c.name;
        // The result is true for the spent worm as well, because turning into a plain bubble
        // counts as a change. Only a worm that had charges has pushed anything, so the charges are
        // asked too.
        if (c.spat && c.charges > 0) {
            EXPECT_EQ(at(2, 0), red) << "the bubbles on the way move one cell on";
            EXPECT_FALSE(at(1, 0)->isVisible()) << "the new bubble shows when it has left the worm";
        }
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, APopSoundsByTheEditorsOwnTableOfKinds)
{
    struct Case {
        const char* name;
        // A function rather than a node, so each bubble is made only after the editor it goes into
        // has been opened.
        std::function<NodeBubble*()> make;
        std::vector<std::string> sounds;
    };
    // Beside each, the play field's sound: a pass-through "tf_pda_crosstab", a leaf "tf_rec_gate",
    // a worm "tf_pri_young", the elf bottle its own effect.
    const Case cases[] = {
        {"pass-through", [] { return NodeBubbleKind15::create(); }, {"postfix/tf_ans_savepoint.ogg"}},
        {"leaf", [] { return NodeBubbleLeaf::create(); }, {"postfix/tf_pda_crosstab.ogg"}},
        {"worm", [] { return NodeBubbleWorm::create(); }, {}},
        {"elf bottle", [] { return NodeBubbleBottleElves::create(); }, {"postfix/tf_ans_savepoint.ogg"}},
        {"plain", [] { return NodeBubbleColored::create(ColorBlue); }, {"postfix/tf_ans_savepoint.ogg"}},
    };
    for (const Case& c : cases) {
        openPicture(kField, 5);
        NodeBubble* node = put({2, 1}, c.make());
        takeSounds();
        editor->popBubble(node, 0.0f);
        // The slot is emptied within the call itself, even though the sound is heard only after
        // the next frame.
        EXPECT_TRUE(at(2, 1)->isEmpty()) << c.name;
        step(1);
        // The whole list is compared, so one sound too many fails as well; the worm has to pop in
        // silence.
        EXPECT_EQ(takeSounds(), c.sounds) << c.name;
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, APopScoresByItsComboOnEveryLevel)
{
    struct Case {
        int markType;
        int drops;
        int score;
    };
    // The play field gives keyword levels a fixed 20 or 39 instead.
    for (const Case c : {Case{1, 0, 10}, Case{2, 0, 50}, Case{1, 2, 30}, Case{5, 3, 80}}) {
        openPicture(kField, 5);
        // The score is static and outlives the editor, so each pass starts it from 0.
        StarProgressBar::score = 0;
        editor->dropCounter = c.drops;
        NodeBubble* node = at(2, 1);
        node->markType = c.markType;
        editor->popBubble(node, 0.0f);
        step(1);
        EXPECT_EQ(StarProgressBar::score, c.score) << c.markType << " after " << c.drops << " drops";
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, ABirdMarkedBubbleBurstsAlongItsTagAndShowsWhileItBursts)
{
    openPicture(kField, 5);
    NodeBubble* node = at(0, 2);
    ASSERT_LT(node->getPositionX(), 360.0f);
    node->markType = 8;
    // With this mark the node's tag carries an angle, and the burst effect is expected to be
    // turned by exactly that much.
    node->setTag(90);
    const std::size_t before = editor->effectHolder->getChildrenCount();
    editor->popBubble(node, 0.0f);
    step(1);
    EXPECT_TRUE(node->isVisible());
    const auto& effects = editor->effectHolder->getChildren();
    ASSERT_GT(effects.size(), before);
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(),
                            [](const engine::Node* effect) { return effect->getRotation() == 90.0f; }))
        << "the tag's angle, not the side of the board";
}

// Each kind is placed twice, in row 0 and in row 15. Thirteen rows up from row 15 do not reach row
// 0, so only the lower needle turns over, from 30 to -30, while both clouds switch.
TEST_F(EditorTest, TheSpreadingPassLeavesRowsFarAboveAloneButTheirCloudsStillSwitch)
{
    // Sixteen used rows: the pass reaches visibleLines + 2 = 13 rows up from the bottom one.
    std::vector<std::string> picture;
    for (int row = 0; row < 16; ++row) {
        picture.push_back(row % 2 == 0 ? "1 1 1 1 1" : "1 1 1 1");
    }
    openPicture(picture, 5);
    ASSERT_EQ(editor->visibleLines, 11);
    NodeBubbleKind12* needles[2] = {};
    NodeBubbleKind30* clouds[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int row = i == 0 ? 0 : 15;
        needles[i] = put({1, row}, NodeBubbleKind12::create());
        needles[i]->needleAngle = 30;
        clouds[i] = put({3, row}, NodeBubbleKind30::create(72));
        ASSERT_NE(clouds[i], nullptr);
    }
    // The clouds' first state is read rather than assumed, since the checks only ask whether it
    // has turned over.
    const bool cloudsWereOn[2] = {clouds[0]->on, clouds[1]->on};
    editor->lineCount = editor->usedRowCount();
    ASSERT_EQ(editor->lineCount, 16);
    editor->checkSpreadingBubbles();
    step(20);
    EXPECT_EQ(needles[0]->needleAngle, 30) << "the top row lies beyond the pass";
    EXPECT_EQ(needles[1]->needleAngle, -30);
    EXPECT_NE(clouds[0]->on, cloudsWereOn[0]) << "clouds switch back on every row";
    EXPECT_NE(clouds[1]->on, cloudsWereOn[1]);
}

TEST_F(EditorTest, AnElfPopsTheBubbleItHitsEvenAlone)
{
    // The one plain bubble among obstacles: every elf picks it.
    openPicture({"# # #", "# 2", "# # #"}, 3);
    editor->placeElf(editor->cellPosition({0, 0}));
    // Draws that all land on an obstacle: the pick falls back to its scan of the field.
    LevelEditorLayer::rands.assign(4000, 0);
    ASSERT_EQ(editor->elves.size(), 1u);
    step(20);
    // Firing empties the list of elves at once, but the hit follows 11/15 s later, which is 44
    // frames. The field is therefore looked at after 40 and again after 46.
    editor->fireElves();
    EXPECT_TRUE(editor->elves.empty());
    step(40);
    EXPECT_TRUE(at(1, 1)->isPlainColored()) << "the hit comes 11/15 s after the elves start";
    step(6);
    EXPECT_TRUE(at(1, 1)->isEmpty());
}

TEST_F(EditorTest, ACollectedGemPaysItsPointsAlsoInKeywordLevels)
{
    openPicture(kField, 5);
    LevelData::levelSource = LevelData::kSourceKeyword;
    StarProgressBar::score = 0;
    NodeBubbleColored* gem = NodeBubbleColored::create(ColorRed);
    gem->setLayer(BubbleLayer::Gem);
    put({2, 1}, gem);
    // This mark with no drops before it is worth 50 points, so the pop's share can be told from
    // the gem's own 510, which arrive only when its flight ends.
    gem->markType = 2;
    editor->popBubble(gem, 0.0f);
    step(1);
    EXPECT_EQ(StarProgressBar::score, 50) << "the pop itself";
    step(110);
    EXPECT_EQ(StarProgressBar::score, 50 + 510) << "and the gem when it reaches the goal";
}

} // namespace
