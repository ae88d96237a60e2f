// The area effects of special bubbles and special balls on the field's model: which cells each
// marks, with which delays and types, and what chains on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/AreaEffects.h"
#include "board/EffectFieldSupport.h"

namespace {

using board_test::Draws;
using board_test::effectField;
using board_test::columns;
using board_test::FieldShape;
using board_test::Mark;

// Seconds between a bomb and its neighbours; kThird is the gap between the rings of a fire ball.
constexpr float kSixth = 1.0f / 6.0f;
constexpr float kThird = 1.0f / 3.0f;
const engine::Vec2 kLauncher{360.0f, 100.0f};

// One field with everything an effect writes to or draws from. The tests act through effects() and
// then read the marks from grid, the thrown drops, rockets and bee flights from notes, and the
// number of draws from the two counters. Colour draws have a source of their own, so a test can
// tell them from the other draws.
struct Field {
    BoardGrid grid;
    AreaEffects::Notes notes;
    Draws draws;
    Draws colours;

    Field(const std::vector<std::string>& rows, FieldShape shape = {}, std::vector<int> pool = {},
        std::vector<int> colourDraws = {})
        : grid(effectField(rows, shape)), draws(std::move(pool)), colours(std::move(colourDraws))
    {
    }
    AreaEffects effects(bool preview = false)
    {
        // The draws go in by std::ref: a copy would count its own calls and leave the counters
        // here at 0. The result works on this Field's members, so the Field has to outlive it.
        return AreaEffects(grid, notes, std::ref(draws), std::ref(colours), kLauncher, preview);
    }
};

// A row of the table below: a picture, one call on it, and the marks expected afterwards. A Mark
// reads column, row, delay in seconds, type.
struct AreaCase {
    const char* name;
    std::vector<std::string> rows;
    // The width of the even rows; odd rows hold one cell less and stand half a cell to the right.
    int columns;
    std::function<void(AreaEffects&)> act;
    std::vector<Mark> expected;
};

TEST(AreaEffects, EachAreaMarksItsCellsWithItsDelaysAndTypes)
{
    // Water spreads one cell per 7/60 s: from column 2 to column 5 takes 3 x 7/60 = 0.35 s.
    const float w = 7.0f / 60.0f;
    // Time per row for the green ball. A row without a cell in that column still costs its time:
    // from (5, 6) the next mark is (5, 4), after 2 x 11/60 s, since row 5 ends at column 4.
    const float g = 11.0f / 60.0f;
    // Time per cell for an arrow, 0.0625 s. Started at 0.2 s, its third cell is marked at 0.2 + 3
    // x 0.0625 = 0.3875 s.
    const float a = 3.75f / 60.0f;
    // The half-cell shift decides the neighbours: (1, 1) in an odd row touches columns 1 and 2 of
    // the rows above and below, while (2, 2) in an even row touches columns 1 and 2 there. A fire
    // ball therefore marks 1 + 6 + 12 = 19 cells. Where areas overlap the earlier delay stays: (2,
    // 0) touches both bombs and keeps a sixth, not two. The magic ball's distance is taken from
    // column and row numbers without the shift: (3, 0) from (1, 1) is the root of 2 x 2 + 1 x 1,
    // 2.23607.
    const AreaCase cases[] = {
        {"bomb: itself, then its six neighbours a sixth of a second later",
         {"1 1 1 1 1 1", "1 bomb 1 1 1", "1 1 1 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.markBallNeighbours({1, 1}, 0.5f); },
         {{1, 1, 0.5f, 2},
          {0, 1, 0.5f + kSixth, 2},
          {2, 1, 0.5f + kSixth, 2},
          {1, 0, 0.5f + kSixth, 2},
          {2, 0, 0.5f + kSixth, 2},
          {1, 2, 0.5f + kSixth, 2},
          {2, 2, 0.5f + kSixth, 2}}},
        {"a bomb beside a bomb goes off with it, a sixth later again",
         {"1 1 1 1 1 1", "1 bomb bomb 1 1", "1 1 1 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.markBallNeighbours({1, 1}, 0.0f); },
         {{1, 1, 0.0f, 2},
          {0, 1, kSixth, 2},
          {2, 1, kSixth, 2},
          {1, 0, kSixth, 2},
          {2, 0, kSixth, 2},
          {1, 2, kSixth, 2},
          {2, 2, kSixth, 2},
          {3, 1, 2 * kSixth, 2},
          {3, 0, 2 * kSixth, 2},
          {3, 2, 2 * kSixth, 2}}},
        {"fire ball: itself and two rings, a third of a second apart",
         {"1 1 1 1 1 1", "1 1 1 1 1", "1 1 fire 1 1 1", "1 1 1 1 1", "1 1 1 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.markFireBallArea({2, 2}, 0.0f); },
         {{2, 2, 0.0f, 2},       {1, 2, kThird, 2},      {3, 2, kThird, 2},      {1, 1, kThird, 2},
          {2, 1, kThird, 2},     {1, 3, kThird, 2},      {2, 3, kThird, 2},      {1, 0, 2 * kThird, 2},
          {2, 0, 2 * kThird, 2}, {3, 0, 2 * kThird, 2},  {0, 1, 2 * kThird, 2},  {3, 1, 2 * kThird, 2},
          {0, 2, 2 * kThird, 2}, {4, 2, 2 * kThird, 2},  {0, 3, 2 * kThird, 2},  {3, 3, 2 * kThird, 2},
          {1, 4, 2 * kThird, 2}, {2, 4, 2 * kThird, 2},  {3, 4, 2 * kThird, 2}}},
        {"water ball: its whole row, outwards 7/60 s a cell",
         {"1 1 water 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.markWaterBallArea({2, 0}, 0.0f); },
         {{0, 0, 2 * w, 5}, {1, 0, w, 5}, {2, 0, 0.0f, 5}, {3, 0, w, 5}, {4, 0, 2 * w, 5}, {5, 0, 3 * w, 5}}},
        {"green ball: its column upwards, passing over the odd rows' missing last cell",
         {"1 1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1 green"},
         6,
         [](AreaEffects& fx) { fx.markGreenBallColumn({5, 6}, 0.0f); },
         {{5, 6, 0.0f, 6}, {5, 4, 2 * g, 6}, {5, 2, 4 * g, 6}, {5, 0, 6 * g, 6}}},
        {"arrow to the upper right: every cell on its way to the field's edge",
         {"1 1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1", "1 arrow30 1 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.markArrowLine({1, 4}, 0.0f); },
         {{1, 4, 0.0f, 2}, {1, 3, a, 2}, {2, 2, 2 * a, 2}, {2, 1, 3 * a, 2}, {3, 0, 4 * a, 2}}},
        {"arrow to the left stops at the row's start",
         {"1 1 1 arrow-90 1 1"},
         6,
         [](AreaEffects& fx) { fx.markArrowLine({3, 0}, 0.2f); },
         {{3, 0, 0.2f, 2}, {2, 0, 0.2f + a, 2}, {1, 0, 0.2f + 2 * a, 2}, {0, 0, 0.2f + 3 * a, 2}}},
        {"glass: the connected glass cells and nothing else",
         {"glass glass 1 glass 1 1", "1 glass 1 1 1", "1 1 1 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.markGlassCluster({0, 0}, 3); },
         {{0, 0, 3.0f, 0}, {1, 0, 3.0f, 0}, {1, 1, 3.0f, 0}}},
        {"magic ball without a colour marks only its own cell",
         {"1 1 1 1 1 1", "1 . 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.markMagicBallColor({1, 1}, 0); },
         {{1, 1, 0.0f, 1}}},
        {"magic ball: every cell of its colour, delayed by its distance",
         {"3 1 1 3 1 1", "1 . 1 1 3"},
         6,
         [](AreaEffects& fx) { fx.markMagicBallColor({1, 1}, 3); },
         {{1, 1, 0.0f, 1}, {0, 0, 1.41421f, 0}, {3, 0, 2.23607f, 0}, {4, 1, 3.0f, 0}}},
        {"a cauldron pours down its column and stops at the first bubbles it reaches",
         {"1 cauldron 1 1 1 1", ". . 1 1 1", "1 1 1 1 1 1"},
         6,
         [](AreaEffects& fx) { fx.pourCauldrons(); },
         {{1, 2, 2 * 7.0f / 60.0f, 12}}},
    };
    for (const AreaCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new field for each case, so no marks or notes carry over from the one before.
        Field run(test.rows, columns(test.columns));
        // Needs a name: act takes a plain reference, which cannot bind to the temporary that
        // effects() returns.
        AreaEffects fx = run.effects();
        test.act(fx);
        std::string why;
        EXPECT_TRUE(board_test::sameMarks(run.grid, test.expected, why)) << why;
    }
}

TEST(AreaEffects, TheWaterBallTellsEachRowCellWhichWayTheWaterGoes)
{
    Field run({"1 1 water 1 1 1"}, columns(6));
    run.effects().markWaterBallArea({2, 0}, 0.0f);
    // The tag holds the direction as an angle, -90 for cells left of the ball and 90 for those
    // right of it.
    EXPECT_EQ(run.grid.at(PlateIdx{0, 0}).tag, -90);
    EXPECT_EQ(run.grid.at(PlateIdx{5, 0}).tag, 90);
}

TEST(AreaEffects, TheBirdBallTakesEveryVisibleCellLaterTheFurtherItLiesFromTheMiddle)
{
    // No shape is given, so the field has the default 11 columns. The bomb in the corner checks
    // that a chained effect does not overwrite the bird's marks.
    Field run({"1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1", "bomb 1 1 1 1 1 1 1 1 1 1"});
    run.effects().markBirdBallRows();
    struct Expect {
        PlateIdx cell;
        float delay;
    };
    // 11 columns: the middle column stands at x = 360, each column 65.09 px (a quarter second) on.
    const Expect expected[] = {{{5, 0}, 1.8f}, {{0, 0}, 3.05f}, {{10, 2}, 3.05f}, {{4, 1}, 1.925f}};
    for (const Expect& e : expected) {
        EXPECT_NEAR(run.grid.at(e.cell).markDelay, e.delay, 1e-3f) << e.cell.column << "," << e.cell.row;
        EXPECT_EQ(run.grid.at(e.cell).markType, 8);
    }
    // The bomb it reached goes off with its own delay: its neighbours were already taken by the bird.
    EXPECT_NEAR(run.grid.at(PlateIdx{0, 2}).markDelay, 3.05f, 1e-3f);
}

TEST(AreaEffects, TheBottlePopsEveryVisibleBubbleOfItsColourAndThrowsAtThem)
{
    Field run({"3 1 3 1 bottle3 1", "1 1 3 1 1", "1 1 1 1 1 3"}, columns(6), {7, 23, 41});
    run.effects().markBottleBubbles({4, 0}, 0.5f);
    std::string why;
    // The bottle's own start delay plus the time until its drops arrive; all targets share it,
    // however far away they are.
    const float reach = 0.5f + 1.1666666f;
    EXPECT_TRUE(board_test::sameMarks(run.grid,
                                      {{4, 0, 0.5f, 2}, {0, 0, reach, 2}, {2, 0, reach, 2}, {2, 1, reach, 2}, {5, 2, reach, 2}},
                                      why))
        << why;
    ASSERT_EQ(run.notes.throws.size(), 1u);
    // Four, although five cells are marked: the bottle is not a target of its own throw.
    EXPECT_EQ(run.notes.throws[0].targets.size(), 4u);
    // Each target's tag is a draw of 0..19 for its drop's flight.
    EXPECT_EQ(run.grid.at(PlateIdx{5, 2}).tag, 7);
    // The second draw, 23, brought into 0..19: 23 - 20 = 3. The first draw went to (5, 2), so the
    // order in which targets are visited matters to these two checks.
    EXPECT_EQ(run.grid.at(PlateIdx{2, 1}).tag, 3);
}

TEST(AreaEffects, ABottleWithoutAColourTakesARandomOneAndThePreviewDrawsNothing)
{
    Field run({"2 1 2 1 bottle0 1"}, columns(6), {}, {2});
    // The preview must not use up a colour: a draw here would change which one the real shot gets.
    run.effects(true).markBottleBubbles({4, 0}, 0.0f);
    EXPECT_EQ(run.colours.count, 0);
    // A delay of -1 means that the cell carries no mark.
    EXPECT_EQ(run.grid.at(PlateIdx{0, 0}).markDelay, -1.0f);
    // Both calls work on the same field, so the first call's marks have to go before the second is
    // judged.
    run.grid.clearMarks();
    run.effects().markBottleBubbles({4, 0}, 0.0f);
    EXPECT_EQ(run.colours.count, 1);
    ASSERT_EQ(run.notes.bottleColours.size(), 1u);
    // The single colour prepared above is still there for the real call, and the note hands it on
    // together with the bottle.
    EXPECT_EQ(run.notes.bottleColours[0].second, 2);
    EXPECT_GE(run.grid.at(PlateIdx{0, 0}).markDelay, 0.0f);
    EXPECT_GE(run.grid.at(PlateIdx{2, 0}).markDelay, 0.0f);
}

TEST(AreaEffects, ARocketPassesEmptyCellsAndLeavesAndBurstsWhereItStops)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PlateIdx rocket;
        int steps;
        PlateIdx end;
        std::vector<Mark> marks;
    };
    // Flight time per cell. The burst follows 10/60 s after the rocket stops: three cells take
    // 15/60 s, so the second case bursts at 25/60 s, and the first, which never moves, at 10/60 s.
    // The empty cell it crosses gets no mark but still counts as a step.
    const float step = 5.0f / 60.0f;
    const Case cases[] = {
        {"leaves the field at once: stays, bursts around itself after 10/60 s",
         {"1 1 1 1 1 rocket0", "1 1 1 1 1"},
         {5, 0},
         0,
         {5, 0},
         {{5, 0, 0.0f, 2}, {4, 0, 10.0f / 60.0f, 2}, {4, 1, 10.0f / 60.0f, 2}}},
        {"marks and passes pass-through and leaf cells, stops before a bubble",
         {"rocket0 . p l 1 1", "# # # # #"},
         {0, 0},
         3,
         {3, 0},
         {{0, 0, 0.0f, 2},
          {2, 0, 2 * step, 2},
          {3, 0, 3 * step, 2},
          {4, 0, 25.0f / 60.0f, 2},
          {2, 1, 25.0f / 60.0f, 2},
          {3, 1, 25.0f / 60.0f, 2}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Field run(test.rows, columns(6));
        run.effects().markRocketLine(test.rocket, 0.0f);
        ASSERT_EQ(run.notes.rockets.size(), 1u);
        EXPECT_EQ(run.grid.cellOf(run.notes.rockets[0].endCell), test.end);
        // A rocket that cannot move still gets a flight of 1/60 s, not of 0.
        EXPECT_NEAR(run.notes.rockets[0].seconds, test.steps == 0 ? 1.0f / 60.0f : test.steps * step, 1e-4f);
        std::string why;
        EXPECT_TRUE(board_test::sameMarks(run.grid, test.marks, why)) << why;
    }
}

TEST(AreaEffects, ARocketFliesNineteenCellsAtMostEvenWhenTheFieldGoesOn)
{
    FieldShape shape;
    // Enough rows for the flight to end by its own limit and not at the field's edge.
    shape.emptyRowsBelow = 25;
    Field run({"rocket60 1 1 1 1 1 1 1 1 1 1"}, shape);
    run.grid.usedRows = run.grid.rowCount;
    run.effects().markRocketLine({0, 0}, 0.0f);
    ASSERT_EQ(run.notes.rockets.size(), 1u);
    // Each step goes one row down and half a column to the right: 19 steps make 9.5 columns, which
    // is column 9 of an odd row. The next cell down that line would still be on the field, so only
    // the limit of 19 can end the flight here.
    EXPECT_EQ(run.grid.cellOf(run.notes.rockets[0].endCell), (PlateIdx{9, 19}));
    EXPECT_NEAR(run.notes.rockets[0].seconds, 19 * 5.0f / 60.0f, 1e-4f);
}

TEST(AreaEffects, AStrongVolcanoMarksFiveRingsAboveItAndLeavesPlainBubbles)
{
    Field run({"# # # # # # # # # # #", "# # # # # # # # # #", "# # # # # 1 # # # # #", "# # # # # # # # # #",
             "# # # # # # # # # # #", "# # # # # # # # # #", "# # # # # V # # # # #"});
    run.effects().markVolcanoNeighbours({5, 6}, 0);
    // One counter per row of the picture, seven in all.
    std::vector<int> perRow(7, 0);
    for (const Mark& mark : board_test::marksOf(run.grid)) {
        // Leaves out the volcano's own row, so the last count stays 0. Above it each ring is one
        // row: row 5 is marked at 0.3 s, row 1 at 1.5 s.
        if (mark.row < 6) {
            ++perRow[static_cast<std::size_t>(mark.row)];
            EXPECT_NEAR(mark.delay, 0.3f * static_cast<float>(6 - mark.row), 1e-4f);
        }
    }
    // Rings of 2, 3, 4, 5 and 6 cells; the plain bubble in the third ring stays.
    EXPECT_EQ(perRow, (std::vector<int>{0, 6, 5 - 1, 4, 3, 2, 0}));
    EXPECT_EQ(run.grid.at(PlateIdx{5, 2}).markDelay, -1.0f);
}

TEST(AreaEffects, AMatchSetsOffAVolcanoBesideItWithATenthOfTheDelayRoundedDown)
{
    Field run({"# # # # # #", "# # # # #", "1 1 v # # #"}, columns(6));
    // The matched bubble is marked by hand, since its delay is what the volcano's start is worked
    // out from.
    run.grid.mark(run.grid.indexOf({1, 2}), 5.0f, 1);
    run.effects().triggerVolcanoesAround({1, 2});
    // 5 x 0.1 + 0.1 = 0.6, taken as a whole number: 0. Its three rings follow 0.3 s apart.
    EXPECT_EQ(run.grid.at(PlateIdx{2, 2}).markDelay, 0.0f);
    // Measured from the truncated start: 0 + 0.3. Had the 0.6 been kept, this ring would come at
    // 0.9 s.
    EXPECT_NEAR(run.grid.at(PlateIdx{1, 1}).markDelay, 0.3f, 1e-4f);
}

TEST(AreaEffects, VolcanoesThatSetEachOtherOffStopWithinTheField)
{
    std::vector<std::string> rows(30, "V V V V V V V V V V V");
    Field run(rows);
    // Starts at the bottom so that the chain can climb through the whole field. The main point is
    // that the call returns at all, though each volcano can set off others; which cells it marks
    // is left open.
    run.effects().markVolcanoNeighbours({5, 29}, 0);
    EXPECT_FALSE(board_test::marksOf(run.grid).empty());
}

TEST(AreaEffects, TheRemoveThreeWalkTakesThreeBubblesNeverTheCentreOrAnEmptyCell)
{
    // From the landing cell (1,1) the draws pick neighbour 0 (empty: tried on), then 1 (a bubble);
    // from there neighbour 0 is the centre (tried on), 1 a bubble; then neighbour 3.
    Field run({". 1 1 1 1 1", ". . 1 1 1", "1 1 1 1 1 1"}, columns(6), {0, 1, 0, 1, 3});
    // Five draws for three bubbles: a rejected cell costs a draw but does not count as a step.
    run.effects().markRemoveThree({1, 1}, 0.0f);
    const std::vector<Mark> marks = board_test::marksOf(run.grid);
    // The landing cell and the three bubbles of the walk.
    ASSERT_EQ(marks.size(), 4u);
    int walk = 0;
    for (const Mark& mark : marks) {
        EXPECT_EQ(mark.type, 13);
        // The landing cell is marked as well but is empty, so it would fail the check on kind
        // below.
        if (mark.column == 1 && mark.row == 1) {
            continue;
        }
        ++walk;
        EXPECT_NE(run.grid.at(PlateIdx{mark.column, mark.row}).kind, BubbleEmpty);
    }
    EXPECT_EQ(walk, 3);
}

TEST(AreaEffects, TheRemoveThreeWalkEndsAmongEmptyCellsAndBesideNoCellAtAll)
{
    Field alone({". . . . . .", ". . . . ."}, columns(6));
    alone.effects().markRemoveThree({2, 0}, 0.0f);
    EXPECT_EQ(board_test::marksOf(alone.grid).size(), 1u);
    // Every neighbour is empty, so each draw is rejected and the walk gives up after 300 of them.
    // The number is exact: another limit on the tries has to change it here too.
    EXPECT_EQ(alone.draws.count, 300);
    // A field of one column: its only cell has no neighbour, and nothing is drawn for it.
    Field narrow({"."}, columns(1));
    narrow.effects().markRemoveThree({0, 0}, 0.0f);
    EXPECT_EQ(narrow.draws.count, 0);
    EXPECT_EQ(board_test::marksOf(narrow.grid).size(), 1u);
}

TEST(AreaEffects, TheBeeFliesToTheNearestSoughtCellAndItsTrailFollows)
{
    Field run({"1 1 beeR3 beeT3 beeR3 1", "1 1 1 1 beeR3", "bee 1 1 1 1 1"}, columns(6));
    run.effects().markBeeTarget({0, 2}, 0.0f);
    // When the bee arrives at its target, 1.57778 s after it is set off; the trail's delays count
    // from there.
    const float target = 0.77778f + 0.5f + 0.3f;
    std::string why;
    // The flight goes to the beeT3 cell although the beeR3 at (2, 0) lies closer to the bee. The
    // trail then spreads from the target through linked beeR3 cells, 0.06 s a step: (4, 1) does
    // not touch (3, 0) and is reached through (4, 0), hence 0.12.
    EXPECT_TRUE(board_test::sameMarks(run.grid,
                                      {{0, 2, 0.0f, 2},
                                       {3, 0, target, 2},
                                       {2, 0, target + 0.06f, 2},
                                       {4, 0, target + 0.06f, 2},
                                       {4, 1, target + 0.12f, 2}},
                                      why))
        << why;
    ASSERT_EQ(run.notes.beeTargets.size(), 1u);
    EXPECT_EQ(run.grid.cellOf(run.notes.beeTargets[0].second), (PlateIdx{3, 0}));
    EXPECT_EQ(run.notes.beeTrails.size(), 1u);
}

TEST(AreaEffects, TheBroomSweepsFromTheLeftEdgeToTheRightNeverOntoAnEmptyCell)
{
    // The gaps force the path up and down: it starts at the bottom left, climbs to row 0 by column
    // 1, and comes down again to end at the bottom right.
    Field run({"1 1 1 P broom", "1 . 1 1", "1 . . . 1"}, columns(5));
    run.effects().markBroomBubbles({4, 0}, 0.0f);
    std::string why;
    // The second cell follows 0.02 s after the first, each later one 0.06 s after the one before.
    // The sweep takes a path, not everything: the bubble at (0, 0) and the P at (3, 0) stay
    // unmarked.
    EXPECT_TRUE(board_test::sameMarks(run.grid,
                                      {{4, 0, 0.0f, 2},
                                       {0, 2, 1.2f, 14},
                                       {0, 1, 1.22f, 14},
                                       {1, 0, 1.28f, 14},
                                       {2, 0, 1.34f, 14},
                                       {2, 1, 1.40f, 14},
                                       {3, 1, 1.46f, 14},
                                       {4, 2, 1.52f, 14}},
                                      why))
        << why;
}

TEST(AreaEffects, TheCannonLineTakesAtMostTwoCellsARowAndNothingAboveTheScreen)
{
    std::vector<std::string> rows;
    for (int row = 0; row < 30; ++row) {
        // Rows alternate between 11 and 10 cells, as the odd rows need.
        rows.push_back(row % 2 == 0 ? "1 1 1 1 1 1 1 1 1 1 1" : "1 1 1 1 1 1 1 1 1 1");
    }
    Field run(rows);
    const int count = run.effects().markCannonLine(12.0f);
    std::vector<int> perRow(30, 0);
    for (const Mark& mark : board_test::marksOf(run.grid)) {
        EXPECT_EQ(mark.type, 1);
        ++perRow[static_cast<std::size_t>(mark.row)];
    }
    int total = 0;
    for (int row = 0; row < 30; ++row) {
        total += perRow[static_cast<std::size_t>(row)];
        EXPECT_LE(perRow[static_cast<std::size_t>(row)], 2) << row;
        // All cells of a row share their height, so column 0 speaks for the whole row.
        if (run.grid.cellPosition({0, row}).y > 1280.0f) {
            EXPECT_EQ(perRow[static_cast<std::size_t>(row)], 0) << row;
        }
    }
    // The returned count has to agree with the marks read back from the grid.
    EXPECT_EQ(count, total);
    // Without this, a line that marked nothing would pass every check above.
    EXPECT_GT(total, 0);
}

TEST(AreaEffects, FireworksPickThreeCellsAndStopWhenOnlyCellsWithEffectsAreLeft)
{
    Field run({"1 1 1 1 1 1", "1 1 fireworks 1 1", "1 1 1 1 1 1"}, columns(6), {0, 0, 1, 3, 2, 5});
    run.effects().markFireworksTargets({2, 1}, 0.5f);
    ASSERT_EQ(run.notes.throws.size(), 1u);
    EXPECT_EQ(run.notes.throws[0].targets.size(), 3u);
    for (int target : run.notes.throws[0].targets) {
        // Start 0.5 s plus 1.2 s, the same for all three targets.
        EXPECT_NEAR(run.grid.at(target).markDelay, 1.7f, 1e-4f);
    }
    // Every cell a pick can find would set off its own effect: the picking gives up.
    Field bombs({"bomb bomb bomb", "bomb bomb"}, columns(3));
    bombs.effects().markFireworksTargets({0, 0}, 0.0f);
    EXPECT_TRUE(board_test::marksOf(bombs.grid).empty());
    EXPECT_LT(bombs.draws.count, 1000);
}

TEST(AreaEffects, ARainbowPopsItsNeighboursAndTheGroupsOfTheirColours)
{
    Field run({"2 2 1 1 1 1", "3 1 1 1 1", "3 . 1 1 1 1"}, columns(6));
    run.grid.setFacts(run.grid.indexOf({1, 2}), BoardCell::empty());
    run.effects().markRainbowBallArea({1, 2}, 0.0f);
    // Ring one (0.06 s): its neighbours; the 3 above its left neighbour follows at 0.12 s; the
    // 1s far off are not the colour of any neighbour's group.
    EXPECT_NEAR(run.grid.at(PlateIdx{0, 2}).markDelay, 0.06f, 1e-4f);
    EXPECT_NEAR(run.grid.at(PlateIdx{1, 1}).markDelay, 0.06f, 1e-4f);
    EXPECT_NEAR(run.grid.at(PlateIdx{0, 1}).markDelay, 0.06f, 1e-4f);
    EXPECT_EQ(run.grid.at(PlateIdx{1, 2}).markType, 7);
    // (2, 1) does not touch the centre but has the colour of (1, 1), which does, so it comes one
    // ring later: 2 x 0.06 s.
    EXPECT_NEAR(run.grid.at(PlateIdx{2, 1}).markDelay, 0.12f, 1e-4f);
    // Touches the marked (0, 1), yet its colour, 2, is not that of any neighbour of the centre, so
    // no group reaches it.
    EXPECT_EQ(run.grid.at(PlateIdx{0, 0}).markDelay, -1.0f);
}

} // namespace
