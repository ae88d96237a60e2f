/*
 * Walks a shot from its origin in small straight steps and records its path, end point and landing
 * cell. trace resets the result and hands it to a PlainTracer, whose run takes one step per turn
 * of its loop and sorts the point by wall, board edge, top and cell, in that order. Walls turn the
 * step sideways, the ceiling of the rotating mode turns it down, and a fan cell passes control to
 * followWind, which ends the trace. The landing cell is overwritten as the point moves on, so what
 * stands at the end is the last cell that qualified.
 */
#pragma once

// The aim trace done the plain way, every step mapped to its cell and looked at, for fields
// without bounce bubbles: what the trace must give, step for step, however it gets there. The
// tests hold the trace to it on random fields; the benchmarks measure the trace beside it.

#include "board/AimTrace.h"
#include "board/BoardGrid.h"

namespace plain_trace {

// Holds references to the grid, the conditions and the result, so all three must outlive it. The
// result must arrive reset, because add and run read leafCell to decide whether the leaf path is
// still open.
class PlainTracer {
public:
    PlainTracer(const BoardGrid& grid, const AimConditions& conditions, const engine::Vec2& aim, AimResult& result)
        : _grid(grid), _locator(grid), _conditions(conditions), _result(result), _vx(aim.x), _vy(aim.y)
    {
    }

    void run()
    {
        const BoardGrid& grid = _grid;
        const engine::Vec2 origin = _conditions.origin;
        const float width = grid.visibleSize.width;
        const bool rotating = grid.mode == BoardGrid::kRotatingMode;
        const float topLine = grid.topLinePosition().y;
        const float ceiling = _conditions.tallScreen ? 1425.0f : 1265.0f;
        const bool fans = grid.kindOnBoard[BubbleKind42];
        const bool spinners = grid.kindOnBoard[BubbleKind38];
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        engine::Vec2 point = origin;
        float dx = 0.0f;
        float dy = 0.0f;
        bool turned = true;
        for (int step = 0; step < AimTrace::kMaxSteps; ++step) {
            if (turned) {
                turned = false;
                dx = _vx / _vy * 5.0f * _sx;
                dy = 5.0f * _sy;
                // An aim of (300, 50) gives a step of 30 by 5, halved twice to 7.5 by 1.25, so the
                // slope is kept. The cap of 64 ends the loop when a level aim makes dx infinite.
                for (int halvings = 0; dx > 10.0f && halvings < 64; ++halvings) {
                    dx /= 2.0f;
                    dy /= 2.0f;
                }
            }
            offsetX += dx;
            offsetY += dy;
            point = {origin.x + offsetX, origin.y + offsetY};
            const bool atWall = point.x >= width - kWall || point.x <= kWall;
            if (atWall && _conditions.blueBall) {
                point.x = point.x <= kWall ? kWall : width - kWall;
                end(point);
                _result.landingCell = _locator.cellAt(point);
                return;
            }
            if (atWall) {
                point.x = point.x <= kWall ? kWall : width - kWall;
                _sx = -_sx;
                turned = true;
                // Counting on from the clamped x puts the next step, now reversed, back inside the
                // wall.
                offsetX = point.x - origin.x;
                add(point);
                continue;
            }
            if (point.y < -60.0f) {
                end(point);
                _result.landingCell = _locator.cellAt(point);
                _result.shotOffBoard = true;
                return;
            }
            const PlateIdx cell = _locator.cellAt(point);
            const bool hasNode = grid.inGrid(cell);
            const BoardCell* node = hasNode ? &grid.at(cell) : nullptr;
            const bool shielded = hasNode && spinners && grid.isShielded(cell);
            const bool valid = hasNode && grid.isValidCell(cell);
            // The cell was looked up before y is clamped to the line. If it can't take the bubble,
            // the landing cell of an earlier step stands.
            if (!rotating && point.y >= topLine) {
                point.y = topLine;
                end(point);
                if (hasNode && !shielded && node->has(BoardCell::Landing) && valid) {
                    _result.landingCell = cell;
                }
                return;
            }
            if (rotating && point.y >= ceiling) {
                _sy = -_sy;
                turned = true;
                point.y = ceiling;
                add(point);
                continue;
            }
            // A valid cell implies hasNode, so node is not null below this check.
            if (!valid) {
                continue;
            }
            if (fans && node->isEmpty() && node->fanDirection >= 0 && followWind(cell)) {
                return;
            }
            // The shot flies through these kinds unless they are blocked, and this comes before
            // the shield is looked at.
            if (node->kind == BubbleKind15 || node->kind == BubbleLeaf) {
                if (node->has(BoardCell::Blocked)) {
                    _result.aimEndPoint = point;
                    _result.shotPath.push_back(point);
                    return;
                }
                _result.landingCell = cell;
                // Only the first leaf counts: once leafCell is set, add leaves leafPath alone.
                if (_result.leafCell == PlateIdx{-1, -1} && node->kind == BubbleLeaf) {
                    _result.leafPath.push_back(point);
                    _result.leafCell = cell;
                }
                continue;
            }
            if (!shielded && node->has(BoardCell::Landing)) {
                _result.landingCell = cell;
                continue;
            }
            // Something solid or shielded stops the shot. The landing cell is still the last open
            // one passed, unless the shot lands on the bubble itself.
            _result.aimEndPoint = point;
            _result.shotPath.push_back(point);
            if (_conditions.landsOnBubble) {
                _result.landingCell = cell;
            }
            return;
        }
        end(point);
        _result.ranOut = true;
    }

private:
    static constexpr float kWall = 15.0f;

