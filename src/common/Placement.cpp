#include "common/Placement.h"

engine::Vec2 rowItemPosition(const engine::Vec2& centre, int index, int count, int spacing)
{
    const int half = spacing / 2;
    int offset = 0;
    switch (count) {
    case 1:
        offset = 0;
        break;
    case 2:
        // Two items sit half a spacing either side of the centre; the general rule would put
        // them a point off for an odd spacing.
        offset = index == 0 ? -half : half;
        break;
    case 3:
        offset = (index - 1) * spacing;
        break;
    default:
        offset = spacing * index + half - spacing * count / 2;
        break;
    }
    return engine::Vec2(centre.x + static_cast<float>(offset), centre.y);
}

namespace {

// The sideways push has the length |d| x sideFactor, so it is d itself turned and scaled: no
// normalising, and a zero-length path simply gets no push.
engine::Vec2 controlPoint(const engine::Vec2& from, const engine::Vec2& to, float sideFactor, float fraction, float side)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return engine::Vec2(from.x + dx * fraction - side * dy * sideFactor, from.y + dy * fraction + side * dx * sideFactor);
}

} // namespace

engine::Vec2 controlPointLeft(const engine::Vec2& from, const engine::Vec2& to, float sideFactor, float fraction)
{
    return controlPoint(from, to, sideFactor, fraction, 1.0f);
}

engine::Vec2 controlPointRight(const engine::Vec2& from, const engine::Vec2& to, float sideFactor, float fraction)
{
    return controlPoint(from, to, sideFactor, fraction, -1.0f);
}

BowedPoints bowedControlPoints(const engine::Vec2& from, const engine::Vec2& to, float sideFactor, float first,
                               float second)
{
    const float side = to.x > from.x ? -1.0f : 1.0f;
    return {controlPoint(from, to, sideFactor, first, side), controlPoint(from, to, sideFactor, second, side)};
}
