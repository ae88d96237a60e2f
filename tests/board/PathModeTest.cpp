// Path mode played through the play layer: the walker climbs after each move to the highest cell
// it can reach (the goal counter shows its row) and wins in the top row; it slides the field down
// when it climbs far above the bubbles. Beside it the top movers and the hopping alien.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "board/EffectBoardSupport.h"
#include "board/EffectFieldSupport.h"
#include "board/FieldSearches.h"
#include "board/PlayLayerTestSupport.h"
#include "board/nodes/NodeThankFairy.h"
#include "common/StringTable.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

// A plug of yellow (2) below a plug of green (3) in the middle column: a yellow shot straight up
// opens the lower half of the way to the top, a green one the rest.
constexpr const char* kPluggedLevel = "MODE 1\nSIZE 11/4\nLIMIT 0/%d\nRANDOMCOLOR 1/1/1/0/0/0\nOrderColor %s\n"
                                      "1 1 1 1 1 3 1 1 1 1 1\n"
                                      "1 1 1 1 3 3 1 1 1 1 0\n"
                                      "1 1 1 1 1 2 1 1 1 1 1\n"
                                      "1 1 1 1 2 2 1 1 1 1 0\n";

std::string pluggedLevel(int shots, const std::string& order)
{
    char text[512];
    std::snprintf(text, sizeof text, kPluggedLevel, shots, order.c_str());
    return text;
}

const engine::Vec2 kStraightUp{0.0f, 300.0f};
// Up the left wall into the row below the bubbles, beside nothing of its colour.
const engine::Vec2 kLeftWall{-200.0f, 300.0f};

class PathMode : public board_test::PlayLayerTest {
protected:
    void play(const std::string& level)
    {
        std::srand(7);
        for (int i = 0; i < 2000; ++i) {
            LayerBubbleBoard::rands.push_back((i * 7919) % 32768);
        }
        writeLevel("worse/litter_700.data", level);
        startLevel(700);
        ASSERT_GT(stepUntilPlayable(), 0);
        // The first walk, from below the field, and the field's settling after it.
        step(300);
    }
    void fill(const PlateIdx& cell, int colour)
    {
        NodeBubble* node = NodeBubbleColored::create(colour);
        board->boardRoot->addChild(node);
        board->placeBubble(cell, node, true);
    }
    // The shot and its whole turn, the walk included.
    void shootAndSettle(const engine::Vec2& aim)
    {
        shoot(aim);
        step(2);
        engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled() || board->levelWon; }, 1800);
        step(30);
    }
    PlateIdx walkerCell() const { return board->cellAtPosition(board->pathWalker->getPosition()); }
    int goal() const { return board->hud->goalCount(); }
    bool outOfMovesOpen() const { return scene->getChildByName(stringTableEntry(1456)) != nullptr; }
};

TEST_F(PathMode, TheWalkerClimbsAsThePlugsPopAndWinsInTheTopRow)
{
    play(pluggedLevel(20, "yg"));
    ASSERT_NE(board->pathWalker, nullptr);
    // Set up below the field, the walker first walks to the row under the bubbles.
    EXPECT_EQ(board->parkingCell, (PlateIdx{5, 4}));
    EXPECT_EQ(walkerCell(), (PlateIdx{5, 4}));
    EXPECT_EQ(goal(), 4);

    struct Shot {
        engine::Vec2 aim;
        int goal;
        bool won;
    };
    const Shot shots[] = {{kStraightUp, 2, false}, {kStraightUp, 0, true}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.goal);
        ASSERT_FALSE(board->levelWon);
        shootAndSettle(shot.aim);
        EXPECT_EQ(goal(), shot.goal);
        EXPECT_EQ(board->levelWon, shot.won);
        if (!shot.won) {
            EXPECT_EQ(walkerCell(), board->parkingCell);
        }
    }
    // Bubbles are left, and the level is won all the same: they jump off before the win screen.
    EXPECT_GT(board->plainBubbleCount, 0);
    // The won screen, or the piggy bank's fill that opens it later.
    EXPECT_GE(engine::test::stepUntil(
                  [this] { return board->winScreenShown || scene->getChildByName(stringTableEntry(1533)) != nullptr; },
                  3600),
              0);
    EXPECT_FALSE(board->pathWalker->isVisible()) << "the walker rose out of the field";
    int left = 0;
    for (const auto& row : board->grid) {
        for (const NodeBubble* node : row) {
            left += node->isEmpty() ? 0 : 1;
        }
    }
    EXPECT_EQ(left, 0) << "the bubbles left jumped off";
    EXPECT_FALSE(board->outOfMoves);
    EXPECT_FALSE(outOfMovesOpen());
}

