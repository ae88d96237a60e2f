#include "board/ShotReach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "board/BoardGrid.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kWallInset = 15.0f;
// The rays fan from -65 to 65 degrees in steps of 0.2 degrees: 650 rays.
constexpr int kRayCount = 650;
constexpr float kFirstRay = -65.0f;
constexpr float kRayStep = 0.2f;
constexpr int kReachSteps = 300;
constexpr float kReachStep = 10.0f;
constexpr int kHitSteps = 100;
constexpr float kHitStep = 20.0f;
constexpr float kScreenTop = 1280.0f;
constexpr float kScreenTopTall = 1440.0f;
constexpr int kEnoughCells = 6;
constexpr float kNoWidestStep = 1.0e30f;
// Keeps float rounding at a row's edge on the side of looking.
constexpr float kClearMargin = 1.0f;

// The horizontal run of a ray per unit of height, one a ray of the fan (the same numbers every
// time, so they are worked out once).
float raySlope(int ray)
{
    static const std::array<float, kRayCount> slopes = [] {
        std::array<float, kRayCount> table{};
        for (int i = 0; i < kRayCount; ++i) {
            const float degrees = kFirstRay + kRayStep * static_cast<float>(i);
            table[static_cast<std::size_t>(i)] = std::tan((degrees - 90.0f) / 360.0f * 2.0f * kPi);
        }
        return table;
    }();
    return slopes[static_cast<std::size_t>(ray)];
}

// Where a ray of the fan first stands on a point that is neither at a side wall nor below
// `clearBelow`: the step it is at, its offset from the origin with that step made, and which way
// it runs. `step` is the step count when it never gets there.
struct RayEntry {
    float x = 0.0f;
    float y = 0.0f;
    int step = 0;
    int turned = 0;
};

struct RayStrides {
    // [0] running as fanned, [1] turned by a wall. A step is halved while it runs right too far
    // (the sign counts), so it changes at a wall.
    float x[2];
    float y[2];
};

RayStrides strideOf(int ray, float stepLength, float widestStep)
{
    RayStrides strides{};
    const float slope = raySlope(ray);
    for (int turned = 0; turned < 2; ++turned) {
        float dx = stepLength / slope * (turned == 0 ? 1.0f : -1.0f);
        float dy = stepLength;
        for (int halvings = 0; dx > widestStep && halvings < 64; ++halvings) {
            dx /= 2.0f;
            dy /= 2.0f;
        }
        strides.x[turned] = dx;
        strides.y[turned] = dy;
    }
    return strides;
}

// The rays' way up to their entries has no effect but their offsets, so four rays go side by
// side there, one lane each: every lane makes the very additions and comparisons of its ray
// alone, in the same order (a lane that has arrived keeps its numbers).
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

Lanes select(const LaneMask& mask, const Lanes& ifSet, const Lanes& otherwise)
{
    return reinterpret_cast<Lanes>((reinterpret_cast<const LaneMask&>(ifSet) & mask) |
                                   (reinterpret_cast<const LaneMask&>(otherwise) & ~mask));
}

bool anyLane(const LaneMask& mask)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

