#pragma once

#include <vector>

#include "board/PlateIdx.h"
#include "engine/base/Geometry.h"

class BoardGrid;

// Where a shot aimed along a vector goes: the ray from the shooter in small steps, off the side
// walls (and the ceiling of the rotating board), off bounce bubbles, along fan winds, through
// pass-through and leaf bubbles, until it touches a bubble or reaches the top line. The shot
// later flies exactly this path and sticks in `landingCell`.
struct AimResult {
    // The cell the shot sticks in; (-1, -1) when none.
    PlateIdx landingCell{-1, -1};
    // The first leaf bubble the ray passed through; (-1, -1) when none.
    PlateIdx leafCell{-1, -1};
    // The shot origin, every bounce point, then the end point.
    std::vector<engine::Vec2> shotPath;
    // The same path cut at the first leaf crossed.
    std::vector<engine::Vec2> leafPath;
    engine::Vec2 aimEndPoint;
    // The ray left the board below its bottom edge.
    bool shotOffBoard = false;
    // The ray ran its whole length without an end.
    bool ranOut = false;
};

// What the trace needs to know besides the field.
struct AimConditions {
    engine::Vec2 origin;
    bool tallScreen = false;
    // The blue ball stops at the first side wall; the blue and bird balls stop at a bounce
    // bubble; the water, fire, magic and green balls land on the bubble they touch.
    bool blueBall = false;
    bool birdBall = false;
    bool landsOnBubble = false;
};

class AimTrace {
public:
    static constexpr int kMaxSteps = 1200;
    static constexpr float kAimLimitDegrees = 65.0f;

    // Degrees from straight up, positive to the right.
    static float aimDegrees(const engine::Vec2& vector);
    // Above the shooter and within 65 degrees of vertical.
    static bool isValidAim(const engine::Vec2& vector);

    // Traces the aim into `result`, whose paths keep their storage: no allocation once a path of
    // that length was traced.
    static void trace(const BoardGrid& grid, const AimConditions& conditions, const engine::Vec2& aim,
                      AimResult& result);
};