TEST_F(PathMode, AWalkerThatNeverGetsThroughLosesWhenTheShotsRunOut)
{
    play(pluggedLevel(2, "yy"));
    const int goals[] = {4, 4};
    for (const int expected : goals) {
        shootAndSettle(kLeftWall);
        EXPECT_EQ(goal(), expected);
        // The walker keeps its cell while the left side grows.
        EXPECT_EQ(walkerCell(), (PlateIdx{5, 4}));
        EXPECT_EQ(board->parkingCell, (PlateIdx{5, 4}));
    }
    step(30);
    EXPECT_FALSE(board->levelWon);
    EXPECT_TRUE(board->outOfMoves);
    EXPECT_TRUE(outOfMovesOpen());
}

TEST_F(PathMode, TheWalkerSlidesWithTheFieldAndKeepsItsCell)
{
    // Six rows: a shot that sticks below them makes the field slide up a row.
    std::string level = "MODE 1\nSIZE 11/6\nLIMIT 0/5\nRANDOMCOLOR 1/1/0/0/0/0\nOrderColor yy\n";
    for (int row = 0; row < 6; ++row) {
        level += (row & 1) != 0 ? "1 1 1 1 1 1 1 1 1 1 0\n" : "1 1 1 1 1 1 1 1 1 1 2\n";
    }
    play(level);
    ASSERT_EQ(walkerCell(), (PlateIdx{5, 6}));
    const float before = board->pathWalker->getPositionY();
    takeSounds();
    shootAndSettle(kLeftWall);
    ASSERT_EQ(board->usedRows, 7);
    EXPECT_GT(board->pathWalker->getPositionY(), before);
    EXPECT_EQ(walkerCell(), (PlateIdx{5, 6}));
    EXPECT_EQ(board->parkingCell, (PlateIdx{5, 6}));
    // It slid there with the field: no step was needed to get back into its cell.
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "postfix/tf_cup_postfix.ogg"), 0);
}

TEST_F(PathMode, AWalkerOffTheFieldFindsNoWayAndStays)
{
    play(pluggedLevel(20, "yg"));
    for (const engine::Vec2& off : {engine::Vec2(360.0f, -5000.0f), engine::Vec2(5000.0f, 450.0f),
                                    engine::Vec2(-400.0f, 3000.0f)}) {
        board->pathWalker->setPosition(off);
        EXPECT_FALSE(board->checkPathWalker());
        step(30);
        EXPECT_EQ(board->pathWalker->getPosition(), off);
        EXPECT_EQ(board->findWalkPath(board->cellAtPosition(off), {5, 0}),
                  std::vector<PlateIdx>{board->cellAtPosition(off)});
    }
}

TEST_F(PathMode, AShortLevelOnATallScreenLeavesTheWalkerBelowTheFieldWithoutAWay)
{
    setTallScreen(1);
    play("MODE 1\nSIZE 11/1\nLIMIT 0/3\nRANDOMCOLOR 1/1/0/0/0/0\n1 1 1 1 1 1 1 1 1 1 1\n");
    const engine::Vec2 start{360.0f, 450.0f};
    ASSERT_FALSE(board->field.isValidCell(board->cellAtPosition(start))) << "the start lies below the last row";
    EXPECT_EQ(board->pathWalker->getPosition(), start);
    shootAndSettle(kStraightUp);
    EXPECT_EQ(board->shotsCounter->count, 2);
    EXPECT_EQ(board->pathWalker->getPosition(), start);
    EXPECT_FALSE(board->levelWon);
}

