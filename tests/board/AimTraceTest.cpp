// The aim trace against small fields: straight, off the walls, off a bounce bubble, to the top
// line, through leaves and pass-through bubbles, along fan winds, off the board, and the limits.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "board/AimTrace.h"
#include "board/FieldPicture.h"
#include "board/PlainAimTrace.h"

namespace {

using board_test::FieldShape;
using board_test::fieldFrom;

// Rows 0 to 2 full, rows below empty: 11 columns, the first shown row is 0.
const std::vector<std::string> kThreeFullRows = {
    "1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1",
    ". . . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . . .",
    ". . . . . . . . . .",
};

AimResult trace(const BoardGrid& grid, const engine::Vec2& aim, const engine::Vec2& origin = {300.0f, 170.0f},
                AimConditions conditions = {})
{
    conditions.origin = origin;
    AimResult result;
    AimTrace::trace(grid, conditions, aim, result);
    return result;
}

engine::Vec2 aimAt(float degrees)
{
    const float radians = degrees / 180.0f * 3.14159265f;
    return {100.0f * std::sin(radians), 100.0f * std::cos(radians)};
}

bool touchesABubble(const BoardGrid& grid, const PlateIdx& cell)
{
    for (const PlateIdx& next : grid.neighbourCells(cell)) {
        if (!grid.at(next).isEmpty()) {
            return true;
        }
    }
    return false;
}

int wallPoints(const AimResult& result)
{
    int walls = 0;
    for (const engine::Vec2& point : result.shotPath) {
        walls += point.x == 15.0f || point.x == 705.0f ? 1 : 0;
    }
    return walls;
}

TEST(AimTrace, TheAimIsValidAboveTheShooterWithinSixtyFiveDegrees)
{
    struct Case {
        engine::Vec2 aim;
        bool valid;
    };
    for (const Case& c : {Case{aimAt(0.0f), true}, Case{aimAt(64.9f), true}, Case{aimAt(-64.9f), true},
                          Case{aimAt(65.1f), false}, Case{aimAt(-65.1f), false}, Case{{100.0f, 0.0f}, false},
                          Case{{0.0f, -10.0f}, false}, Case{{-3.0f, -100.0f}, false}}) {
        EXPECT_EQ(AimTrace::isValidAim(c.aim), c.valid) << c.aim.x << "," << c.aim.y;
    }
    EXPECT_NEAR(AimTrace::aimDegrees({0.0f, 1.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(AimTrace::aimDegrees({1.0f, 1.0f}), 45.0f, 1e-3f);
    EXPECT_NEAR(AimTrace::aimDegrees({-1.0f, 1.0f}), -45.0f, 1e-3f);
}

TEST(AimTrace, AStraightShotSticksBelowTheBubbleItMeets)
{
    const BoardGrid grid = fieldFrom(kThreeFullRows);
    const AimResult result = trace(grid, {0.0f, 100.0f});
    EXPECT_EQ(result.landingCell, (PlateIdx{4, 3}));
    ASSERT_EQ(result.shotPath.size(), 2u);
    EXPECT_EQ(result.shotPath[0], engine::Vec2(300.0f, 170.0f));
    EXPECT_EQ(grid.cellAtPosition(result.shotPath[1]), (PlateIdx{4, 2})) << "the end point touches the bubble";
    EXPECT_EQ(result.aimEndPoint, result.shotPath[1]);
    EXPECT_FALSE(result.shotOffBoard);
    EXPECT_EQ(result.leafCell, (PlateIdx{-1, -1}));
    EXPECT_EQ(result.leafPath.size(), 1u) << "the end point belongs to the shot's path only";
}

TEST(AimTrace, WallsTurnTheRayAndKeepItsClimb)
{
    const BoardGrid grid = fieldFrom(kThreeFullRows);
    struct Case {
        float degrees;
        int walls;
    };
    for (const Case& c : {Case{-30.0f, 1}, Case{40.0f, 1}, Case{-62.0f, 2}, Case{63.0f, 2}}) {
        SCOPED_TRACE(c.degrees);
        const AimResult result = trace(grid, aimAt(c.degrees));
        EXPECT_EQ(wallPoints(result), c.walls);
        ASSERT_EQ(result.shotPath.size(), static_cast<std::size_t>(2 + c.walls));
        for (std::size_t i = 1; i + 1 < result.shotPath.size(); ++i) {
            const engine::Vec2 in = result.shotPath[i] - result.shotPath[i - 1];
            const engine::Vec2 out = result.shotPath[i + 1] - result.shotPath[i];
            EXPECT_NEAR(in.y / std::fabs(in.x), out.y / std::fabs(out.x), 0.05f) << "the same climb after the wall";
            EXPECT_LT(in.x * out.x, 0.0f);
        }
        EXPECT_TRUE(grid.isValidCell(result.landingCell));
        EXPECT_TRUE(grid.at(result.landingCell).isEmpty());
        EXPECT_TRUE(touchesABubble(grid, result.landingCell));
    }
}

TEST(AimTrace, TheBlueBallStopsAtTheFirstWall)
{
    const BoardGrid grid = fieldFrom(kThreeFullRows);
    AimConditions blue;
    blue.blueBall = true;
    const AimResult result = trace(grid, aimAt(-40.0f), {300.0f, 170.0f}, blue);
    ASSERT_EQ(result.shotPath.size(), 2u);
    EXPECT_EQ(result.shotPath[1].x, 15.0f);
    EXPECT_EQ(result.landingCell, grid.cellAtPosition(result.shotPath[1]));
}

TEST(AimTrace, AtTheTopLineTheShotTakesAShownEmptyCell)
{
    // Nothing on the way: the ray reaches the top line over an empty cell and sticks there.
    const BoardGrid open = fieldFrom({". . . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . . .",
                                      ". . . . . . . . . .", "1 . . . . . . . . . 1"});
    AimResult result = trace(open, {0.0f, 100.0f});
    EXPECT_EQ(result.landingCell, (PlateIdx{4, 0}));
    EXPECT_FLOAT_EQ(result.aimEndPoint.y, open.topLinePosition().y);

    // With a start line, a step that overshoots the top line lands in the first shown row, never
    // in the hidden row above it.
    FieldShape shape;
    shape.startLine = 1;
    const BoardGrid hidden = fieldFrom({". . . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . . .",
                                        "1 . . . . . . . . . ."},
                                       shape);
    const float top = hidden.topLinePosition().y;
    // The last step ends 4 px above the line, beyond the first shown row's band.
    const engine::Vec2 origin{300.0f, top - 5.0f * 150.0f + 4.0f};
    result = trace(hidden, {0.0f, 100.0f}, origin);
    EXPECT_EQ(result.landingCell.row, 1);
    EXPECT_TRUE(hidden.isValidCell(result.landingCell));
}

// The mirror of a field row: its cells in the other order (an odd row keeps its shift).
std::string mirrored(const std::string& row)
{
    return std::string(row.rbegin(), row.rend());
}

TEST(AimTrace, BesideTheEndBubbleOfAnOddRowTheRayTouchesItOnEitherSide)
{
    // An odd row's half-cell gap at a wall: the ray hugging the wall meets the row's end bubble
    // instead of slipping past it and bouncing off the wall, on the left as on the right.
    const std::vector<std::string> full = {"1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1",
                                           ". . . . . . . . . ."};
    // Higher up, the ball sticks beside the bubble it passes, not two rows below the next one.
    const std::vector<std::string> lone = {". . . . . . . . . . 1", ". . . . . . . . . .", ". . . . . . . . . . 1",
                                           ". . . . . . . . . 1", ". . . . . . . . . . .", ". . . . . . . . . ."};
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "the left wall" : "the right wall");
        auto side = [left](std::vector<std::string> rows) {
            if (left) {
                for (std::string& row : rows) {
                    row = mirrored(row);
                }
            }
            return rows;
        };
        const float x = left ? 25.0f : 695.0f;
        const int end = left ? 0 : 9;
        const BoardGrid grid = fieldFrom(side(full));
        const AimResult result = trace(grid, {0.0f, 100.0f}, {x, 170.0f});
        EXPECT_EQ(result.landingCell, (PlateIdx{end, 3}));
        EXPECT_TRUE(grid.isValidCell(result.landingCell));
        EXPECT_EQ(wallPoints(result), 0) << "no bounce off the wall";

        const BoardGrid gap = fieldFrom(side(lone));
        const AimResult beside = trace(gap, {0.0f, 100.0f}, {x, 170.0f});
        EXPECT_EQ(beside.landingCell, (PlateIdx{left ? 0 : 10, 4}));
        EXPECT_EQ(gap.cellAtPosition(beside.aimEndPoint), (PlateIdx{end, 3})) << "it stops at the odd row's bubble";
    }
}

TEST(AimTrace, LeavesAndPassThroughBubbles)
{
    // A leaf on the way: the ray passes it and lands beyond; the drawn line stops at the leaf.
    const BoardGrid leaf = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", ". . . . . . . . . .", ". . . . . . . . . . .",
                                      ". . . . l . . . . .", ". . . . . . . . . . ."});
    AimResult result = trace(leaf, {0.0f, 100.0f});
    EXPECT_EQ(result.leafCell, (PlateIdx{4, 3}));
    EXPECT_EQ(result.landingCell, (PlateIdx{4, 1}));
    ASSERT_EQ(result.leafPath.size(), 2u);
    EXPECT_EQ(leaf.cellAtPosition(result.leafPath[1]), (PlateIdx{4, 3}));
    EXPECT_EQ(result.shotPath.size(), 2u);

