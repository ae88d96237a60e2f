// What the player can do after a turn whose pops changed the shooter: a goal bubble's booster
// ball, and a counter bubble or a move mark that adds shots to the counter or takes them away.
// Each play is aimed by drag and release; after the turn the launcher must hold a ball that is
// drawn, and the next shot must reach the field.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "common/StringTable.h"
#include "engine/platform/UserDefault.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerOutOfMoves.h"
#include "stores/GameItem.h"
#include "stores/ItemInventory.h"

namespace {

// The string-table entries of the shots counter's text, and of its text for the last few shots.
constexpr int kCountTextEntry = 81;
constexpr int kWarningTextEntry = 82;
// The overlay of the shots a continue gives.
constexpr const char* kAddBubbles = "LayerBubbleAddBubbles";

class LauncherTraps : public board_test::PlayLayerTest {
protected:
    void TearDown() override
    {
        LayerBoosterBar::rewardArmed = false;
        board_test::PlayLayerTest::TearDown();
    }

    // The level from its file, with the random pool and the C generator drawn from `seed`.
    void begin(const std::string& file, int level, const std::string& text, unsigned seed)
    {
        // A new play in a bare scene: nothing of the last one (its board, a popup it left) stays.
        scene->removeAllChildren();
        board = nullptr;
        resetPlayStatics();
        engine::UserDefault::getInstance()->clear();
        LayerBoosterBar::rewardArmed = false;
        std::srand(seed);
        std::uint32_t draw = seed;
        for (int i = 0; i < 40000; ++i) {
            draw = draw * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(draw >> 1));
        }
        writeLevel(file, text);
        startLevel(level);
        ASSERT_GT(stepUntilPlayable(), 0);
    }

    // A touch that starts just above the launcher, drags out along the aim `degrees` from straight
    // up and is let go there.
    void drag(float degrees)
    {
        const engine::Vec2 along = aimAt(degrees) / 300.0f;
        const engine::Vec2 from = LayerBubbleBoard::bottomBubblePoses[0] + along * 80.0f;
        const engine::Vec2 to = LayerBubbleBoard::bottomBubblePoses[0] + along * 320.0f;
        dispatcher()->injectTouchBegan(1, from.x, from.y);
        step(1);
        dispatcher()->injectTouchMoved(1, to.x, to.y);
        step(1);
        dispatcher()->injectTouchEnded(1, to.x, to.y);
    }

    static engine::Vec2 aimAt(float degrees)
    {
        const float radians = degrees * 3.14159265f / 180.0f;
        return engine::Vec2{std::sin(radians), std::cos(radians)} * 300.0f;
    }

    bool turnOver() const { return !board->touchBlocker->isEnabled() || board->levelWon; }

    // Until the turn lets touches through again, and then until what flies has landed.
    void endTurn(int afterFrames = 90)
    {
        ASSERT_GT(engine::test::stepUntil([this] { return turnOver(); }, 1800), 0);
        step(afterFrames);
    }

    // Fires the armed ball, and each one that what it pops gives, until a turn ends with none.
    // When a turn ends before its fired ball is disarmed, a release then fires nothing.
    void fireBoostersUntilNoneIsLeft(float degrees)
    {
        for (int fired = 0; fired < 4 && LayerBoosterBar::isAnyArmed() && !board->levelWon; ++fired) {
            const int slot = LayerBoosterBar::boosterIndex;
            drag(degrees);
            step(1);
            EXPECT_TRUE(board->touchBlocker->isEnabled()) << "the armed ball is fired";
            endTurn(0);
            // The fired ball, not yet disarmed (another one given would have come as a coin).
            if (LayerBoosterBar::boosterIndex == slot && !board->levelWon) {
                ++retriesBeforeDisarming;
                shoot(aimAt(degrees));
                EXPECT_FALSE(board->touchBlocker->isEnabled()) << "the fired ball " << slot << " is fired again";
            }
            step(90);
        }
        EXPECT_FALSE(LayerBoosterBar::isAnyArmed());
    }
    int retriesBeforeDisarming = 0;

