// A bubble that a level file puts into the last slot of an odd row (a slot no shot lands in and
// no cell counts as its neighbour) sits in the first shown row, where it hangs for good, and
// counts towards the goal: a group that touches it must take it along, or the level can never be
// cleared.

#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"

namespace {

// Eleven columns and an even row count: the start line is row 1, an odd row of ten cells, and
// the file's top row (3) lands on it. Every shooter ball is red.
constexpr const char* kHeader = "M 0\nS 11/4\nL 0/10\nOC 1/1/1/1/1/1\n";
constexpr int kLevel = 900;
constexpr int kRed = 1;
const PlateIdx kSlotPastTheRow{10, 1};

class RowEndSlot : public board_test::PlayLayerTest {
protected:
    // The level with red bubbles in the cells of row 1 that are given by column.
    void startWithTopRow(const std::vector<int>& columns)
    {
        std::string text = kHeader;
        for (int column : columns) {
            text += "B " + std::to_string(column) + "/3/" + std::to_string(kRed) + "/0/-1/-1/-1\n";
        }
        writeLevel("airport/import" + std::to_string(kLevel), text);
        startLevel(kLevel);
        ASSERT_GT(stepUntilPlayable(), 0);
    }

    // Drags from straight above the shooter to the cell's centre and lets go there; the turn is
    // played out. The cell the traced shot lands in.
    PlateIdx dragAndRelease(const PlateIdx& cell)
    {
        const engine::Vec2 origin = LayerBubbleBoard::bottomBubblePoses[0];
        const engine::Vec2 start = origin + engine::Vec2(0.0f, 200.0f);
        const engine::Vec2 target = board->cellPosition(cell);
        dispatcher()->injectTouchBegan(1, start.x, start.y);
        step(2);
        dispatcher()->injectTouchMoved(1, target.x, target.y);
        step(2);
        const PlateIdx landing = board->landingCell;
        dispatcher()->injectTouchEnded(1, target.x, target.y);
        engine::test::stepUntil([this] { return board->levelWon || !board->touchBlocker->isEnabled(); }, 1200);
        step(30);
        return landing;
    }
};

TEST_F(RowEndSlot, AGroupTouchingTheBubblePastTheRowsEndTakesItAndTheLevelIsWon)
{
    struct Case {
        const char* name;
        std::vector<int> topRow;
        // Where the red balls are aimed, one shot each.
        std::vector<PlateIdx> shots;
    };
    const Case cases[] = {
        // The last bubble of the row and the one past its end, the gap between them filled.
        {"beside the row's last bubble", {8, 10}, {{9, 1}}},
        // Alone: a first ball lands at the row's end beside it, a second one below the two.
        {"alone", {10}, {{9, 1}, {10, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWithTopRow(c.topRow);
        ASSERT_FALSE(board->nodeAt(kSlotPastTheRow)->isEmpty());
        ASSERT_FALSE(board->field.isValidCell(kSlotPastTheRow));
        EXPECT_EQ(board->plainBubbleCount, static_cast<int>(c.topRow.size())) << "the bubble counts for the goal";
        for (const PlateIdx& aim : c.shots) {
            ASSERT_FALSE(board->levelWon);
            ASSERT_EQ(board->shooterQueue.front()->color, kRed);
            EXPECT_EQ(dragAndRelease(aim), aim);
        }
        EXPECT_TRUE(board->nodeAt(kSlotPastTheRow)->isEmpty()) << "popped with the group it touched";
        EXPECT_EQ(board->plainBubbleCount, 0);
        EXPECT_TRUE(board->levelWon);
        board->removeFromParent();
        board = nullptr;
        step(1);
        resetPlayStatics();
    }
}

} // namespace
