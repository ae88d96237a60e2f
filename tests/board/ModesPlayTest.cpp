// Levels of modes 0 (clear the plain bubbles), 2 (gems), 5 (goal bubbles) and 6 (the rotating
// board) played through the play layer by lists of touches under a fixed seed and pool: one list
// wins, another runs out of shots; the HUD's goal counter after each shot is checked against a
// table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "common/GameClock.h"
#include "common/StringTable.h"
#include "engine/platform/UserDefault.h"

namespace {

// Two groups of three at the top corners; the shooter's only colour is theirs.
std::string keywordLevel(int mode, int shots, const std::string& topRow)
{
    return "MODE " + std::to_string(mode) + "\nSIZE 11/6\nLIMIT 0/" + std::to_string(shots) +
           "\nRANDOMCOLOR 1/0/0/0/0/0\n" + topRow +
           "\n0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0\n"
           "0 0 0 0 0 0 0 0 0 0\n";
}

// The rotating board: the pivot (5, 4) with two pairs of bubbles beside it, left and lower left,
// upper right and right.
std::string rotatingLevel(int shots)
{
    std::vector<std::string> cells(99, "0");
    auto put = [&cells](int column, int row, const char* code) { cells[static_cast<std::size_t>(row * 11 + column)] = code; };
    put(5, 4, "V");
    put(4, 4, "A");
    put(4, 5, "A");
    put(5, 3, "A");
    put(6, 4, "A");
    std::string elements;
    for (const std::string& cell : cells) {
        elements += (elements.empty() ? "" : ";") + cell;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<level width=\"11\" height=\"9\">\n"
           "<property name=\"elements\">" + elements + "</property>\n"
           "<property name=\"move\" value=\"" + std::to_string(shots) + "\"/>\n"
           "<property name=\"target\" value=\"wheel:1\"/>\n<property name=\"chance\" value=\"A:100\"/>\n</level>\n";
}

class ModesPlay : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        board_test::PlayLayerTest::SetUp();
        LayerBubbleBoard::bottomLeftBubble = 0;
        LayerBoosterBar::rewardArmed = false;
    }
    void TearDown() override
    {
        board_test::PlayLayerTest::TearDown();
        LayerBubbleBoard::bottomLeftBubble = 0;
        LayerBoosterBar::rewardArmed = false;
    }

    void begin(int level, const std::string& file, const std::string& text)
    {
        std::uint32_t seed = 2027;
        std::srand(seed);
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
        // The merge season a fresh game opens is paused: no event puts tickets on these fields.
        engine::UserDefault::getInstance()->setDoubleForKey("merge_endtime", static_cast<double>(gameClockSeconds()));
        writeLevel(file, text);
        startLevel(level);
        ASSERT_GT(stepUntilPlayable(), 0);
    }

    // The aim `degrees` from straight up, as a touch above the shooter.
    static engine::Vec2 aimAt(float degrees)
    {
        const float radians = degrees * 3.14159265f / 180.0f;
        return {300.0f * std::sin(radians), 300.0f * std::cos(radians)};
    }

    // Fires each aim once the layer takes touches again, lets the turn and the collectibles'
    // flights end, and keeps the goal counter after each shot.
    std::vector<int> play(const std::vector<float>& aims)
    {
        std::vector<int> goals;
        for (float degrees : aims) {
            if (board->levelWon || board->outOfMoves) {
                break;
            }
            shoot(aimAt(degrees));
            engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled() || board->levelWon; }, 1800);
            step(150);
            goals.push_back(board->hud->goalCount());
        }
        return goals;
    }

    bool outOfMovesOpen() const { return scene->getChildByName(stringTableEntry(1456)) != nullptr; }

    void expectWon()
    {
        EXPECT_TRUE(board->levelWon);
        // The level-won screen, or the piggy bank's fill that opens it when the bank is running.
        const std::string piggyFill = stringTableEntry(1533);
        EXPECT_GT(engine::test::stepUntil(
                      [this, &piggyFill] { return board->winScreenShown || scene->getChildByName(piggyFill) != nullptr; },
                      900),
                  0);
        EXPECT_FALSE(outOfMovesOpen());
    }
    void expectLost()
    {
        step(30);
        EXPECT_FALSE(board->levelWon);
        EXPECT_TRUE(board->outOfMoves);
        EXPECT_TRUE(outOfMovesOpen());
        EXPECT_EQ(board->shotsCounter->count, 0);
    }
};

