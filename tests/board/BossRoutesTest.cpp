// The boss's routes: where each throw pushes, what the turn answers, which bubble is thrown, and
// route points a level file puts outside the field.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "board/BossRoutes.h"
#include "board/EffectBoardSupport.h"
#include "board/EffectFieldSupport.h"
#include "board/nodes/NodeBubbleSkull.h"
#include "level_data/LevelData.h"

namespace {

using board_test::effectField;
using Route = std::vector<FieldPoint>;

// Row 0: a skull stand-in (a bomb) at 0, plain bubbles; row 1 has gaps at columns 2 and 4.
BoardGrid routeField()
{
    return effectField({"bomb 1 2 3 4 1", "bomb 1 . 3 .", ". . . . . ."}, board_test::columns(6));
}

TEST(BossRoutes, ATurnPushesFromEachRoutesFirstGapAndAnswersTheHighestGap)
{
    struct Case {
        const char* name;
        std::vector<Route> routes;
        int result;
        std::vector<int> firstEmpty;
    };
    const Case cases[] = {
        {"a full route pushes nothing", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, 0, {0}},
        {"gaps at 2 and 4 of one route", {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}, 4, {2}},
        {"two routes, the highest gap of either",
         {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {3, 1}, {2, 1}, {1, 2}, {2, 2}}},
         5,
         {0, 3}},
        {"a point outside the field ends the route", {{{0, 1}, {1, 1}, {40, 1}, {2, 1}}}, 0, {0}},
        {"a skull outside the field: no route", {{{-3, 0}, {2, 1}}}, 0, {0}},
        {"a point no field could hold", {{{0, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}, {2, 1}}}, 0, {0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const BoardGrid grid = routeField();
        const BossRoutes::Turn turn = BossRoutes::turn(grid, test.routes);
        EXPECT_EQ(turn.result, test.result);
        ASSERT_EQ(turn.routes.size(), test.firstEmpty.size());
        for (std::size_t i = 0; i < test.firstEmpty.size(); ++i) {
            EXPECT_EQ(turn.routes[i].firstEmpty, test.firstEmpty[i]) << i;
        }
        EXPECT_EQ(BossRoutes::shouldRefill(grid, test.routes), test.result > 0);
    }
}

TEST(BossRoutes, TheThrownBubbleFollowsTheWeightsAndIsPlainBeyondTheirSum)
{
    struct Case {
        std::vector<int> weights;
        int draw;
        int pick;
    };
    const Case cases[] = {{{30, 30}, 0, 0}, {{30, 30}, 29, 0}, {{30, 30}, 30, 1}, {{30, 30}, 59, 1},
                          {{30, 30}, 60, -1}, {{30, 30}, 99, -1}, {{}, 0, -1}, {{0, 100}, 0, 1}};
    for (const Case& test : cases) {
        EXPECT_EQ(BossRoutes::pickThrowable(test.weights, test.draw), test.pick) << test.draw;
    }
}

class BossTurn : public board_test::EffectsBoard {
protected:
    void TearDown() override
    {
        LevelData::defeatData = DefeatData{};
        EffectsBoard::TearDown();
    }
};

TEST_F(BossTurn, TheBossThrowsUntilItsRouteIsFullAndEveryBubbleKeepsOneSlot)
{
    // A route along row 4 (empty), its skull at (0,4); nothing to weigh: plain bubbles come.
    put({0, 4}, NodeBubbleSkull::create());
    LevelData::defeatData.routes = {{{0, 4}, {1, 4}, {2, 4}, {3, 4}}};
    LevelData::defeatData.bossPosition = {-1, -1};
    EXPECT_TRUE(board->villainNeedsBubbles());
    EXPECT_EQ(board->villainTurn(0.15f, false), 3);
    NodeBubble* first = board->nodeAt({1, 4});
    EXPECT_NE(first->type, BubbleEmpty);
    // A turn every 0.15 s, one point on each: the first thrown bubble reaches the route's end.
    step(40);
    EXPECT_EQ(board->nodeAt({3, 4}), first);
    EXPECT_FALSE(board->villainNeedsBubbles());
    for (const PlateIdx cell : {PlateIdx{1, 4}, PlateIdx{2, 4}, PlateIdx{3, 4}}) {
        EXPECT_EQ(board->field.at(cell).kind, board->nodeAt(cell)->type);
        EXPECT_EQ(board->nodeAt(cell)->getParent(), board->boardRoot);
    }
    EXPECT_EQ(board->villainTurn(0.15f, false), 0);
}

} // namespace
