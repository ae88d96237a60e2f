#include "events/dice/AsiaJourneyPath.h"

#include <gtest/gtest.h>

namespace {

// A path with a building on `building` (0 for none), chests on `chests` and the landmark at the end.
AsiaJourneyPath pathWith(int building, std::initializer_list<int> chests = {})
{
    AsiaJourneyPath path;
    path.setKind(AsiaJourneyPath::kLastCell, AsiaJourneyPath::kLandmark);
    if (building > 0) {
        path.setKind(building, 5);
    }
    for (int chest : chests) {
        path.setKind(chest, AsiaJourneyPath::kChest);
    }
    return path;
}

TEST(AsiaJourneyPath, MovesStopOnBuildingsAndCompressLongRuns)
{
    struct Case {
        int building;
        int position;
        int steps;
        int cells;
        int hops;
        int slides;
        float slideSeconds;
    };
    const Case cases[] = {
        {13, 10, 20, 3, 3, 0, 0.0f},        // cut at a building three ahead
        {0, 10, 6, 6, 2, 4, 0.3f},          // two hops, then short slides
        {0, 10, 20, 20, 2, 18, 2.0f / 18},  // long slides share two seconds
        {0, 10, 7, 7, 2, 5, 2.0f / 5},      // five slides already share them
        {0, 10, 4, 4, 4, 0, 0.0f},
        {15, 14, 5, 1, 1, 0, 0.0f},         // the cell before a building
        {0, 370, 10, 5, 2, 3, 0.3f},        // the landmark ends every move
        {0, 375, 6, 0, 0, 0, 0.0f},
        {0, 10, 0, 0, 0, 0, 0.0f},
        {0, -40, 2, 2, 2, 0, 0.0f},         // a damaged place moves from the start
        {0, 9000, 2, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        const AsiaJourneyPath::MovePlan plan = pathWith(c.building, {12}).plan(c.position, c.steps);
        EXPECT_EQ(plan.cells, c.cells) << c.position << "+" << c.steps;
        EXPECT_EQ(plan.hops, c.hops) << c.position << "+" << c.steps;
        EXPECT_EQ(plan.slides, c.slides) << c.position << "+" << c.steps;
        EXPECT_FLOAT_EQ(plan.slideSeconds, c.slideSeconds) << c.position << "+" << c.steps;
    }
}

TEST(AsiaJourneyPath, BalloonsCarryToTheFarthestPlainCellClearOfBuildings)
{
    struct Case {
        int building;
        std::initializer_list<int> chests;
        int position;
        int steps;
    };
    const Case cases[] = {
        {0, {}, 100, 30},
        {110, {}, 100, 0},        // a building ten ahead
        {129, {}, 100, 0},        // the last of the thirty places checked
        {130, {}, 100, 29},       // clear of it, but never onto it
        {100, {}, 100, 0},        // the token's own cell
        {0, {130}, 100, 29},      // the farthest plain cell
        {0, {}, 314, 30},
        {0, {}, 315, 0},
        {0, {}, 320, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pathWith(c.building, c.chests).balloonSteps(c.position), c.steps) << c.building << " " << c.position;
    }
    // No plain cell at all within reach: the balloon still goes its thirty.
    AsiaJourneyPath chests;
    for (int place = 200; place <= 230; ++place) {
        chests.setKind(place, AsiaJourneyPath::kCoins);
    }
    EXPECT_EQ(chests.balloonSteps(200), 30);
}

} // namespace
