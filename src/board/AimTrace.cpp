#include "board/AimTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
// One rounding of a float against its size.
constexpr float kRoundingPerSize = 1.0f / (1 << 23);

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

// The part of the field where the ray's point stays in the cells of one band, away from the
// walls, the bottom and the top line.
struct Band {
    float left;
    float right;
    float bottom;
    float top;
};

struct Offsets {
    float x;
    float y;
};

// How a run of steps through a band ended.
struct BandRun {
    // The steps ran out with the point still inside.
    bool ranOutInside = false;
    // At least one point of the run lay inside; `lastInside` is the last of them.
    bool steppedInside = false;
    Offsets lastInside{0.0f, 0.0f};
};

// How many steps along `d` keep a coordinate now at `at` inside (low, high) by at least `margin`;
// `most` when the steps do not move it.
int stepsWithin(float at, float d, float low, float high, float margin, int most)
{
    float room = 0.0f;
    if (d > 0.0f) {
        room = (high - at - margin) / d;
    } else if (d < 0.0f) {
        room = (low - at + margin) / d;
    } else if (d == 0.0f) {
        return most;
    } else {
        return 0;
    }
    // One step less than the room holds, for the rounding of the room itself.
    return room > static_cast<float>(most) + 1.0f ? most : (room >= 1.0f ? static_cast<int>(room) - 1 : 0);
}

float largest(float a, float b)
{
    return a > b ? a : b;
}

// How many steps from a point inside the band stay inside it for certain, at most `most`. A step
// only moves a coordinate towards one edge, so only that edge counts, with room for the rounding
// of every sum on the way.
int sureSteps(const engine::Vec2& origin, const engine::Vec2& point, float dx, float dy, const Band& band, int most)
{
    // No sum in play is larger than this: one rounding of it bounds the error of one addition
    // twice over.
    const float size = largest(largest(std::fabs(band.left), std::fabs(band.right)),
                               largest(std::fabs(band.bottom), std::fabs(band.top))) +
                       largest(std::fabs(origin.x), std::fabs(origin.y)) + 1.0f;
    // No run of steps inside the band is longer than its width or height in steps.
    float longest = static_cast<float>(most);
    if (dx != 0.0f) {
        longest = std::min(longest, (band.right - band.left) / std::fabs(dx) + 2.0f);
    }
    if (dy != 0.0f) {
        longest = std::min(longest, (band.top - band.bottom) / std::fabs(dy) + 2.0f);
    }
    if (!(longest >= 0.0f)) {
        return 0;
    }
    const float margin = (longest + 2.0f) * size * kRoundingPerSize;
    const int sure = stepsWithin(point.x, dx, band.left, band.right, margin, most);
    return sure > 0 ? std::min(sure, stepsWithin(point.y, dy, band.bottom, band.top, margin, most)) : 0;
}