    bool countShown() const
    {
        for (int entry : {kCountTextEntry, kWarningTextEntry}) {
            const engine::Node* text = board->shotsCounter->layoutRoot()->findChildByName(stringTableEntry(entry));
            if (text != nullptr && text->isVisible()) {
                return true;
            }
        }
        return false;
    }
    // The launcher shows its loaded ball, at its size, and no armed ball over it.
    ::testing::AssertionResult launcherHoldsItsBall() const
    {
        const NodeBubble* loaded = board->shooterQueue.empty() ? nullptr : board->shooterQueue.front();
        if (loaded == nullptr || loaded->type == BubbleEmpty) {
            return ::testing::AssertionFailure() << "the launcher holds its empty placeholder";
        }
        if (!loaded->isVisible() || loaded->getScale() < 0.99f * board->bubbleScale) {
            return ::testing::AssertionFailure() << "the loaded ball is not drawn (scale " << loaded->getScale() << ")";
        }
        if (LayerBoosterBar::isAnyArmed() || board->boosterBar->isVisible()) {
            return ::testing::AssertionFailure() << "an armed ball stands over it";
        }
        return ::testing::AssertionSuccess();
    }
    // The armed ball is drawn in the launcher in place of the loaded one.
    ::testing::AssertionResult launcherShowsArmedBall() const
    {
        const engine::Node* slot = board->boosterBar->slotNode(LayerBoosterBar::boosterIndex);
        if (slot == nullptr || !board->boosterBar->isVisible() || !slot->isVisible()) {
            return ::testing::AssertionFailure() << "the armed ball " << LayerBoosterBar::boosterIndex
                                                 << " is not drawn";
        }
        for (const NodeBubble* ball : board->shooterQueue) {
            if (ball->isVisible() && ball->getScale() > 0.0f) {
                return ::testing::AssertionFailure() << "a shooter ball shows beside the armed one";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The next shot is taken and lands: the ball costs its shot as it lands in the field.
    ::testing::AssertionResult nextShotReachesTheField(float degrees)
    {
        const int shots = board->shotsCounter->count;
        drag(degrees);
        step(1);
        if (!board->touchBlocker->isEnabled()) {
            return ::testing::AssertionFailure() << "the release fired nothing";
        }
        if (engine::test::stepUntil([this] { return turnOver(); }, 1800) < 0) {
            return ::testing::AssertionFailure() << "the shot's turn never ends";
        }
        if (board->shotsCounter->count != shots - 1 && !board->levelWon) {
            return ::testing::AssertionFailure() << "the counter went from " << shots << " to "
                                                 << board->shotsCounter->count;
        }
        return ::testing::AssertionSuccess();
    }
};

// ---- a goal bubble's booster

// Goal bubbles hang in two blocks from the top; below the left one two red bubbles beside one
// more goal bubble. The shooter's only colour is red.
const char* const kGoalBubbles = "MODE 5\nSIZE 11/7\nLIMIT 0/10\nRANDOMCOLOR 1/0/0/0/0/0\n"
                                 "96 96 96 96 0 0 0 0 96 96 96\n"
                                 "96 96 96 0 0 0 0 0 96 96\n"
                                 "1 1 96 0 0 0 0 0 0 0 0\n"
                                 "0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n"
                                 "0 0 0 0 0 0 0 0 0 0 0\n";
constexpr float kAtTheLeftGroup = -14.0f;
// Under the right block, beside no red: only a goal bubble pops, and the turn is over before its
// booster has flown to the launcher.
constexpr float kUnderTheRightBlock = 14.0f;

const std::set<int> kGivable{LayerBoosterBar::kBlueBall, LayerBoosterBar::kRainbowBall, LayerBoosterBar::kWaterBall,
                             LayerBoosterBar::kFireBall, LayerBoosterBar::kGreenBall};

// A booster as the goal bubble gives it: shown in the launcher once it has flown there, fired
// once like any, and then the launcher's own ball is back for the next shot; also when the
// rainbow and the blue ball are in an unlimited period (a given ball is still fired once). Every
// booster a goal bubble can give is played: the pool decides whether the bubble gives one and
// which, so the plays go through seeds until each has come.
TEST_F(LauncherTraps, AGoalBubblesBoosterIsFiredOnceAndThenTheLauncherHoldsItsBallAgain)
{
    for (const bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "in an unlimited period" : "bought boosters only");
        std::set<int> played;
        for (unsigned seed = 1; seed <= 400 && played != kGivable; ++seed) {
            begin("worse/litter_703.data", 703, kGoalBubbles, seed);
            drag(kAtTheLeftGroup);
            endTurn();
            if (unlimited) {
                ItemInventory::addUnlimitedSeconds(kItemLevelBooster, 3600);
                ItemInventory::addUnlimitedSeconds(kItemBlueBall, 3600);
            }
            ASSERT_NE(board->nodeAt({2, 2})->type, BubbleKind10) << "the shot pops the goal bubble";
            const int slot = LayerBoosterBar::boosterIndex;
            if (slot == LayerBoosterBar::kNoBooster) {
                // A coin: the launcher is refilled as after any shot.
                EXPECT_TRUE(launcherHoldsItsBall());
                continue;
            }
            ASSERT_EQ(kGivable.count(slot), 1u) << slot;
            if (played.count(slot) == 1) {
                continue;
            }
            played.insert(slot);
            SCOPED_TRACE(::testing::Message() << "booster slot " << slot);
            ASSERT_FALSE(board->levelWon);
            EXPECT_TRUE(LayerBoosterBar::rewardArmed);
            EXPECT_TRUE(launcherShowsArmedBall());
            EXPECT_FALSE(board->hud->cancelButton()->isVisible()) << "a given ball is not handed back";
            const int shots = board->shotsCounter->count;

            fireBoostersUntilNoneIsLeft(kAtTheLeftGroup);
            ASSERT_FALSE(board->levelWon);
            EXPECT_EQ(board->shotsCounter->count, shots) << "a given booster costs no shot";
            EXPECT_TRUE(launcherHoldsItsBall());
            EXPECT_TRUE(countShown());
            EXPECT_TRUE(nextShotReachesTheField(kAtTheLeftGroup));
        }
        EXPECT_EQ(played, kGivable);
    }
    EXPECT_GT(retriesBeforeDisarming, 0) << "some booster's turn ends before it is disarmed";
}

// The player need not wait for the booster's flight: the ball is the player's from the pop on, and
// firing it before it arrives leaves the launcher as firing it after does: its late arrival arms
// nothing and draws no ball over the launcher's own.
TEST_F(LauncherTraps, AGoalBubblesBoosterFiredBeforeItArrivesLeavesTheLauncherItsBall)
{
    int boosters = 0;
    for (unsigned seed = 1; seed <= 400 && boosters < 8; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        begin("worse/litter_703.data", 703, kGoalBubbles, seed);
        drag(kUnderTheRightBlock);
        endTurn(0);
        if (!LayerBoosterBar::isAnyArmed()) {
            continue;
        }
        ASSERT_FALSE(board->boosterBar->isVisible()) << "the booster is still on its way";
        const int shots = board->shotsCounter->count;
        fireBoostersUntilNoneIsLeft(kAtTheLeftGroup);
        if (board->levelWon) {
            continue; // the boosters' pops took every goal bubble
        }
        ++boosters;
        EXPECT_EQ(board->shotsCounter->count, shots);
        EXPECT_TRUE(launcherHoldsItsBall());
        EXPECT_TRUE(countShown());
        EXPECT_TRUE(nextShotReachesTheField(kAtTheLeftGroup));
    }
    EXPECT_EQ(boosters, 8);
}

// ---- what pops add to the shot counter or take from it

constexpr float kAtTheRightPair = 30.0f;

struct CounterCase {
    const char* what;
    const char* file;
    int level;
    std::string text;
    float aim;
    int shotsAfter;
};

// The two top rows red but for three yellow bubbles at the right, and in the second row's first
// cell a counter bubble (keyword code 26, worth 5); red balls only. The shot under the counter
// pops it and the red rows.
std::string counterLevel(int shots)
{
    return "MODE 0\nSIZE 11/6\nLIMIT 0/" + std::to_string(shots) +
           "\nRANDOMCOLOR 1/0/0/0/0/0\nOrderColor rrrrrrrrrrrr\n"
           "1 1 1 1 1 1 1 1 2 2 2\n"
           "26 1 1 1 1 1 1 1 2 2\n"
           "0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n";
}

// The same field in the line format, a red bubble with a move mark (sub-type 15 plus two, 14
// minus two) in place of the counter.
std::string markLevel(int shots, int mark)
{
    std::string text = "M 0\nS 11/6\nSL 0\nL 0/" + std::to_string(shots) + "\nOC 1/1/1/1/1/1/1/1/1/1/1/1\n";
    // Rows are counted from the bottom in this format: row 5 is the top row.
    for (int column = 0; column < 11; ++column) {
        const std::string colour = column < 8 ? "1" : "2";
        text += "B " + std::to_string(column) + "/5/" + colour + "/0/-1/-1/-1\n";
        if (column < 10) {
            text += "B " + std::to_string(column) + "/4/" + colour + "/" + std::to_string(column == 0 ? mark : 0) +
                    "/-1/-1/-1\n";
        }
    }
    return text;
}
constexpr float kUnderTheCounter = -14.0f;

// What the counter bubble and the marks add or take counts at once, and their pictures fly to the
// shots counter for a second: the next shot may well be in the air when they land. That shot's
// turn still ends with a ball in the launcher.
TEST_F(LauncherTraps, AShotFiredWhileWhatAPopAddsFliesInLeavesABallForTheNextOne)
{
    const CounterCase cases[] = {
        {"a counter bubble", "worse/litter_703.data", 703, counterLevel(6), kUnderTheCounter, 6 - 1 + 5},
        {"a counter bubble with the last shot", "worse/litter_703.data", 703, counterLevel(1), kUnderTheCounter, 5},
        {"a plus-two mark", "airport/import900", 900, markLevel(6, 15), kUnderTheCounter, 6 - 1 + 2},
        {"a plus-two mark with the last shot", "airport/import900", 900, markLevel(1, 15), kUnderTheCounter, 2},
        {"a minus-two mark", "airport/import900", 900, markLevel(6, 14), kUnderTheCounter, 6 - 1 - 2},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.file, c.level, c.text, 1);
        drag(c.aim);
        endTurn(0);
        ASSERT_FALSE(board->levelWon);
        EXPECT_EQ(board->shotsCounter->count, c.shotsAfter) << "what the pop adds counts at once";
        EXPECT_FALSE(board->outOfMoves);
        EXPECT_TRUE(nextShotReachesTheField(kAtTheRightPair)) << "fired as the pictures fly";
        endTurn();
        EXPECT_EQ(board->shotsCounter->count, c.shotsAfter - 1);
        EXPECT_TRUE(launcherHoldsItsBall());
        EXPECT_TRUE(nextShotReachesTheField(kAtTheRightPair));
    }
}

// A minus-two mark that takes the last shots ends them: the offer comes, and the shots it gives
// find a ball in the launcher.
TEST_F(LauncherTraps, AMinusTwoMarkThatTakesTheLastShotsLeavesABallForTheContinue)
{
    begin("airport/import900", 900, markLevel(3, 14), 1);
    drag(kUnderTheCounter);
    endTurn();
    EXPECT_EQ(board->shotsCounter->count, 0);
    ASSERT_TRUE(board->outOfMoves);
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) {
        if (dynamic_cast<LayerOutOfMoves*>(child) != nullptr) {
            child->removeFromParent();
        }
    }
    board->showAddBubbles(5);
    ASSERT_GT(engine::test::stepUntil([this] { return board->getChildByName(kAddBubbles) == nullptr; }, 900), 0);
    EXPECT_EQ(board->shotsCounter->count, 5);
    EXPECT_TRUE(launcherHoldsItsBall());
    EXPECT_TRUE(nextShotReachesTheField(kAtTheRightPair));
}

} // namespace
