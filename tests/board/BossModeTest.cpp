// A boss level played by touches from its JSON file: the shots pop bubbles that carry helper
// creatures, the creatures wound the boss at each turn's end, and the level is won when its hit
// points reach 0, or lost when the shots run out first. The goal counter is checked after every
// shot.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "common/StringTable.h"
#include "level_data/LevelData.h"

namespace {

// The field, 11 columns, rows of 11 and 10 cells: "r" red, "b" blue, "y" yellow, "B" a blue bubble
// carrying a helper creature, "X" the boss, "." nothing. The yellow top row holds the rest up. The boss's one route runs from its skull at (10,0)
// to (9,1); the boss keeps it filled.
const std::vector<std::string> kField = {
    "y y y y y X y y y y .",
    "B B r r r r r B B .",
};

std::string cellJson(int column, int row, char code)
{
    std::string components;
    switch (code) {
    case 'r':
        components = R"({"id":0,"p":{"c":1}})";
        break;
    case 'b':
        components = R"({"id":0,"p":{"c":2}})";
        break;
    case 'y':
        components = R"({"id":0,"p":{"c":3}})";
        break;
    case 'B':
        components = R"({"id":0,"p":{"c":2}},{"id":14})";
        break;
    case 'X':
        components = R"({"id":21})";
        break;
    default:
        return "";
    }
    return "{\"p\":[" + std::to_string(column) + "," + std::to_string(row) + "],\"b\":[" + components + "]}";
}

// The level's JSON text: `shots` moves, the shooter's colours in `order` (1 red, 2 blue), the boss
// with `hitPoints`.
std::string bossLevel(int shots, const std::vector<int>& order, int hitPoints)
{
    std::string cells;
    for (std::size_t row = 0; row < kField.size(); ++row) {
        int column = 0;
        for (char code : kField[row]) {
            if (code == ' ') {
                continue;
            }
            const std::string cell = cellJson(column, static_cast<int>(row), code);
            if (!cell.empty()) {
                cells += (cells.empty() ? "" : ",") + cell;
            }
            ++column;
        }
    }
    std::string colours;
    for (int colour : order) {
        colours += (colours.empty() ? "" : ",") + std::to_string(colour);
    }
    return "{\"q\":" + std::to_string(shots) + ",\"gm\":3,\"c\":3,\"gmp\":{\"bl\":" + std::to_string(hitPoints) +
           ",\"rp\":[[[10,0],[9,1]]]},\"pq\":[" + colours + "],\"g\":[" + cells + "]}";
}

class BossMode : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        std::srand(11);
        std::uint32_t seed = 4242;
        for (int i = 0; i < 5000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }
    void TearDown() override
    {
        LayerBubbleBoard::nextLevelSource = -1;
        PlayLayerTest::TearDown();
    }

    void enter(int level, const std::string& json)
    {
        writeLevel("waitingroom/maintaining" + std::to_string(level), json);
        LayerBubbleBoard::nextLevelSource = LevelData::kSourceJson;
        startLevel(level);
        ASSERT_GT(stepUntilPlayable(), 0);
        ASSERT_EQ(LevelData::mode, 4);
        ASSERT_NE(dynamic_cast<NodeBubbleBoss*>(board->nodeAt({5, 0})), nullptr);
    }

    // The aim nearest straight up, left before right, whose traced landing cell touches
    // both cells: the sweep a player's finger makes over the field (a touch far to the side would
    // meet the booster bar first).
    engine::Vec2 aimBeside(const PlateIdx& a, const PlateIdx& b)
    {
        constexpr float kPi = 3.14159265f;
        for (int step = 0; step <= 2 * 620 / 5; ++step) {
            const int tenths = (step % 2 == 0 ? -1 : 1) * ((step + 1) / 2) * 5;
            const float radians = static_cast<float>(tenths) / 10.0f * kPi / 180.0f;
            const engine::Vec2 aim{300.0f * std::sin(radians), 300.0f * std::cos(radians)};
            board->updateAimLine(aim);
            const PlateIdx landing = board->landingCell;
            if (!board->isValidCell(landing)) {
                continue;
            }
            bool touchesA = false;
            bool touchesB = false;
            for (const PlateIdx& next : board->neighbourCells(landing)) {
                touchesA = touchesA || (next.column == a.column && next.row == a.row);
                touchesB = touchesB || (next.column == b.column && next.row == b.row);
            }
            if (touchesA && touchesB) {
                return aim;
            }
        }
        ADD_FAILURE() << "no aim lands beside (" << a.column << "," << a.row << ") and (" << b.column << "," << b.row << ")";
        return {0.0f, 300.0f};
    }

    // One touch, then frames until touches come back or the level has ended.
    void shootAndWait(const engine::Vec2& aim)
    {
        shoot(aim);
        engine::test::stepUntil([this] { return board->levelWon || board->outOfMoves || !board->touchBlocker->isEnabled(); },
                                1800);
    }

    // The won screen on the board, or the piggy bank's fill that opens it later.
    bool winShown() const { return board->winScreenShown || scene->getChildByName(stringTableEntry(1533)) != nullptr; }
    bool outOfMovesOpen() const { return scene->getChildByName(stringTableEntry(1456)) != nullptr; }
};

struct Shot {
    const char* what;
    PlateIdx besideA;
    PlateIdx besideB;
    int hitPointsAfter;
};

TEST_F(BossMode, TheBossLevelIsWonWhenThePoppedHelpersWoundTheBossToZero)
{
    enter(901, bossLevel(5, {1, 2, 2}, 4));
    EXPECT_EQ(LevelData::defeatData.bossLife, 4);
    const Shot shots[] = {
        {"red under the red middle: no helper", {3, 1}, {4, 1}, 4},
        {"blue under the left pair: two helpers", {0, 1}, {1, 1}, 2},
        {"blue under the right pair: two helpers", {7, 1}, {8, 1}, 0},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.what);
        ASSERT_FALSE(board->levelWon);
        shootAndWait(aimBeside(shot.besideA, shot.besideB));
        EXPECT_EQ(LevelData::defeatData.bossLife, shot.hitPointsAfter);
        if (shot.hitPointsAfter < 4) {
            EXPECT_EQ(board->hud->goalCount(), shot.hitPointsAfter);
        }
    }
    EXPECT_TRUE(board->levelWon);
    EXPECT_EQ(board->shotsCounter->count, 2);
    EXPECT_GT(engine::test::stepUntil([this] { return winShown(); }, 600), 0);
    EXPECT_FALSE(outOfMovesOpen());
    EXPECT_FALSE(board->outOfMoves);
}

TEST_F(BossMode, TheBossLevelIsLostWhenTheShotsRunOutWithHitPointsLeft)
{
    enter(902, bossLevel(2, {2, 1}, 4));
    const Shot shots[] = {
        {"blue under the left pair: two helpers", {0, 1}, {1, 1}, 2},
        {"red under the red middle: no helper", {3, 1}, {4, 1}, 2},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.what);
        shootAndWait(aimBeside(shot.besideA, shot.besideB));
        EXPECT_EQ(LevelData::defeatData.bossLife, shot.hitPointsAfter);
        EXPECT_EQ(board->hud->goalCount(), shot.hitPointsAfter);
    }
    step(60);
    EXPECT_FALSE(board->levelWon);
    EXPECT_TRUE(board->outOfMoves);
    EXPECT_TRUE(outOfMovesOpen());
    EXPECT_FALSE(winShown());
}

} // namespace