// Steps the ray while its point stays inside the band: one step at least, at most until `steps`
// reaches `maxSteps`. Every step is the addition of the step to the offsets, as the shot later
// flies them, and every point near the band's edges is tested; from the first point inside, the
// steps that stay inside for certain are only added up.
BandRun stepInsideBand(const engine::Vec2& origin, float dx, float dy, const Band& band, int maxSteps, Offsets& at,
                       int& steps)
{
    auto inBand = [&band](float px, float py) {
        return px > band.left && px < band.right && py > band.bottom && py < band.top;
    };
    const int first = steps;
    float x = at.x;
    float y = at.y;
    float lastX = x;
    float lastY = y;
    int step = first;
    bool inside = inBand(origin.x + x, origin.y + y);
    bool skipped = false;
    for (;;) {
        if (inside && !skipped) {
            skipped = true;
            const int sure = sureSteps(origin, {origin.x + x, origin.y + y}, dx, dy, band, maxSteps - step);
            for (int i = 0; i < sure; ++i) {
                x += dx;
                y += dy;
            }
            step += sure;
        }
        if (step >= maxSteps) {
            break;
        }
        lastX = x;
        lastY = y;
        x += dx;
        y += dy;
        ++step;
        inside = inBand(origin.x + x, origin.y + y);
        if (!inside) {
            break;
        }
    }
    at = {x, y};
    steps = step;
    BandRun run;
    run.ranOutInside = inside && step > first;
    if (run.ranOutInside) {
        run.steppedInside = true;
        run.lastInside = {x, y};
    } else if (step - first >= 2) {
        run.steppedInside = true;
        run.lastInside = {lastX, lastY};
    }
    return run;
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
    // Whether the ray goes on through the cell as its landing cell and nothing else, on a field
    // without bounce bubbles and spinners: a valid cell that takes the ball, without wind, no
    // leaf.
    bool passesThrough(const PlateIdx& cell) const
    {
        if (!_grid.isValidCell(cell)) {
            return false;
        }
        const BoardCell& node = _grid.at(cell);
        if (_fans && node.isEmpty() && node.fanDirection >= 0) {
            return false;
        }
        return node.kind != BubbleKind15 && node.kind != BubbleLeaf && node.has(BoardCell::Landing);
    }
    // The empty cells of a row that the ray passes through: valid, taking the ball, in no wind.
    std::uint64_t openCells(int row) const
    {
        std::uint64_t open = _grid.validRow(row) & _grid.openRow(row);
        if (_fans) {
            const BoardCell* cells = &_grid.at(PlateIdx{0, row});
            for (std::uint64_t rest = open; rest != 0; rest &= rest - 1) {
                const int at = __builtin_ctzll(rest);
                if (cells[at].fanDirection >= 0) {
                    open &= ~(std::uint64_t{1} << static_cast<unsigned>(at));
                }
            }
        }
        return open;
    }
    // Every valid cell of the row is one the ray passes through.
    bool isOpenRow(int row) const
    {
        return row >= _grid.startLine && row < _grid.rowCount && (_grid.validRow(row) & ~openCells(row)) == 0;
    }
    // The first of the rows up to `row` that the ray passes whole, all of them; `row` itself when
    // it is no such row. The ray climbs through the field, so the rows found are kept for the
    // next rows it asks about.
    int topOfOpenRows(int row)
    {
        if (row >= _openTop && row <= _openBottom) {
            return _openTop;
        }
        if (!isOpenRow(row)) {
            return row;
        }
        int top = row;
        while (isOpenRow(top - 1)) {
            --top;
        }
        _openTop = top;
        _openBottom = row;
        return top;
    }
    // The columns of the empty cells the ray passes through on either side of a cell it passes
    // through, in its row: they end at the first cell that is not empty, does not take the ball
    // or lies in wind.
    void passThroughRun(const PlateIdx& cell, int& first, int& last) const
    {
        const auto column = static_cast<unsigned>(cell.column);
        // The cell itself may be no empty one.
        const std::uint64_t open = openCells(cell.row) | (std::uint64_t{1} << column);
        // The unbroken runs of open columns from the cell's up and down.
        const std::uint64_t above = ~(open >> column);
        const std::uint64_t below = ~(open << (63u - column));
        last = cell.column + (above == 0 ? 64 - cell.column : __builtin_ctzll(above)) - 1;
        first = cell.column - (below == 0 ? cell.column + 1 : __builtin_clzll(below)) + 1;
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
    const bool _fans = _grid.kindOnBoard[BubbleKind42];
    // Rows the ray passes whole, found on the way (none yet).
    int _openTop = 0;
    int _openBottom = -1;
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
    const bool fans = _fans;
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
    // The band holds only cells the ray passes through.
    bool bandOfCells = false;

    float dx = 0.0f;
    float dy = 0.0f;
    int step = 0;
    while (step < AimTrace::kMaxSteps) {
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
        // The ray moves a few pixels a step and a cell is tens of pixels wide: while the point stays
        // well inside the last cell's band (and away from the walls, the bottom and the top line),
        // nothing changes, so those steps only move the point. The offsets add up step by step, as
        // the shot later flies them.
        const Band band{bandLeft, bandRight, bandBottom, bandTop};
        Offsets at{offsetX, offsetY};
        const BandRun run = stepInsideBand(origin, dx, dy, band, AimTrace::kMaxSteps, at, step);
        offsetX = at.x;
        offsetY = at.y;
        point = {origin.x + offsetX, origin.y + offsetY};
        if (bandOfCells && run.steppedInside) {
            // Each cell of such a band that the ray passed was the landing cell in its turn: the
            // last one is.
            _result.landingCell = _locator.cellAt({origin.x + run.lastInside.x, origin.y + run.lastInside.y});
        }
        if (run.ranOutInside) {
            break;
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
            bandTop = std::min(rowTop - kBandMargin, topLine);
            bandBottom = std::max(rowTop - static_cast<float>(grid.rowStep) + kBandMargin, kBottomEdge);
            bandOfCells = false;
            if (cell.row >= grid.rowCount) {
                // Below the field's last row no cell changes anything: the band reaches from wall
                // to wall, up to that row.
                bandTop = std::min(_locator.rowTop(grid.rowCount) - kBandMargin, topLine);
                bandBottom = kBottomEdge;
                bandLeft = kWallInset;
                bandRight = width - kWallInset;
            } else {
                // A ray through a row of cells that it only passes (empty cells, mostly) changes
                // nothing but the landing cell on its way: the band takes in the whole run of them.
                PlateIdx first = cell;
                PlateIdx last = cell;
                int topRow = cell.row;
                if (!spinners && passesThrough(cell)) {
                    passThroughRun(cell, first.column, last.column);
                    bandOfCells = first.column != last.column;
                    // Above a row the ray passes whole, the rows it passes whole join the band.
                    if (grid.columnCount >= 2) {
                        topRow = topOfOpenRows(cell.row);
                    }
                }
                if (topRow < cell.row) {
                    // From wall to wall: the half cells at the ends of the odd rows answer for the
                    // rows' end cells.
                    bandOfCells = true;
                    bandTop = std::min(_locator.rowTop(topRow) - kBandMargin, topLine);
                    bandLeft = std::max(_locator.columnLeft({0, 0}) + kBandMargin, kWallInset);
                    bandRight = width - kWallInset;
                } else {
                    float left = _locator.columnLeft(first);
                    float right = _locator.columnLeft(last) + grid.cellPitch;
                    if (bandOfCells && (cell.row & 1) != 0) {
                        // The half cell at either end of the row answers for the row's end cell.
                        if (first.column == 0) {
                            left -= grid.cellPitch / 2.0f;
                        }
                        if (last.column == grid.columnCount - 2) {
                            right += grid.cellPitch;
                        }
                    }
                    bandLeft = std::max(left + kBandMargin, kWallInset);
                    bandRight = std::min(right - kBandMargin, width - kWallInset);
                }
            }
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