void findEntries(const engine::Vec2& origin, float width, float stepLength, int steps, float widestStep,
                 float clearBelow, std::array<RayEntry, kRayCount>& entries,
                 std::array<RayStrides, kRayCount>& strides)
{
    const Lanes originX = Lanes{} + origin.x;
    const Lanes originY = Lanes{} + origin.y;
    const Lanes rightWall = Lanes{} + (width - kWallInset);
    const Lanes leftWall = Lanes{} + kWallInset;
    const Lanes floor = Lanes{} + clearBelow;
    // Two groups of lanes at a time keep the processor busy while each waits for its additions.
    constexpr int kGroups = 2;
    constexpr int kBatch = kGroups * kLanes;
    for (int first = 0; first < kRayCount; first += kBatch) {
        const int rays = std::min(kBatch, kRayCount - first);
        Lanes strideX[kGroups][2] = {};
        Lanes strideY[kGroups][2] = {};
        LaneMask running[kGroups] = {};
        for (int ray = 0; ray < rays; ++ray) {
            RayStrides& stride = strides[static_cast<std::size_t>(first + ray)];
            stride = strideOf(first + ray, stepLength, widestStep);
            for (int turned = 0; turned < 2; ++turned) {
                strideX[ray / kLanes][turned][ray % kLanes] = stride.x[turned];
                strideY[ray / kLanes][turned][ray % kLanes] = stride.y[turned];
            }
            entries[static_cast<std::size_t>(first + ray)].step = steps;
            running[ray / kLanes][ray % kLanes] = -1;
        }
        Lanes x[kGroups] = {};
        Lanes y[kGroups] = {};
        LaneMask turned[kGroups] = {};
        int left = rays;
        for (int step = 0; step < steps && left > 0; ++step) {
            for (int group = 0; group < kGroups; ++group) {
                const LaneMask& on = running[group];
                x[group] = select(on, x[group] + select(turned[group], strideX[group][1], strideX[group][0]), x[group]);
                y[group] = select(on, y[group] + select(turned[group], strideY[group][1], strideY[group][0]), y[group]);
                const Lanes pointX = originX + x[group];
                const LaneMask wall = (pointX >= rightWall) | (pointX <= leftWall);
                turned[group] ^= wall & on;
                const LaneMask arrived = on & ~wall & (originY + y[group] >= floor);
                if (!anyLane(arrived)) {
                    continue;
                }
                for (int lane = 0; lane < kLanes; ++lane) {
                    if (arrived[lane] != 0) {
                        entries[static_cast<std::size_t>(first + group * kLanes + lane)] = {
                            x[group][lane], y[group][lane], step, turned[group][lane] != 0 ? 1 : 0};
                        --left;
                    }
                }
                running[group] &= ~arrived;
            }
        }
    }
}

// Fans the rays from the origin and calls `visit` (cell, point) for each step that lands in a
// valid cell below `top`, until it answers false. A step at a side wall turns the ray and is
// skipped; a step wider than `widestStep` is halved with its height. Steps below `clearBelow`
// cross nothing the caller looks at: they only move the ray on.
template <typename Visit>
void walkRays(const BoardGrid& grid, const engine::Vec2& origin, float stepLength, int steps, float widestStep,
              float top, float clearBelow, Visit visit)
{
    const BoardGrid::Locator locator(grid);
    const float width = grid.visibleSize.width;
    static thread_local std::array<RayEntry, kRayCount> entries;
    static thread_local std::array<RayStrides, kRayCount> strides;
    findEntries(origin, width, stepLength, steps, widestStep, clearBelow, entries, strides);
    for (int ray = 0; ray < kRayCount; ++ray) {
        const RayEntry& entry = entries[static_cast<std::size_t>(ray)];
        const RayStrides& stride = strides[static_cast<std::size_t>(ray)];
        engine::Vec2 offset{entry.x, entry.y};
        int turned = entry.turned;
        for (int step = entry.step; step < steps; ++step) {
            if (step != entry.step) {
                offset.x += stride.x[turned];
                offset.y += stride.y[turned];
            }
            const engine::Vec2 point = origin + offset;
            if (step != entry.step) {
                if (point.x >= width - kWallInset || point.x <= kWallInset) {
                    turned = 1 - turned;
                    continue;
                }
                if (point.y < clearBelow) {
                    continue;
                }
            }
            const PlateIdx cell = locator.cellAt(point);
            if (!grid.isValidCell(cell)) {
                continue;
            }
            if (point.y >= top || !visit(cell, point)) {
                break;
            }
        }
    }
}

} // namespace

