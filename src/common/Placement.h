#pragma once

#include "engine/base/Geometry.h"

// Where items of a centred row go, and the control points that bend the fly paths of rewards.

// The position of item `index` of `count` laid in a row centred on `centre`, `spacing` apart;
// y is the centre's. The offsets are whole points (integer arithmetic), as the layouts expect.
engine::Vec2 rowItemPosition(const engine::Vec2& centre, int index, int count, int spacing);

// A point `fraction` of the way from `from` to `to`, pushed sideways by |to - from| x sideFactor:
// to the left of the direction of travel (turned +90 degrees), or to its right.
engine::Vec2 controlPointLeft(const engine::Vec2& from, const engine::Vec2& to, float sideFactor, float fraction);
engine::Vec2 controlPointRight(const engine::Vec2& from, const engine::Vec2& to, float sideFactor, float fraction);

// The two control points of a flight that bows toward the side its target lies on: to the right
// when `to` lies right of `from`, else to the left; at `first` and `second` of the way.
struct BowedPoints {
    engine::Vec2 first;
    engine::Vec2 second;
};
BowedPoints bowedControlPoints(const engine::Vec2& from, const engine::Vec2& to, float sideFactor, float first,
                               float second);