TEST_F(PathMode, AStepStraightSidewaysFacesSlightlyUp)
{
    play(pluggedLevel(20, "yg"));
    struct Case {
        PlateIdx to;
        int facing;
    };
    // The walker stands in (5, 4), an even row.
    const Case cases[] = {{{6, 4}, 60}, {{4, 4}, 300}, {{5, 3}, 30}, {{4, 3}, 330}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.facing);
        board->pathWalker->setPosition(board->cellPosition({5, 4}));
        board->pathWalker->setRotation(0.0f);
        board->movePathWalker({test.to});
        // Half way through the step the turn is done; the walk's end turns it back to 0.
        step(4);
        const int facing = (static_cast<int>(std::lround(board->pathWalker->getRotation())) % 360 + 360) % 360;
        EXPECT_EQ(facing, test.facing);
        step(60);
        EXPECT_EQ(board->pathWalker->getRotation(), 0.0f);
    }
}

// Twelve rows of bubbles with the middle column open below its top cell.
std::string chimneyLevel()
{
    std::string text = "MODE 1\nSIZE 11/12\nLIMIT 0/20\nRANDOMCOLOR 1/1/0/0/0/0\n";
    for (int row = 0; row < 12; ++row) {
        const bool odd = (row & 1) != 0;
        for (int column = 0; column < 11; ++column) {
            const bool open = column == 5 && row > 0;
            text += (column > 0 ? " " : "");
            text += odd && column == 10 ? "0" : (open ? "0" : (column < 5 ? "1" : "2"));
        }
        text += "\n";
    }
    return text;
}

TEST_F(PathMode, AWalkerFarAboveTheBubblesDropsTheLowestRowAtEachStep)
{
    play(chimneyLevel());
    // From row 12 up the open column to row 1: the steps into rows 4, 3, 2 and 1 are 8 rows above
    // the lowest used row, which falls each time.
    EXPECT_EQ(walkerCell(), (PlateIdx{5, 1}));
    EXPECT_EQ(goal(), 1);
    EXPECT_EQ(board->usedRows, 8);
    for (int row = 0; row < board->rowCount; ++row) {
        int bubbles = 0;
        for (int column = 0; column < board->columnCount; ++column) {
            bubbles += board->nodeAt({column, row})->isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(bubbles, row == 0 ? 11 : (row < 8 ? ((row & 1) != 0 ? 9 : 10) : 0)) << row;
    }
    // The field slid down with the rows: the top cell rests where the eight rows put it.
    EXPECT_FLOAT_EQ(board->nodeAt({0, 0})->getPositionY(), board->cellPosition({0, 0}).y);
}

// ---- the walker's reach and way on the model -------------------------------------------------

class PathReach : public PathMode {};

TEST_F(PathReach, TheGoalIsTheHighestReachableCellNearestTheMiddle)
{
    struct Case {
        const char* name;
        std::vector<PlateIdx> opened;
        PlateIdx parking;
    };
    const Case cases[] = {
        {"nothing opened: the row under the bubbles", {}, {5, 4}},
        {"a pocket that the walker's cells do not reach", {{2, 1}}, {5, 4}},
        {"a way up on the left", {{1, 3}, {1, 2}, {1, 1}}, {1, 1}},
        {"two ways to row 2: the one nearer the middle", {{1, 3}, {1, 2}, {8, 3}, {8, 2}}, {8, 2}},
        {"the plugs gone: row 0", {{4, 3}, {5, 3}, {5, 2}, {4, 1}, {5, 1}, {5, 0}}, {5, 0}},
    };
    play(pluggedLevel(20, "yg"));
    const PlateIdx start = board->parkingCell;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (const PlateIdx& cell : test.opened) {
            board->putEmptyCell(cell, true);
        }
        board->parkingCell = start;
        board->markWalkerReach(board->usedRows + 1);
        EXPECT_EQ(board->parkingCell, test.parking);
        const std::vector<PlateIdx> way = board->findWalkPath(walkerCell(), board->parkingCell);
        EXPECT_EQ(way.front(), walkerCell());
        EXPECT_EQ(way.back(), test.parking);
        for (const PlateIdx& cell : test.opened) {
            fill(cell, 1);
        }
    }
}

} // namespace