void ShotReach::markReachableCells(BoardGrid& grid, const engine::Vec2& origin)
{
    for (int index = 0; index < grid.cellCount(); ++index) {
        grid.at(index).reachMark = -1;
    }
    walkRays(grid, origin, kReachStep, kReachSteps, kNoWidestStep, grid.topLinePosition().y,
             -std::numeric_limits<float>::infinity(), [&grid](const PlateIdx& cell, const engine::Vec2&) {
                 BoardCell& at = grid.at(cell);
                 at.reachMark = 1;
                 // A ray passes empty, open and faded cells and stops at the first bubble.
                 return at.has(BoardCell::Faded) || at.isEmpty() || at.kind == BubbleThankFairy;
             });
}

std::vector<PlateIdx> ShotReach::reachableEmptyCells(BoardGrid& grid, const engine::Vec2& origin,
                                                     const PlateIdx& parkingCell)
{
    markReachableCells(grid, origin);
    std::vector<PlateIdx> found;
    int scanned = 0;
    // The row below the last used one may lie past the grid's end.
    for (int row = std::min(grid.usedRows, grid.rowCount - 1); row >= 0; --row, ++scanned) {
        if (static_cast<int>(found.size()) >= kEnoughCells && scanned >= grid.visibleRowLimit) {
            break;
        }
        for (int column = 0; column < grid.columnCount; ++column) {
            const PlateIdx cell{column, row};
            const BoardCell& at = grid.at(cell);
            if (at.kind != BubbleEmpty || at.reachMark != 1 || at.markDelay == -2.0f || cell == parkingCell) {
                continue;
            }
            for (const PlateIdx& next : grid.neighbourCells(cell)) {
                if (!grid.at(next).isEmpty() && grid.visitState(grid.indexOf(next)) == 1) {
                    found.push_back(cell);
                    break;
                }
            }
        }
    }
    if (found.empty()) {
        for (int column = 0; column < grid.columnCount; ++column) {
            found.push_back({column, 0});
        }
    }
    return found;
}

std::vector<PlateIdx> ShotReach::findHittableBubbles(BoardGrid& grid, const engine::Vec2& origin, bool tallScreen)
{
    grid.clearMarks();
    const float fieldTop = grid.cellPosition({0, 0}).y;
    const float screenTop = tallScreen ? kScreenTopTall : kScreenTop;
    std::vector<PlateIdx> hit;
    // What a ray crosses only counts beside a bubble it hits: the empty rows more than one below the
    // last row holding anything are passed without a look (not on the turning board, whose rows
    // are not level).
    int lowest = -1;
    for (int row = grid.rowCount - 1; row >= 0 && lowest < 0; --row) {
        lowest = grid.nonEmptyRow(row) != 0 ? row : -1;
    }
    if (lowest < 0) {
        return {};
    }
    float clearBelow = -std::numeric_limits<float>::infinity();
    if (grid.mode != BoardGrid::kRotatingMode) {
        clearBelow = BoardGrid::Locator(grid).rowTop(lowest + 2) - kClearMargin;
    }
    walkRays(grid, origin, kHitStep, kHitSteps, kHitStep, std::min(fieldTop, screenTop), clearBelow,
             [&grid, &hit](const PlateIdx& cell, const engine::Vec2&) {
                 const int index = grid.indexOf(cell);
                 const BoardCell& at = grid.at(index);
                 if (at.isEmpty()) {
                     if (!at.isMarked()) {
                         grid.setMarkDelay(index, 0.0f);
                     }
                     return true;
                 }
                 if (at.has(BoardCell::RandomTarget) && !at.isMarked() && at.matchColor != 0 && !grid.isShielded(cell)) {
                     grid.setMarkDelay(index, 0.0f);
                     hit.push_back(cell);
                 }
                 return false;
             });
    std::vector<PlateIdx> result;
    for (const PlateIdx& cell : hit) {
        for (const PlateIdx& next : grid.neighbourCells(cell)) {
            const BoardCell& at = grid.at(next);
            if (at.isEmpty() && at.markDelay == 0.0f) {
                result.push_back(cell);
                break;
            }
        }
    }
    return result;
}