    // A blocked pass-through bubble stops the ray; the cell before it stays the landing.
    const BoardGrid blocked = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", ". . . . . . . . . .", ". . . . P . . . . . .",
                                         ". . . . . . . . . ."});
    result = trace(blocked, {0.0f, 100.0f});
    EXPECT_EQ(result.landingCell, (PlateIdx{4, 3}));
    EXPECT_EQ(blocked.cellAtPosition(result.aimEndPoint), (PlateIdx{4, 2}));

    // An open pass-through bubble lets it through.
    const BoardGrid open = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", ". . . . . . . . . .", ". . . . p . . . . . .",
                                      ". . . . . . . . . ."});
    EXPECT_EQ(trace(open, {0.0f, 100.0f}).landingCell, (PlateIdx{4, 1}));
}

TEST(AimTrace, PowerUpBallsLandOnTheBubbleTheyTouch)
{
    const BoardGrid grid = fieldFrom(kThreeFullRows);
    AimConditions fire;
    fire.landsOnBubble = true;
    EXPECT_EQ(trace(grid, {0.0f, 100.0f}, {300.0f, 170.0f}, fire).landingCell, (PlateIdx{4, 2}));
}

TEST(AimTrace, ABounceBubbleSendsTheRayBack)
{
    const BoardGrid grid = fieldFrom({". . . . . . . . . . .", ". . . . . . . . . .", ". . . . b0 . . . . . .",
                                      ". . . . . . . . . .", ". . . . . . . . . . ."});
    const AimResult result = trace(grid, {0.0f, 100.0f});
    EXPECT_TRUE(result.shotOffBoard) << "turned down, it leaves the board below";
    ASSERT_EQ(result.shotPath.size(), 3u);
    EXPECT_LT(result.shotPath[1].y - grid.cellPosition({4, 2}).y, 0.0f) << "it turns below the bounce bubble";
    EXPECT_LT(result.shotPath[2].y, -60.0f);

    AimConditions bird;
    bird.birdBall = true;
    const AimResult birdBall = trace(grid, {0.0f, 100.0f}, {300.0f, 170.0f}, bird);
    EXPECT_FALSE(birdBall.shotOffBoard);
    EXPECT_EQ(birdBall.landingCell, (PlateIdx{4, 3})) << "the bird ball stops beside it";
}

