// Every shipped level that holds special cells, and a level of every special the keyword format
// knows, played for a few seeded shots: the effects run on real fields (the sanitizer build runs
// this too) and the field stays one node a slot.

#include <cstdlib>
#include <set>

#include "board/PlayLayerTestSupport.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr int kShots = 6;
constexpr int kFramesAShot = 600;

class SpecialLevelsPlay : public board_test::PlayLayerTest {
protected:
    // The kinds on the field other than empty cells and plain bubbles.
    std::set<int> specialKinds() const
    {
        std::set<int> kinds;
        for (const auto& row : board->grid) {
            for (const NodeBubble* node : row) {
                if (node->type != BubbleEmpty && node->type != BubbleColored) {
                    kinds.insert(node->type);
                }
            }
        }
        return kinds;
    }

    void expectOneNodeASlot()
    {
        std::set<const NodeBubble*> seen;
        for (int row = 0; row < board->rowCount; ++row) {
            for (int column = 0; column < board->columnCount; ++column) {
                const NodeBubble* node = board->nodeAt({column, row});
                ASSERT_NE(node, nullptr);
                ASSERT_TRUE(seen.insert(node).second) << column << "," << row;
                EXPECT_EQ(board->field.at(PlateIdx{column, row}).kind, node->type) << column << "," << row;
            }
        }
    }

    // Shots fanned over the aim range, each waited for until the layer takes touches again.
    void playShots(unsigned seed)
    {
        std::srand(seed);
        const int turnEndsBefore = board->turnEnds;
        int fired = 0;
        for (int shot = 0; shot < kShots && !board->levelWon; ++shot) {
            LayerBubbleBoard::rands.clear();
            for (int i = 0; i < 400; ++i) {
                LayerBubbleBoard::rands.push_back(static_cast<int>((seed * 7919u + static_cast<unsigned>(i) * 104729u) % 32768u));
            }
            const float x = static_cast<float>(std::rand() % 500 - 250);
            shoot({x, 300.0f});
            step(2);
            engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled() || board->levelWon; }, kFramesAShot);
            step(60);
            expectOneNodeASlot();
            ++fired;
        }
        // A shot that lands ends a move (the counter alone cannot tell: move marks add shots).
        EXPECT_GT(board->turnEnds, turnEndsBefore) << "no shot landed";
        EXPECT_GT(fired, 0);
    }
};

TEST_F(SpecialLevelsPlay, ShippedLevelsWithSpecialCellsPlayASeriesOfShots)
{
    struct Shipped {
        int level;
        int bucket;
    };
    const Shipped levels[] = {{1, 0}, {5, 0}, {10, 0}, {850, 0}, {851, 0}, {852, 0}, {2001, 0}, {2002, 0}, {1, 2}, {3, 2}};
    int played = 0;
    for (const Shipped& shipped : levels) {
        SCOPED_TRACE(shipped.level);
        engine::UserDefault::getInstance()->setIntegerForKey("a_test_bubble", shipped.bucket);
        startLevel(shipped.level);
        ASSERT_GT(stepUntilPlayable(), 0);
        if (specialKinds().empty()) {
            board->removeFromParent();
            continue;
        }
        ++played;
        playShots(static_cast<unsigned>(shipped.level));
        board->removeFromParent();
        step(2);
    }
    EXPECT_GT(played, 0);
}

TEST_F(SpecialLevelsPlay, EverySpecialOfTheKeywordFormatPlaysOnOneField)
{
    // Bottles, worms, counters, hangers, leaves, arrows, sprouts, bombs, water balls, crowns,
    // gems, elves, goal bubbles and helper bubbles, and the coat, panda, net, ice and octopus
    // layers on plain bubbles.
    writeLevel("worse/litter_701.data",
               "MODE 0\nSIZE 11/9\nLIMIT 0/20\nRANDOMCOLOR 1/1/1/1/0/0\n"
               "6 19 1 20 2 26 3 25 4 27 5\n"
               "33 34 35 36 37 42 43 47 59 11 0\n"
               "1/1 2/3 3/4 4/5 1/6 2/8 3 4 96 97 1\n"
               "2 43 3 6 4 47 1 2 33 3 0\n"
               "1 2 3 4 1 2 3 4 1 2 3\n"
               "23 1 2 3 42 42 1 2 3 4 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n");
    startLevel(701);
    ASSERT_GT(stepUntilPlayable(), 0);
    EXPECT_GE(specialKinds().size(), 10u);
    playShots(11u);
}

} // namespace