// ---- top movers and the alien on a small field ---------------------------------------------------

namespace {

class TopMovers : public board_test::EffectsBoard {
protected:
    NodeBubble* mover(const PlateIdx& cell)
    {
        NodeBubble* node = plain(cell, 1);
        node->topMover = true;
        board->syncCell(cell);
        return node;
    }
    std::vector<PlateIdx> moverCells() const
    {
        std::vector<PlateIdx> cells;
        for (int row = 0; row < board->rowCount; ++row) {
            for (int column = 0; column < board->columnCount; ++column) {
                if (board->nodeAt({column, row})->topMover) {
                    cells.push_back({column, row});
                }
            }
        }
        return cells;
    }
};

TEST_F(TopMovers, AMoverFliesToTheHighestFreeCellAboveItAndNeverOntoAnother)
{
    // Row 0 offers one free cell, (3, 0), reached only the long way round; a mover already in the
    // top row, at (5, 0), lies on the short way's end and must stay where it is.
    for (const PlateIdx& cell : std::vector<PlateIdx>{{3, 0}, {2, 1}, {4, 1}, {3, 2}, {3, 3}}) {
        empty(cell);
    }
    NodeBubble* top = mover({5, 0});
    NodeBubble* low = mover({4, 2});
    board->countBoardColors();
    ASSERT_TRUE(board->hasTopMovers);
    board->moveTopWings();
    step(120);
    EXPECT_EQ(board->nodeAt({3, 0}), low);
    EXPECT_EQ(board->nodeAt({5, 0}), top);
    EXPECT_EQ(kindAt({4, 2}), BubbleEmpty);
    EXPECT_EQ(moverCells(), (std::vector<PlateIdx>{{3, 0}, {5, 0}}));
    EXPECT_FLOAT_EQ(low->getPositionY(), board->cellPosition({3, 0}).y) << "it flew there";
}

TEST_F(TopMovers, MoversLowestFirstTakeDistinctCellsAndOnlyUpwards)
{
    // A chimney in the middle column, (5, 0) to (5, 3), with a mover in (5, 1), and two more
    // movers in row 3 beside it that the empty row below links to the chimney.
    empty({5, 0});
    empty({5, 2});
    empty({5, 3});
    NodeBubble* upper = mover({5, 1});
    NodeBubble* middle = mover({6, 3});
    NodeBubble* right = mover({9, 3});
    board->countBoardColors();
    board->moveTopWings();
    step(120);
    // The lowest row first, from the right: the right one takes the top cell, flying past the
    // upper mover; the middle one the next free cell; the upper one finds free cells only below
    // it and stays.
    EXPECT_EQ(board->nodeAt({5, 0}), right);
    EXPECT_EQ(board->nodeAt({5, 2}), middle);
    EXPECT_EQ(board->nodeAt({5, 1}), upper);
    EXPECT_EQ(moverCells(), (std::vector<PlateIdx>{{5, 0}, {5, 1}, {5, 2}}));
    EXPECT_EQ(kindAt({6, 3}), BubbleEmpty);
    EXPECT_EQ(kindAt({9, 3}), BubbleEmpty);
}

TEST_F(TopMovers, AMoverWithNoWayToTheHighestCellLeavesTheNextMoverItsTurn)
{
    // Open space in the row below the bubbles parts the reach in two. On the left a chimney of
    // free cells (2, 1) and (2, 2) above a mover in (2, 3); on the right a mover in (8, 3) alone.
    // The right one goes first and finds no way to the highest free cell; the left one still
    // flies, to the free cell left above it.
    auto* openSpace = put({5, 4}, NodeThankFairy::create(0));
    ASSERT_NE(openSpace, nullptr);
    empty({2, 1});
    empty({2, 2});
    NodeBubble* left = mover({2, 3});
    NodeBubble* right = mover({8, 3});
    board->countBoardColors();
    ASSERT_EQ(board->usedRows, 4) << "open space is no row in use";
    board->moveTopWings();
    step(120);
    EXPECT_EQ(board->nodeAt({2, 2}), left);
    EXPECT_EQ(kindAt({2, 3}), BubbleEmpty);
    EXPECT_EQ(board->nodeAt({8, 3}), right);
    EXPECT_EQ(kindAt({2, 1}), BubbleEmpty);
}

TEST(TopMoverWay, AMoversWayEndsInItsOwnCellNotInAnyCellOfTheTopRow)
{
    // The same field as a picture: the walker's way stops at the first top-row cell, a mover's
    // goes on to its goal.
    BoardGrid grid = board_test::effectField({"1 1 1 . 1 top1 1 1 1 1 1", "1 1 . 1 . 1 1 1 1 1",
                                              "1 1 1 . top1 1 1 1 1 1 1", "1 1 1 . 1 1 1 1 1 1"},
                                             board_test::columns(11));
    for (int index = 0; index < grid.cellCount(); ++index) {
        const BoardCell& cell = grid.at(index);
        grid.setVisitState(index, cell.isEmpty() || cell.has(BoardCell::TopMover) ? 1 : 0);
    }
    EXPECT_EQ(FieldSearches::findWalkPath(grid, {4, 2}, {3, 0}).back(), (PlateIdx{5, 0}));
    EXPECT_EQ(FieldSearches::findWalkPath(grid, {4, 2}, {3, 0}, false),
              (std::vector<PlateIdx>{{4, 2}, {3, 2}, {2, 1}, {3, 0}}));
}

class HoppingAlien : public board_test::EffectsBoard {
protected:
    NodeBubble* alien(const PlateIdx& cell, int charge)
    {
        NodeBubble* node = plain(cell, 1);
        node->hopMark = true;
        node->alienVariant = charge;
        node->refresh();
        board->syncCell(cell);
        return node;
    }
    std::vector<PlateIdx> alienCells() const
    {
        std::vector<PlateIdx> cells;
        for (int row = 0; row < board->rowCount; ++row) {
            for (int column = 0; column < board->columnCount; ++column) {
                if (board->nodeAt({column, row})->hopMark) {
                    cells.push_back({column, row});
                }
            }
        }
        return cells;
    }
};

TEST_F(HoppingAlien, WithItsChargeItHopsUpAndBlastsTheNextTime)
{
    NodeBubble* node = alien({5, 3}, 1);
    EXPECT_EQ(board->hopAlien(node), 1);
    const std::vector<PlateIdx> after = alienCells();
    ASSERT_EQ(after.size(), 2u) << "the landing bubble is marked at once";
    const PlateIdx landing = after[0] == PlateIdx{5, 3} ? after[1] : after[0];
    EXPECT_GT(3 - landing.row, 0);
    EXPECT_LE(3 - landing.row, 6);
    NodeBubble* next = board->nodeAt(landing);
    EXPECT_EQ(next->alienVariant, 0);
    EXPECT_TRUE(board->field.at(landing).has(BoardCell::HopMark));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_int_yourselves.ogg"});
    step(60);
    EXPECT_EQ(alienCells(), std::vector<PlateIdx>{landing});
    EXPECT_FALSE(node->hopMark);
    EXPECT_FALSE(board->field.at(PlateIdx{5, 3}).has(BoardCell::HopMark));

    // Without its charge the alien blasts away where it stands.
    EXPECT_EQ(board->hopAlien(next), 1);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_dia_practice.ogg"});
    EXPECT_TRUE(next->hopMark) << "it goes a moment later";
    step(30);
    EXPECT_TRUE(alienCells().empty());
    EXPECT_FALSE(board->field.at(landing).has(BoardCell::HopMark));
}

TEST_F(HoppingAlien, AnAlienWithNoBubbleInReachGivesUpItsCharge)
{
    // The alien in the top row has no bubble above it.
    NodeBubble* node = alien({5, 0}, 1);
    auto reserved = [this] {
        std::vector<int> cells;
        for (int index = 0; index < board->field.cellCount(); ++index) {
            if (board->field.at(index).markDelay == -2.0f) {
                cells.push_back(index);
            }
        }
        return cells;
    };
    // The level start's tickets keep theirs.
    const std::vector<int> before = reserved();
    EXPECT_EQ(board->hopAlien(node), 1);
    EXPECT_TRUE(alienCells().empty());
    EXPECT_EQ(node->alienVariant, 0);
    EXPECT_EQ(reserved(), before) << "the bubbles the tries refused are free again";
}

class HoppingAlienFarUp : public HoppingAlien {
protected:
    // The alien in row 10; the only bubble up to six rows above it is (5, 5), the rest of the
    // bubbles lie seven rows and more above.
    std::string level() const override
    {
        std::string text = "MODE 0\nSIZE 11/12\nLIMIT 0/20\nRANDOMCOLOR 1/1/0/0/0/0\n"
                           "1 1 1 1 1 1 1 1 1 1 1\n2 2 2 2 2 2 2 2 2 2 0\n"
                           "1 1 1 1 1 1 1 1 1 1 1\n2 2 2 2 2 2 2 2 2 2 0\n";
        for (int row = 4; row < 12; ++row) {
            text += row == 5 || row == 10 ? "0 0 0 0 0 1 0 0 0 0 0\n" : "0 0 0 0 0 0 0 0 0 0 0\n";
        }
        return text;
    }
    // Where the alien of (5, 10) lands, with the pool empty and the C generator seeded.
    PlateIdx hopWithSeed(unsigned seed)
    {
        // Fresh bubbles: the level start may have put event tickets on them.
        plain({5, 5}, 1);
        alien({5, 10}, 1);
        LayerBubbleBoard::rands.clear();
        std::srand(seed);
        board->hopAlien(board->nodeAt({5, 10}));
        const std::vector<PlateIdx> cells = alienCells();
        for (const PlateIdx& cell : cells) {
            if (!(cell == PlateIdx{5, 10})) {
                return cell;
            }
        }
        return {-1, -1};
    }
};

TEST_F(HoppingAlienFarUp, EveryTryIsANewTrySoTheOneBubbleInReachIsFound)
{
    // With the pool empty, a draw of its own for each try from the time of day would repeat
    // within one microsecond and the alien would give up.
    for (const unsigned seed : {1u, 2u, 3u, 77u, 4096u}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(hopWithSeed(seed), (PlateIdx{5, 5}));
        step(60);
        board->clearMarks();
    }
}

TEST_F(HoppingAlien, TheSameSeedAndPoolHopTheSameWay)
{
    auto hop = [this](unsigned seed, bool withPool) {
        alien({5, 3}, 1);
        LayerBubbleBoard::rands.clear();
        if (withPool) {
            for (int i = 0; i < 50; ++i) {
                LayerBubbleBoard::rands.push_back((i * 104729 + static_cast<int>(seed)) % 32768);
            }
        }
        std::srand(seed);
        board->hopAlien(board->nodeAt({5, 3}));
        std::vector<PlateIdx> cells = alienCells();
        step(60);
        // The field as it was, for the next hop.
        for (const PlateIdx& cell : cells) {
            plain(cell, board->field.at(cell).matchColor);
        }
        board->clearMarks();
        return cells;
    };
    for (const bool withPool : {false, true}) {
        SCOPED_TRACE(withPool);
        const std::vector<PlateIdx> first = hop(11, withPool);
        EXPECT_EQ(first.size(), 2u);
        EXPECT_EQ(hop(11, withPool), first);
    }
}

} // namespace