TEST(AimTrace, AFanWindCarriesTheShotAlong)
{
    const BoardGrid grid = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", ". . . . . . . . . .", "f . . . w0 w0 w0 # . . .",
                                      ". . . . . . . . . ."});
    const AimResult result = trace(grid, {0.0f, 100.0f});
    EXPECT_EQ(result.landingCell, (PlateIdx{6, 2}));
    EXPECT_EQ(result.shotPath.back(), grid.cellPosition({4, 2})) << "the path goes to where the wind starts";
}

TEST(AimTrace, ASpinnerShieldsTheCellsItGuards)
{
    // The spinner at (6, 2) points along its row and guards (4, 2) and (5, 2): the ray cannot stop
    // there and lands one row lower.
    const BoardGrid grid = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", ". . . . . . . . . .", ". . . . . . s0 . . . .",
                                      ". . . . . . . . . ."});
    EXPECT_EQ(trace(grid, {0.0f, 100.0f}).landingCell, (PlateIdx{4, 3}));
}

TEST(AimTrace, TheRotatingBoardsCeilingTurnsTheRayDown)
{
    FieldShape shape;
    shape.mode = 6;
    const BoardGrid grid = fieldFrom({"z . . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . . ."}, shape);
    const AimResult result = trace(grid, {0.0f, 100.0f}, {500.0f, 170.0f});
    ASSERT_GE(result.shotPath.size(), 3u);
    EXPECT_FLOAT_EQ(result.shotPath[1].y, 1265.0f);
    EXPECT_TRUE(result.shotOffBoard);
    FieldShape tall = shape;
    tall.tall = true;
    AimConditions tallScreen;
    tallScreen.tallScreen = true;
    const AimResult high = trace(fieldFrom({"z . . ."}, tall), {0.0f, 100.0f}, {500.0f, 170.0f}, tallScreen);
    EXPECT_FLOAT_EQ(high.shotPath.at(1).y, 1425.0f);
}