    void add(const engine::Vec2& point)
    {
        _result.shotPath.push_back(point);
        if (_result.leafCell == PlateIdx{-1, -1}) {
            _result.leafPath.push_back(point);
        }
    }
    void end(const engine::Vec2& point)
    {
        _result.aimEndPoint = point;
        add(point);
    }
    // Carries the bubble from fan cell to fan cell until the next cell is invalid or occupied. It
    // leaves aimEndPoint as trace reset it and returns true on every path, so run stops here.
    bool followWind(const PlateIdx& cell)
    {
        add(_grid.cellPosition(cell));
        _result.landingCell = cell;
        int direction = _grid.at(cell).fanDirection;
        PlateIdx at = cell;
        for (int move = 0; move < 200; ++move) {
            PlateIdx next = at;
            const bool odd = (at.row & 1) != 0;
            if (direction == 0) {
                next.column += 1;
            } else if (direction == 180) {
                next.column -= 1;
            } else if (direction == 240) {
                next.row -= 1;
                next.column -= odd ? 0 : 1;
            } else if (direction == 300) {
                next.row -= 1;
                next.column += odd ? 1 : 0;
            }
            // A direction other than these four leaves next where it was, so the remaining moves
            // pass in place.
            if (!_grid.isValidCell(next) || !_grid.at(next).isEmpty()) {
                return true;
            }
            at = next;
            _result.landingCell = next;
            const int nextDirection = _grid.at(next).fanDirection;
            if (nextDirection != direction) {
                add(_grid.cellPosition(next));
                // Of the four directions only 0 and 180 add up to 180: two fans blowing against
                // each other hold the bubble here.
                if (nextDirection + direction == 180) {
                    return true;
                }
            }
            direction = nextDirection;
        }
        if (!(_result.landingCell == cell)) {
            add(_grid.cellPosition(_result.landingCell));
        }
        return true;
    }

    const BoardGrid& _grid;
    const BoardGrid::Locator _locator;
    const AimConditions& _conditions;
    AimResult& _result;
    float _vx;
    float _vy;
    float _sx = 1.0f;
    float _sy = 1.0f;
};

// The plain trace into `result` (its storage kept), as AimTrace::trace gives it.
inline void trace(const BoardGrid& grid, const AimConditions& conditions, const engine::Vec2& aim, AimResult& result)
{
    result.shotPath.clear();
    result.leafPath.clear();
    result.shotPath.push_back(conditions.origin);
    result.leafPath.push_back(conditions.origin);
    result.aimEndPoint = {0.0f, 0.0f};
    result.landingCell = {-1, -1};
    result.leafCell = {-1, -1};
    result.shotOffBoard = false;
    result.ranOut = false;
    PlainTracer(grid, conditions, aim, result).run();
}

} // namespace plain_trace
