// The saved end times of bubble copies ("merge_bubbles").

#include "MergeTestSupport.h"
#include "common/GameClock.h"

namespace {

// Checks the list of bubble end times by itself, without a board: reading it from the store,
// judging whether an entry has run out, and writing it back. The list is static, so each test sets
// it up through loadBubbles, addBubbleEntry or direct assignment before looking at it. The helper
// turns entries into plain arrays, which compare with a single equality.
class MergeBubbleEntries : public merge_test::MergeTest {
protected:
    static std::vector<std::array<int, 3>> entries()
    {
        std::vector<std::array<int, 3>> read;
        for (const auto& e : MergeBoardItem::bubblesEndTime) {
            read.push_back({e.column, e.row, e.end});
        }
        return read;
    }
};

TEST_F(MergeBubbleEntries, WholeTriplesInsideTheGridAreRead)
{
    // Seven numbers make two whole triples; the 9 left over is ignored.
    store()->setStringForKey("merge_bubbles", "1*2*500*3*4*600*9");
    MergeBoardItem::loadBubbles();
    EXPECT_EQ(entries(), (std::vector<std::array<int, 3>>{{1, 2, 500}, {3, 4, 600}}));

    // A cell outside the grid, or a cell twice, reads as no entry.
    store()->setStringForKey("merge_bubbles", "7*0*500*0*9*500*-1*2*500*2*2*500*2*2*900");
    MergeBoardItem::loadBubbles();
    EXPECT_EQ(entries(), (std::vector<std::array<int, 3>>{{2, 2, 500}}));

    store()->setStringForKey("merge_bubbles", "");
    MergeBoardItem::loadBubbles();
    EXPECT_TRUE(entries().empty());
}

TEST_F(MergeBubbleEntries, ACopyRunsSixtySecondsAndNotAMomentMore)
{
    const int now = gameClockSeconds();
    struct Case {
        int endFromNow;
        bool runOut;
        int secondsLeft;
    };
    // Both limits are covered: 60 seconds ahead still runs, 61 is more than a copy can have, and
    // an end equal to the current second has already run out.
    const Case cases[] = {{60, false, 60}, {1, false, 1}, {0, true, 0}, {-5, true, 0}, {61, true, 0}};
    for (const Case& c : cases) {
        MergeBoardItem::bubblesEndTime = {{0, 0, now + c.endFromNow}};
        EXPECT_EQ(MergeBoardItem::hasRunOut(MergeBoardItem::bubblesEndTime[0], now), c.runOut) << c.endFromNow;
        EXPECT_EQ(MergeBoardItem::bubbleSecondsLeft(0, 0), c.secondsLeft) << c.endFromNow;
    }
    EXPECT_EQ(MergeBoardItem::bubbleSecondsLeft(3, 3), 0) << "no entry";
}

TEST_F(MergeBubbleEntries, SavingDropsEndedCopiesAndOneCellHoldsOneEntry)
{
    const int now = gameClockSeconds();
    MergeBoardItem::addBubbleEntry(1, 1, 60);
    // The second call neither adds an entry nor shortens the first, so the saved end stays at 60
    // seconds.
    MergeBoardItem::addBubbleEntry(1, 1, 10);
    // Pushed straight into the list, to give saveBubbles an ended entry to leave out.
    MergeBoardItem::bubblesEndTime.push_back({4, 4, now - 1});
    ASSERT_EQ(MergeBoardItem::bubblesEndTime.size(), 2u);
    MergeBoardItem::saveBubbles();
    EXPECT_EQ(saved("merge_bubbles"), "1*1*" + std::to_string(now + 60));

    advance(61.0);
    // The store is emptied by this call itself; no saveBubbles follows.
    MergeBoardItem::dropExpiredBubbles();
    EXPECT_TRUE(MergeBoardItem::bubblesEndTime.empty());
    EXPECT_EQ(saved("merge_bubbles"), "");
}

} // namespace