TEST(AimTrace, ARayThatRunsOutEndsWhereItStands)
{
    // Far more rows in use than shown lift the field far above the screen: the ray crosses empty
    // rows and bounces off the walls until its steps run out.
    BoardGrid grid = fieldFrom(std::vector<std::string>(100, ". . . . . . . . . . ."));
    grid.usedRows = 100;
    const AimResult result = trace(grid, aimAt(64.0f));
    EXPECT_TRUE(result.ranOut);
    EXPECT_FALSE(result.shotOffBoard);
    EXPECT_EQ(result.aimEndPoint, result.shotPath.back());
    EXPECT_GT(wallPoints(result), 5);
    EXPECT_TRUE(grid.isValidCell(result.landingCell));
}

// The trace skips the steps that cannot change anything; on any field it must give what looking
// at every step gives, point for point. Random fields of every shape: bubbles at the top, rows of
// empty cells below with a few cells of every kind the ray treats apart, fields lifted far above
// the screen, start lines, the path mode's pull, the tall screen, the blue ball.
TEST(AimTrace, OnRandomFieldsItGivesWhatEveryStepLookedAtGives)
{
    std::mt19937 random(20261231);
    auto chance = [&random](double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p; };
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::vector<std::string> sprinkles = {"1", "3", "l", "p", "P", "o", "#", "s0", "s120", "s240",
                                                "w0", "w180", "w240", "w300", "f", "tied"};
    for (int round = 0; round < 3000; ++round) {
        FieldShape shape;
        shape.columns = pick(10, 12);
        shape.startLine = chance(0.3) ? pick(1, 3) : 0;
        shape.mode = chance(0.2) ? 1 : 0;
        shape.tall = chance(0.2);
        const int rows = pick(shape.startLine + 2, 60);
        const int bubbleRows = pick(0, std::min(rows, 8));
        const double sprinkle = chance(0.5) ? 0.0 : 0.08;
        std::vector<std::string> picture;
        std::vector<PlateIdx> tied;
        for (int row = 0; row < rows; ++row) {
            std::string line;
            for (int column = 0; column < shape.columns; ++column) {
                std::string token = ".";
                if (row < bubbleRows && chance(0.8)) {
                    token = std::to_string(pick(1, 5));
                } else if (chance(sprinkle)) {
                    token = sprinkles[static_cast<std::size_t>(pick(0, static_cast<int>(sprinkles.size()) - 1))];
                }
                if (token == "tied") {
                    tied.push_back({column, row});
                    token = ".";
                }
                line += (column == 0 ? "" : " ") + token;
            }
            picture.push_back(line);
        }
        BoardGrid grid = fieldFrom(picture, shape);
        for (const PlateIdx& cell : tied) {
            // An empty cell a rope ties takes no ball.
            BoardCell facts = BoardCell::empty();
            facts.flags &= ~static_cast<std::uint32_t>(BoardCell::Landing);
            grid.setFacts(grid.indexOf(cell), facts);
        }
        if (chance(0.3)) {
            // Rows in use beyond the screen lift the field: long climbs through empty rows.
            grid.usedRows = rows + pick(0, 40);
        }
        AimConditions conditions;
        conditions.origin = {static_cast<float>(pick(60, 660)), 170.0f};
        conditions.tallScreen = shape.tall;
        conditions.blueBall = chance(0.1);
        conditions.landsOnBubble = chance(0.2);
        const engine::Vec2 aim = aimAt(static_cast<float>(pick(-649, 649)) / 10.0f);

        AimResult fast;
        AimResult plain;
        AimTrace::trace(grid, conditions, aim, fast);
        plain_trace::trace(grid, conditions, aim, plain);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", aim " << aim.x << "," << aim.y);
        ASSERT_EQ(fast.landingCell, plain.landingCell);
        ASSERT_EQ(fast.leafCell, plain.leafCell);
        ASSERT_EQ(fast.shotPath, plain.shotPath);
        ASSERT_EQ(fast.leafPath, plain.leafPath);
        ASSERT_EQ(fast.aimEndPoint, plain.aimEndPoint);
        ASSERT_EQ(fast.shotOffBoard, plain.shotOffBoard);
        ASSERT_EQ(fast.ranOut, plain.ranOut);
    }
}

} // namespace