TEST_F(ModesPlay, ClearingThePlainBubbles)
{
    begin(701, "worse/litter_701.data", keywordLevel(0, 2, "1 1 1 0 0 0 0 0 1 1 1"));
    EXPECT_EQ(board->hud->goalCount(), 6);
    EXPECT_EQ(play({-24.0f, 20.0f}), (std::vector<int>{3, 0}));
    expectWon();
}

TEST_F(ModesPlay, ClearingThePlainBubblesRunsOutOfShots)
{
    begin(701, "worse/litter_701.data", keywordLevel(0, 2, "1 1 1 0 0 0 0 0 1 1 1"));
    // Two shots into the gap between the groups: each adds a bubble to clear.
    EXPECT_EQ(play({0.0f, 4.0f}), (std::vector<int>{7, 8}));
    expectLost();
}

TEST_F(ModesPlay, CollectingTheGems)
{
    begin(702, "worse/litter_702.data", keywordLevel(2, 2, "11 1 1 0 0 0 0 0 1 1 11"));
    EXPECT_EQ(board->hud->goalCount(), 2);
    // Each group pops with its gem; the counter drops as the rescued panda arrives.
    EXPECT_EQ(play({-24.0f, 20.0f}), (std::vector<int>{1, 0}));
    expectWon();
}

TEST_F(ModesPlay, CollectingTheGemsRunsOutOfShots)
{
    begin(702, "worse/litter_702.data", keywordLevel(2, 2, "11 1 1 0 0 0 0 0 1 1 11"));
    EXPECT_EQ(play({0.0f, 4.0f}), (std::vector<int>{2, 2}));
    expectLost();
}

TEST_F(ModesPlay, PoppingTheGoalBubbles)
{
    // A shot beside a goal bubble pops it.
    begin(703, "worse/litter_703.data", keywordLevel(5, 3, "1 1 96 0 0 0 0 0 1 96 1"));
    EXPECT_EQ(play({-24.0f, 20.0f}), (std::vector<int>{0, 0}));
    EXPECT_FALSE(board->kindOnBoard[BubbleKind10]);
    expectWon();
    EXPECT_EQ(LayerBubbleBoard::bottomLeftBubble, 1) << "won with a shot left";
}

TEST_F(ModesPlay, GoalBubblesLeftWhenTheLastShotIsUsedStillWin)
{
    // The goal of mode 5 is met by popping every goal bubble or by using every shot: its level
    // cannot run out of shots.
    begin(703, "worse/litter_703.data", keywordLevel(5, 2, "1 1 96 0 0 0 0 0 1 96 1"));
    EXPECT_EQ(play({0.0f, 4.0f}), (std::vector<int>{0, 0}));
    EXPECT_TRUE(board->kindOnBoard[BubbleKind10]);
    EXPECT_FALSE(board->outOfMoves);
    expectWon();
}

TEST_F(ModesPlay, FreeingThePivotOfTheRotatingBoard)
{
    begin(2005, "candle/topic2005", rotatingLevel(3));
    ASSERT_EQ(board->field.mode, 6);
    EXPECT_EQ(board->hud->goalCount(), 1);
    EXPECT_EQ(play({-4.0f, 24.0f}), (std::vector<int>{1, 0}));
    expectWon();
}

TEST_F(ModesPlay, FreeingThePivotRunsOutOfShots)
{
    begin(2005, "candle/topic2005", rotatingLevel(2));
    EXPECT_EQ(play({-4.0f, -40.0f}), (std::vector<int>{1, 1}));
    expectLost();
}

} // namespace
