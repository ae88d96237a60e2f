/*
 * Checks plain geometry: items spread evenly about a centre, and control points set off to the
 * left or right of a path.
 */
#include "common/Placement.h"

#include <gtest/gtest.h>

namespace {

TEST(RowItemPosition, CentresTheRowOnThePoint)
{
    // With 2 items at spacing 101 each lies half a spacing, 50.5, from the centre. The fraction is
    // dropped on both sides, giving 310 and 410, so the row stays centred.
    const struct {
        int count;
        int spacing;
        std::vector<float> xs;
    } cases[] = {
        {1, 100, {360}},
        {2, 100, {310, 410}},
        {2, 101, {310, 410}},
        {3, 100, {260, 360, 460}},
        {4, 100, {210, 310, 410, 510}},
        {5, 100, {160, 260, 360, 460, 560}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const engine::Vec2 p = rowItemPosition(engine::Vec2(360, 640), i, c.count, c.spacing);
            EXPECT_FLOAT_EQ(p.x, c.xs[i]) << "count " << c.count << " spacing " << c.spacing << " index " << i;
            EXPECT_FLOAT_EQ(p.y, 640);
        }
    }
}

TEST(ControlPoints, BendToEitherSideOfTheWay)
{
    // From (0, 0) to (100, 0): halfway is (50, 0); the left of the way is +y, the right -y.
    const engine::Vec2 from(0, 0);
    const engine::Vec2 to(100, 0);
    const engine::Vec2 left = controlPointLeft(from, to, 0.3f, 0.5f);
    const engine::Vec2 right = controlPointRight(from, to, 0.3f, 0.5f);
    EXPECT_FLOAT_EQ(left.x, 50);
    EXPECT_FLOAT_EQ(left.y, 30);
    EXPECT_FLOAT_EQ(right.x, 50);
    EXPECT_FLOAT_EQ(right.y, -30);

    // Going up, the left is -x.
    const engine::Vec2 up = controlPointLeft(engine::Vec2(10, 10), engine::Vec2(10, 210), 0.5f, 0.25f);
    // The way is 200 long: 0.5 of it to the side gives 10 - 100 = -90, and 0.25 along it gives 10
    // + 50 = 60.
    EXPECT_FLOAT_EQ(up.x, -90);
    EXPECT_FLOAT_EQ(up.y, 60);

    // A way of no length has no direction; the point itself comes back.
    const engine::Vec2 still = controlPointRight(engine::Vec2(5, 5), engine::Vec2(5, 5), 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(still.x, 5);
    EXPECT_FLOAT_EQ(still.y, 5);
}

} // namespace
