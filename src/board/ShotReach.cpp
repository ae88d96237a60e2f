#include "board/ShotReach.h"

#include <algorithm>
#include <cmath>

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

// The horizontal run of a ray per unit of height.
float raySlope(int ray)
{
    const float degrees = kFirstRay + kRayStep * static_cast<float>(ray);
    return std::tan((degrees - 90.0f) / 360.0f * 2.0f * kPi);
}

// Fans the rays from the origin and calls `visit` (cell, point) for each step that lands in a
// valid cell below `top`, until it answers false. A step at a side wall turns the ray and is
// skipped; a step wider than `widestStep` is halved with its height.
template <typename Visit>
void walkRays(const BoardGrid& grid, const engine::Vec2& origin, float stepLength, int steps, float widestStep,
              float top, Visit visit)
{
    const BoardGrid::Locator locator(grid);
    const float width = grid.visibleSize.width;
    for (int ray = 0; ray < kRayCount; ++ray) {
        const float slope = raySlope(ray);
        float side = 1.0f;
        engine::Vec2 offset;
        for (int step = 0; step < steps; ++step) {
            float dx = stepLength / slope * side;
            float dy = stepLength;
            for (int halvings = 0; dx > widestStep && halvings < 64; ++halvings) {
                dx /= 2.0f;
                dy /= 2.0f;
            }
            offset.x += dx;
            offset.y += dy;
            const engine::Vec2 point = origin + offset;
            if (point.x >= width - kWallInset || point.x <= kWallInset) {
                side = -side;
                continue;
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
             [&grid](const PlateIdx& cell, const engine::Vec2&) {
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
    walkRays(grid, origin, kHitStep, kHitSteps, kHitStep, std::min(fieldTop, screenTop),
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
