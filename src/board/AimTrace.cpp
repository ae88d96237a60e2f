#include "board/AimTrace.h"

#include <algorithm>
#include <cmath>

#include "board/BoardGrid.h"
#include "engine/base/Log.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kStep = 5.0f;
constexpr float kMaxStepX = 10.0f;
// A step may be halved this often at most: a vertical speed of 0 stops being halved here.
constexpr int kMaxHalvings = 64;
constexpr float kWallInset = 15.0f;
constexpr float kBottomEdge = -60.0f;
constexpr float kCeiling = 1265.0f;
constexpr float kCeilingTall = 1425.0f;
constexpr int kMaxWindMoves = 200;
// A bounce bubble turns the ray from an empty cell beside it when the ray is this close to it.
constexpr float kBounceReach = 0.75f;
constexpr float kBounceGuard = 5.0f;
constexpr int kNoAngle = -1;
// How far inside its cell's band a point must stay to count as the same cell without mapping it.
constexpr float kBandMargin = 0.01f;

float degreesOf(float y, float x)
{
    return std::atan2(y, x) * 360.0f / (2.0f * kPi);
}

float wrap360(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Keeps a bounce angle away from the flat directions, where its tangent would blow up.
float guardBounceAngle(float o)
{
    if (std::fabs(o) < kBounceGuard) {
        o = o >= 0.0f ? o + kBounceGuard : o - kBounceGuard;
    }
    if (o > 360.0f - kBounceGuard) {
        o -= kBounceGuard;
    }
    const float fromHalfTurn = std::fabs(o) - 180.0f;
    if (std::fabs(fromHalfTurn) < kBounceGuard) {
        const float moved = std::fabs(o) + (fromHalfTurn >= 0.0f ? kBounceGuard : -kBounceGuard);
        o = o >= 0.0f ? moved : -moved;
    }
    return o;
}

float radians(float degrees)
{
    return degrees / 360.0f * 2.0f * kPi;
}

// One trace in progress.
class Tracer {
public:
    Tracer(const BoardGrid& grid, const AimConditions& conditions, const engine::Vec2& aim, AimResult& result)
        : _grid(grid), _locator(grid), _conditions(conditions), _result(result), _vx(aim.x), _vy(aim.y)
    {
    }

    void run();

private:
    void addAimPoint(const engine::Vec2& point)
    {
        _result.shotPath.push_back(point);
        if (_result.leafCell == PlateIdx{-1, -1}) {
            _result.leafPath.push_back(point);
        }
    }
    // Turns the ray off a bounce bubble in or beside the cell; true when the trace ends.
    bool bounceOffBounceBubble(const PlateIdx& cell, const engine::Vec2& point);
    // Carries the shot along the fan wind through the cell; true when the trace ends.
    bool followWindMarks(const PlateIdx& cell);
    // The one diagnostic line of the trace: a bounce that sends the ray back against its side.
    static void logBounce(int variant, float angle) { engine::log("%d angleBounce1####%d### angleToBounce1= %f", variant, 1, angle); }

    const BoardGrid& _grid;
    const BoardGrid::Locator _locator;
    const AimConditions& _conditions;
    AimResult& _result;
    float _vx;
    float _vy;
    float _sx = 1.0f;
    float _sy = 1.0f;
    engine::Vec2 _lastBounce{-1.0f, -1.0f};
    float _lastBounceAngle = kNoAngle;
    int _bounceMisses = 0;
    bool _turned = true;
};

void Tracer::run()
{
    const BoardGrid& grid = _grid;
    const engine::Vec2 origin = _conditions.origin;
    const float width = grid.visibleSize.width;
    const bool rotating = grid.mode == BoardGrid::kRotatingMode;
    const float topLine = grid.topLinePosition().y;
    const float ceiling = _conditions.tallScreen ? kCeilingTall : kCeiling;
    const bool bounceBubbles = grid.kindOnBoard[BubbleKind24];
    const bool fans = grid.kindOnBoard[BubbleKind42];
    const bool spinners = grid.kindOnBoard[BubbleKind38];
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    engine::Vec2 point = origin;
    // Bounce bubbles turn the ray by where in a cell it is, and the rotating board has no bands.
    const bool canReuseCell = !bounceBubbles && !rotating;
    PlateIdx cell{-1, -1};
    float bandTop = 0.0f;
    float bandBottom = 0.0f;
    float bandLeft = 0.0f;
    float bandRight = -1.0f;

    float dx = 0.0f;
    float dy = 0.0f;
    for (int step = 0; step < AimTrace::kMaxSteps; ++step) {
        // The step follows the aim vector and the signs; it is worked out again only when a bounce
        // changed them.
        if (_turned) {
            _turned = false;
            dx = _vx / _vy * kStep * _sx;
            dy = kStep * _sy;
            for (int halvings = 0; dx > kMaxStepX && halvings < kMaxHalvings; ++halvings) {
                dx /= 2.0f;
                dy /= 2.0f;
            }
        }
        offsetX += dx;
        offsetY += dy;
        point = {origin.x + offsetX, origin.y + offsetY};
        // The ray moves a few pixels a step and a cell is tens of pixels wide: while the point stays
        // well inside the last cell's band (and away from the walls, the bottom and the top line),
        // nothing changes.
        if (point.x > bandLeft && point.x < bandRight && point.y > bandBottom && point.y < bandTop) {
            continue;
        }

        const bool atWall = point.x >= width - kWallInset || point.x <= kWallInset;
        if (atWall && _conditions.blueBall) {
            point.x = point.x <= kWallInset ? kWallInset : width - kWallInset;
            _result.aimEndPoint = point;
            addAimPoint(point);
            _result.landingCell = _locator.cellAt(point);
            return;
        }
        if (atWall) {
            point.x = point.x <= kWallInset ? kWallInset : width - kWallInset;
            _sx = -_sx;
            _turned = true;
            offsetX = point.x - origin.x;
            addAimPoint(point);
            _lastBounce = point;
            _lastBounceAngle = kNoAngle;
            continue;
        }
        if (point.y < kBottomEdge) {
            _result.aimEndPoint = point;
            addAimPoint(point);
            _result.landingCell = _locator.cellAt(point);
            _result.shotOffBoard = true;
            return;
        }

        cell = _locator.cellAt(point);
        if (canReuseCell) {
            const float rowTop = _locator.rowTop(cell.row);
            const float left = _locator.columnLeft(cell);
            bandTop = std::min(rowTop - kBandMargin, topLine);
            bandBottom = std::max(rowTop - static_cast<float>(grid.rowStep) + kBandMargin, kBottomEdge);
            bandLeft = std::max(left + kBandMargin, kWallInset);
            bandRight = std::min(left + grid.cellPitch - kBandMargin, width - kWallInset);
        }
        // Beside the last bubble of an odd row lies a gap no cell owns, narrower than a ball: a ball
        // there touches that last bubble, so the row's last valid cell answers for it.
        if (grid.inGrid(cell) && (cell.row & 1) != 0 && cell.column == grid.columnCount - 1 && cell.column > 0) {
            cell.column -= 1;
        }
        const bool hasNode = grid.inGrid(cell);
        const BoardCell* node = hasNode ? &grid.at(cell) : nullptr;
        const bool shielded = hasNode && spinners && grid.isShielded(cell);
        const bool valid = hasNode && grid.isValidCell(cell);

        if (!rotating && point.y >= topLine) {
            point.y = topLine;
            _result.aimEndPoint = point;
            addAimPoint(point);
            // Only a shown cell can take the ball: the rows above the start line never can.
            if (hasNode && !shielded && node->has(BoardCell::Landing) && valid) {
                _result.landingCell = cell;
            }
            return;
        }
        if (rotating && point.y >= ceiling) {
            _sy = -_sy;
            _turned = true;
            point.y = ceiling;
            addAimPoint(point);
            _lastBounce = point;
            _lastBounceAngle = kNoAngle;
            continue;
        }
        if (!valid) {
            continue;
        }
        if (bounceBubbles) {
            // A bounce may change the aim vector and the signs.
            _turned = true;
            if (bounceOffBounceBubble(cell, point)) {
                return;
            }
        }
        if (fans && node->isEmpty() && node->fanDirection >= 0 && followWindMarks(cell)) {
            return;
        }
        if (node->kind == BubbleKind15 || node->kind == BubbleLeaf) {
            if (node->has(BoardCell::Blocked)) {
                _result.aimEndPoint = point;
                _result.shotPath.push_back(point);
                return;
            }
            _result.landingCell = cell;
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
        _result.aimEndPoint = point;
        _result.shotPath.push_back(point);
        if (_conditions.landsOnBubble) {
            _result.landingCell = cell;
        }
        return;
    }
    // The ray ran out of steps: its end is where it stands, so the path has an end point.
    _result.aimEndPoint = point;
    addAimPoint(point);
    _result.ranOut = true;
}

bool Tracer::bounceOffBounceBubble(const PlateIdx& cell, const engine::Vec2& point)
{
    const BoardGrid& grid = _grid;
    PlateIdx bouncer = cell;
    if (grid.at(cell).kind != BubbleKind24) {
        bouncer = {-1, -1};
        float farthest = -1.0f;
        const float reach = kBounceReach * grid.cellPitch;
        for (const PlateIdx& next : grid.neighbourCells(cell)) {
            if (grid.at(next).kind != BubbleKind24) {
                continue;
            }
            const float distance = grid.cellPosition(next).distance(point);
            if (distance < reach && distance > farthest) {
                farthest = distance;
                bouncer = next;
            }
        }
        if (bouncer == PlateIdx{-1, -1}) {
            if (_bounceMisses++ > 0) {
                _lastBounceAngle = kNoAngle;
            }
            return false;
        }
    }
    const BoardCell& bubble = grid.at(bouncer);
    const engine::Vec2 centre = grid.cellPosition(bouncer);
    const float toPoint = wrap360(degreesOf(point.y - centre.y, point.x - centre.x));
    if (_conditions.blueBall || _conditions.birdBall) {
        _result.landingCell = cell;
        _result.aimEndPoint = point;
        _result.shotPath.push_back(point);
        return true;
    }
    const float rotation = bubble.bodyRotation;
    if (rotation == _lastBounceAngle) {
        return false;
    }
    _lastBounceAngle = rotation;
    const float heading = degreesOf(_vy, _vx * _sx);
    const int variant = bubble.variant;
    const bool lastBounceExists = !(_lastBounce.x == -1.0f && _lastBounce.y == -1.0f);
    if (rotation == 0.0f) {
        if (variant == 23 && toPoint > 110.0f && toPoint < 250.0f) {
            _sx = 1.0f;
            _vx = -500.0f;
            _vy = 50.0f;
        } else if (variant == 41 && (toPoint > 290.0f || toPoint < 70.0f)) {
            _sx = 1.0f;
            _vx = 1000.0f;
            _vy = 100.0f;
        } else {
            _sy = -_sy;
        }
        addAimPoint(point);
    } else if (rotation == -60.0f) {
        const float t = 360.0f - wrap360(heading - 60.0f);
        if (toPoint > 60.0f && toPoint < 150.0f) {
            _vy = std::fabs(_vy);
            _sy = 1.0f;
        }
        float o = t + 60.0f;
        if (o > 360.0f) {
            o -= 360.0f;
        }
        o = guardBounceAngle(o);
        _vx = _vy / std::tan(radians(o));
        if (variant == 34 && toPoint > 240.0f && toPoint < 300.0f) {
            _sy = -1.0f;
            _vx = 50.0f;
            _vy = 500.0f;
        }
        if (toPoint > 90.0f && toPoint < 150.0f) {
            _sy = -_sy;
        }
        if (toPoint > 60.0f && toPoint < 240.0f) {
            _sx = 1.0f;
            _vx = -std::fabs(_vx);
        }
        if ((toPoint > 240.0f && toPoint < 360.0f) || (toPoint > 0.0f && toPoint < 70.0f)) {
            _sx = 1.0f;
            _vx = std::fabs(_vx);
        }
        if (lastBounceExists && _lastBounce.x > centre.x) {
            _sx = 1.0f;
            _vx = std::fabs(_vx);
        }
        if (_vx * _sx < 0.0f) {
            logBounce(variant, toPoint);
        }
        addAimPoint(point);
    } else if (rotation == 60.0f) {
        if (variant == 42) {
            engine::log("\n\n%d agleBounce1####%d### angleToBounce1= %f", variant, 1, toPoint);
        }
        if (variant == 42 && (toPoint < 10.0f || (toPoint > 240.0f && toPoint < 360.0f))) {
            _sx = 1.0f;
            _vx = 50.0f;
            _vy = 500.0f;
            _sy = -1.0f;
            addAimPoint(point);
            return false;
        }
        logBounce(variant, toPoint);
        const float turned = heading + 60.0f;
        if (turned > 0.0f && turned < 90.0f) {
            _sy = -1.0f;
        }
        float o = 360.0f - turned - 60.0f;
        if (o > 360.0f) {
            o -= 360.0f;
        }
        o = guardBounceAngle(o);
        _vx = _vy / std::tan(radians(o));
        if (toPoint > 90.0f && toPoint < 260.0f) {
            _sx = 1.0f;
            _vx = -std::fabs(_vx);
        }
        if (lastBounceExists) {
            if (!(_lastBounce.x > centre.x)) {
                _sx = 1.0f;
                _vx = -std::fabs(_vx);
            } else if (toPoint < 120.0f || (toPoint > 300.0f && toPoint < 360.0f)) {
                _sx = 1.0f;
                _vx = std::fabs(_vx);
            }
        }
        addAimPoint(point);
    } else {
        _bounceMisses = 0;
    }
    return false;
}

bool Tracer::followWindMarks(const PlateIdx& cell)
{
    const BoardGrid& grid = _grid;
    addAimPoint(grid.cellPosition(cell));
    _result.landingCell = cell;
    int direction = grid.at(cell).fanDirection;
    PlateIdx at = cell;
    for (int move = 0; move < kMaxWindMoves; ++move) {
        PlateIdx next = at;
        const bool odd = (at.row & 1) != 0;
        switch (direction) {
        case 0:
            next.column += 1;
            break;
        case 180:
            next.column -= 1;
            break;
        case 240:
            next.row -= 1;
            next.column -= odd ? 0 : 1;
            break;
        case 300:
            next.row -= 1;
            next.column += odd ? 1 : 0;
            break;
        default:
            break;
        }
        if (!grid.isValidCell(next) || !grid.at(next).isEmpty()) {
            return true;
        }
        at = next;
        _result.landingCell = next;
        const int nextDirection = grid.at(next).fanDirection;
        if (nextDirection != direction) {
            addAimPoint(grid.cellPosition(next));
            if (nextDirection + direction == 180) {
                return true;
            }
        }
        direction = nextDirection;
    }
    if (!(_result.landingCell == cell)) {
        addAimPoint(grid.cellPosition(_result.landingCell));
    }
    return true;
}

} // namespace

float AimTrace::aimDegrees(const engine::Vec2& vector)
{
    return std::atan2(vector.y, vector.x) * -360.0f / 6.283185f + 90.0f;
}

bool AimTrace::isValidAim(const engine::Vec2& vector)
{
    return vector.y > 0.0f && std::fabs(aimDegrees(vector)) < kAimLimitDegrees;
}

void AimTrace::trace(const BoardGrid& grid, const AimConditions& conditions, const engine::Vec2& aim,
                     AimResult& result)
{
    result.aimEndPoint = {0.0f, 0.0f};
    result.shotPath.clear();
    result.leafPath.clear();
    result.shotPath.push_back(conditions.origin);
    result.leafPath.push_back(conditions.origin);
    result.landingCell = {-1, -1};
    result.leafCell = {-1, -1};
    result.shotOffBoard = false;
    result.ranOut = false;
    Tracer(grid, conditions, aim, result).run();
}
