/*
 * Marks the board cells that special balls and bubbles hit, giving them a delay in seconds and a
 * mark type, and records notes for effects that need more than marks. An area method typically
 * marks its centre, then the cells of its pattern, and collects those that set off an effect of
 * their own. These go through chainAll to markBySpecialKind, which reads the delay already stored
 * in the cell and calls the method for its kind, so a cell must be marked before it is chained.
 * The grid is the shared state: a delay of -1 means free. A preview still writes marks, but adds
 * no notes and draws nothing at random.
 */
#include "board/AreaEffects.h"

#include <algorithm>
#include <cmath>

#include "board/BoardGrid.h"
#include "board/ColorFlood.h"
#include "board/FieldSearches.h"
#include "engine/base/Log.h"

namespace {

constexpr float kBombRing = 1.0f / 6.0f;
constexpr float kFireRing = 1.0f / 3.0f;
constexpr float kWaterStep = 7.0f / 60.0f;
constexpr float kGreenStep = 11.0f / 60.0f;
constexpr int kGreenRows = 6;
constexpr float kRainbowStep = 0.06f;
constexpr int kRainbowPasses = 20;
constexpr float kBirdStart = 1.8f;
constexpr float kBirdStep = 15.0f / 60.0f;
constexpr float kBirdMiddle = 360.0f;
constexpr int kArrowSteps = 11;
constexpr float kArrowStep = 3.75f / 60.0f;
constexpr float kBottleDelay = 1.1666666f;
constexpr int kBottleTagRange = 20;
// Colours run from 1 to this value. The bottle treats a stored colour outside that range as not
// chosen yet, and the rainbow spreads beyond its first ring only through cells whose matchColor
// lies inside it.
constexpr int kHighestColour = 9;
constexpr int kRocketSteps = 19;
// The burst time in markRocketLine repeats this step as the literal 5 in 5 * steps + 10, so the
// two have to change together or the blast will no longer follow the end of the flight.
constexpr float kRocketStep = 5.0f / 60.0f;
// Flight time noted for a rocket that is blocked at its first step or has a direction outside the
// six known ones.
constexpr float kRocketStill = 1.0f / 60.0f;
constexpr float kVolcanoRing = 0.3f;
constexpr int kStrongVolcano = 3;
constexpr int kStrongRings = 5;
constexpr int kRings = 3;
constexpr int kWalkCells = 3;
constexpr int kWalkTries = 100;
constexpr float kBeeTarget = 0.77778f + 0.5f + 0.3f;
constexpr float kBeeTrailStep = 0.06f;
constexpr float kBroomFirst = 1.2f;
constexpr float kBroomStart = 1.1f;
constexpr float kBroomStep = 0.06f;
constexpr float kFireworksDelay = 1.2f;
constexpr int kFireworksTargets = 3;
// A fireworks pick that would set off another effect is drawn again, this often at most.
constexpr int kFireworksRedraws = 30;
constexpr float kCauldronStep = 7.0f / 60.0f;
constexpr float kCauldronPartStep = 10.0f / 60.0f;
constexpr float kVolcanoTriggerScale = 0.1f;
constexpr float kVolcanoTriggerBase = 0.1f;
// Chained effects nest at most this deep, and run at most this many times a cell per resolution.
constexpr int kMaxChainDepth = 512;
// Multiplied by the cell count when an AreaEffects is built, so a board of 100 cells allows 800
// chained effects. Nothing here refills it afterwards.
constexpr int kChainBudgetPerCell = 8;

bool isOdd(int row)
{
    return (row & 1) != 0;
}

// The column of the cells above and below that lie to the left.
int diagonalColumn(const PlateIdx& cell)
{
    return isOdd(cell.row) ? cell.column : cell.column - 1;
}

// Straight up gives 0, right 90, left -90 and straight down 180. The result is not wrapped to
// -180..180: a target down and to the left at 45 degrees gives 90 + 135 = 225. Two equal points
// give 90, since atan2(0, 0) is 0.
float degreesFromUp(const engine::Vec2& from, const engine::Vec2& to)
{
    return 90.0f - std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
}

// The % operator keeps the sign of the dividend, so a negative draw would give a negative index:
// -3 with modulus 20 leaves -3, which becomes 17 here. The modulus must be positive.
int positiveModulo(int value, int modulus)
{
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

} // namespace

// A container added to Notes has to be handled both here and in empty(), or old entries would
// survive a clear or go unnoticed.
void AreaEffects::Notes::clear()
{
    rockets.clear();
    throws.clear();
    bottleColours.clear();
    beeTargets.clear();
    beeTrails.clear();
    clearedTriggers.clear();
    cauldronDrops.clear();
    beeResets.clear();
}

bool AreaEffects::Notes::empty() const
{
    return rockets.empty() && throws.empty() && bottleColours.empty() && beeTargets.empty() && beeTrails.empty() &&
           clearedTriggers.empty() && cauldronDrops.empty() && beeResets.empty();
}

// The preview flag holds for the whole life of the object. The chain budget counts at least one
// cell, so even an empty grid starts with 8 runs rather than none.
AreaEffects::AreaEffects(BoardGrid& grid, Notes& notes, std::function<int()> pool, std::function<int()> colour,
                         const engine::Vec2& launcher, bool preview)
    : _grid(grid),
      _notes(notes),
      _pool(std::move(pool)),
      _colour(std::move(colour)),
      _launcher(launcher),
      _preview(preview),
      _chainBudget(std::max(grid.cellCount(), 1) * kChainBudgetPerCell)
{
}

// Without a pool every draw is 0, so callers must cope with the same number coming back each time;
// the walk in markRemoveThree does so by limiting its tries.
int AreaEffects::draw()
{
    return _pool ? _pool() : 0;
}

// The common gate for taking a cell. The test for exactly -1 is what lets the first effect to
// reach a cell keep it: a later effect finds another delay there and passes over it, so neither
// the time nor the type changes.
bool AreaEffects::markable(const PlateIdx& cell) const
{
    if (!_grid.inGrid(cell)) {
        return false;
    }
    const BoardCell& facts = _grid.at(cell);
    return facts.has(BoardCell::RandomTarget) && facts.markDelay == -1.0f && !_grid.isShielded(cell);
}

// Rows grow downwards, so `lowest` is the larger number and callers loop from it down to
// `highest`. With 20 used rows of 30, a limit of 11 and a start line of 0, the range is 19 to 9,
// which is 11 rows. With no used rows `lowest` is -1, and a loop runs zero times as long as the
// start line is not negative.
void AreaEffects::visibleRows(int& lowest, int& highest) const
{
    lowest = std::min(_grid.usedRows, _grid.rowCount) - 1;
    highest = std::max(lowest - _grid.visibleRowLimit + 1, _grid.startLine);
}

// A surrounding part of a larger object is not marked itself; the mark is handed to
// markObjectHead. The result is false only when that call returns a negative index, and
// markAndCollect then leaves the cell out of the chain.
bool AreaEffects::markOrObject(int index, float delay, int type)
{
    const PlateIdx cell = _grid.cellOf(index);
    if (_grid.at(index).kind == BubbleCoreSurround) {
        return ColorFlood::markObjectHead(_grid, cell, delay, type) >= 0;
    }
    _grid.mark(index, delay, type);
    return true;
}

void AreaEffects::markAndCollect(int index, float delay, int type, std::vector<int>& chain)
{
    if (markOrObject(index, delay, type) && _grid.at(index).affectsNeighbours()) {
        chain.push_back(index);
    }
}

// Recurses through markBySpecialKind, so each running effect needs its own local chain vector.
// Calling this after the whole pattern is marked lets the outer effect claim its cells before any
// chained effect can take them.
void AreaEffects::chainAll(const std::vector<int>& chain)
{
    for (int index : chain) {
        markBySpecialKind(_grid.cellOf(index));
    }
}

// A ball's effect can be centred on a cell that holds a different special bubble, and that bubble
// then goes off as well. Comparing with `ownKind` stops an effect from starting itself again on
// its own centre.
void AreaEffects::chainCentre(int index, int ownKind)
{
    const BoardCell& centre = _grid.at(index);
    if (centre.kind != ownKind && centre.affectsNeighbours()) {
        markBySpecialKind(_grid.cellOf(index));
    }
}

// Two limits end chains that lead back to each other: the depth bounds the recursion, and the
// budget bounds the total work, since it is spent per call and not given back on return. The early
// return comes before the depth is raised, so each increment is matched by the decrement at the
// end.
void AreaEffects::markBySpecialKind(const PlateIdx& cell)
{
    if (!_grid.inGrid(cell) || _depth >= kMaxChainDepth || _chainBudget <= 0) {
        return;
    }
    --_chainBudget;
    ++_depth;
    const BoardCell& facts = _grid.at(cell);
    // Copied before the effect runs, because the call may mark this same cell again while `facts`
    // still refers to it.
    const float delay = facts.markDelay;
    switch (facts.kind) {
    case BubbleKind3:
        markBallNeighbours(cell, delay);
        break;
    case BubbleKind4:
        markFireBallArea(cell, delay);
        break;
    case BubbleKind6:
        markRainbowBallArea(cell, delay);
        break;
    case BubbleKind7:
        markWaterBallArea(cell, delay);
        break;
    case BubbleGreenProp:
        markGreenBallColumn(cell, delay);
        break;
    case BubbleKind12:
        markArrowLine(cell, delay);
        break;
    case BubbleRegularBottle:
        markBottleBubbles(cell, delay);
        break;
    case BubbleKind43:
        markRocketLine(cell, delay);
        break;
    case BubbleKind44:
        markVolcanoNeighbours(cell, static_cast<int>(delay));
        break;
    // This kind has no area of its own. It passes the hit on to a volcano in either of the two
    // cells diagonally above it, using its own delay cut to whole seconds.
    case BubbleKind45: {
        const int left = diagonalColumn(cell);
        for (const PlateIdx above : {PlateIdx{left, cell.row - 1}, PlateIdx{left + 1, cell.row - 1}}) {
            if (_grid.inGrid(above) && _grid.at(above).kind == BubbleKind44) {
                markVolcanoNeighbours(above, static_cast<int>(delay));
            }
        }
        break;
    }
    case BubbleBee:
        markBeeTarget(cell, delay);
        break;
    case BubbleBroom:
        markBroomBubbles(cell, delay);
        break;
    default:
        break;
    }
    --_depth;
}

void AreaEffects::markBallNeighbours(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    // The centre is marked without asking markable, so a delay it already has is replaced. Its own
    // effect, if it is of another kind, runs before the ring is marked and may therefore claim
    // neighbours first.
    markOrObject(centre, delay, kBurst);
    chainCentre(centre, BubbleKind3);
    std::vector<int> chain;
    for (const PlateIdx& next : _grid.neighbourCells(cell)) {
        if (markable(next)) {
            markAndCollect(_grid.indexOf(next), delay + kBombRing, kBurst, chain);
        }
    }
    chainAll(chain);
}

void AreaEffects::markFireBallArea(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    if (markable(cell) && _grid.at(centre).kind != BubbleCrackable) {
        markOrObject(centre, delay, kBurst);
        chainCentre(centre, BubbleKind4);
    }
    std::vector<int> chain;
    const NeighbourCells ringOne = _grid.neighbourCells(cell);
    for (const PlateIdx& next : ringOne) {
        if (markable(next)) {
            markAndCollect(_grid.indexOf(next), delay + kFireRing, kBurst, chain);
        }
    }
    // The second ring is found as the neighbours of the first, which also yields the centre and
    // the first ring again; those already marked are dropped by markable. With delay 0 the first
    // ring bursts at 1/3 and the second at 2/3, except that a part of a larger object in the
    // second ring still gets 1/3.
    for (const PlateIdx& one : ringOne) {
        for (const PlateIdx& next : _grid.neighbourCells(one)) {
            if (!markable(next)) {
                continue;
            }
            const int index = _grid.indexOf(next);
            const bool part = _grid.at(index).kind == BubbleCoreSurround;
            markAndCollect(index, delay + (part ? kFireRing : 2.0f * kFireRing), kBurst, chain);
        }
    }
    chainAll(chain);
}

// Colours the centre and then gives every visible cell of the ball's colour a delay equal to its
// straight distance in rows and columns: 3 rows and 4 columns away gives 5. These cells are not
// checked with markable, so an earlier delay is overwritten, and they are not chained.
void AreaEffects::markMagicBallColor(const PlateIdx& cell, int ballColour)
{
    if (_grid.inGrid(cell) && cell.row >= _grid.startLine && markable(cell) &&
        _grid.at(cell).kind != BubbleCrackable) {
        const int centre = _grid.indexOf(cell);
        markOrObject(centre, 0.0f, kColourMark);
        chainCentre(centre, BubbleKind5);
    }
    // Zero stands for no colour. Going on would match the cells whose own matchColor is 0.
    if (ballColour == 0) {
        return;
    }
    int lowest = 0;
    int highest = 0;
    visibleRows(lowest, highest);
    for (int row = lowest; row >= highest; --row) {
        for (int column = 0; column < _grid.columnCount; ++column) {
            const int index = _grid.indexOf({column, row});
            if (!_grid.isValidCell({column, row}) || _grid.at(index).matchColor != ballColour) {
                continue;
            }
            const auto rows = static_cast<float>(row - cell.row);
            const auto columns = static_cast<float>(column - cell.column);
            _grid.setMarkDelay(index, std::sqrt(rows * rows + columns * columns));
        }
    }
}

// Spreads outwards by sweeping the whole grid until a sweep changes nothing or 20 sweeps are done.
// The cells around the centre are taken whatever their colour; from there the mark passes only
// between neighbours that share a colour. With delay 0, a neighbour gets 0.06 and a cell of the
// same colour behind it 0.12.
void AreaEffects::markRainbowBallArea(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    markOrObject(centre, delay, kRainbow);
    chainCentre(centre, BubbleKind6);
    std::vector<int> chain;
    for (int pass = 0; pass < kRainbowPasses; ++pass) {
        bool markedAny = false;
        for (int row = _grid.rowCount - 1; row >= 0; --row) {
            for (int column = 0; column < _grid.columnCount; ++column) {
                const PlateIdx at{column, row};
                const int index = _grid.indexOf(at);
                const BoardCell& facts = _grid.at(index);
                if (_grid.isShielded(at) || !facts.has(BoardCell::RandomTarget) || facts.has(BoardCell::Blocked)) {
                    continue;
                }
                for (const PlateIdx& next : _grid.neighbourCells(at)) {
                    const BoardCell& neighbour = _grid.at(next);
                    if (neighbour.markDelay < 0.0f) {
                        continue;
                    }
                    const float reached = neighbour.markDelay + kRainbowStep;
                    // A marked cell is taken again when a shorter way reaches it, so the final
                    // delay does not depend on the sweep direction alone. Such a cell can enter
                    // the chain twice, which the chain budget has to absorb.
                    const bool later = facts.markDelay == -1.0f || facts.markDelay > reached;
                    // The exact float comparison recognises the centre by its delay. It works
                    // because that value was stored unchanged, not computed again; other cells
                    // marked with the very same delay count as centres too.
                    if (neighbour.markDelay == delay) {
                        if (!later) {
                            continue;
                        }
                        if (neighbour.kind == BubbleCoreSurround) {
                            // The call stands to the left of || on purpose of evaluation order:
                            // with `markedAny` first, the object would no longer be marked once
                            // anything else in this sweep had been.
                            markedAny = ColorFlood::markObjectHead(_grid, next, delay + kRainbowStep, kBurst) >= 0 ||
                                        markedAny;
                            continue;
                        }
                        markAndCollect(index, reached, kRainbow, chain);
                        markedAny = true;
                        break;
                    }
                    if (later && facts.matchColor >= 1 && facts.matchColor <= kHighestColour &&
                        facts.sharesColorWith(neighbour, false)) {
                        markAndCollect(index, reached, kRainbow, chain);
                        markedAny = true;
                        break;
                    }
                }
            }
        }
        if (!markedAny) {
            break;
        }
    }
    chainAll(chain);
}

void AreaEffects::markWaterBallArea(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    if (markable(cell) && _grid.at(centre).kind != BubbleCrackable) {
        markOrObject(centre, delay, kWaterRow);
        // From and to are the same point, so the centre gets the tag 90, the same as cells to its
        // right. Cells to its left get about -90.
        _grid.setTag(centre, static_cast<int>(degreesFromUp(_grid.cellPosition(cell), _grid.cellPosition(cell))));
        chainCentre(centre, BubbleKind7);
    }
    std::vector<int> chain;
    const engine::Vec2 from = _grid.cellPosition(cell);
    // Odd rows hold one cell less than even ones.
    const int columns = isOdd(cell.row) ? _grid.columnCount - 1 : _grid.columnCount;
    for (int column = 0; column < columns; ++column) {
        const PlateIdx at{column, cell.row};
        if (!markable(at)) {
            continue;
        }
        const int index = _grid.indexOf(at);
        // The wave runs both ways from the centre at the same speed: 3 columns away on either side
        // gives delay + 21/60, or 0.35 seconds later.
        markAndCollect(index, delay + static_cast<float>(std::abs(column - cell.column)) * kWaterStep, kWaterRow, chain);
        _grid.setTag(index, static_cast<int>(degreesFromUp(from, _grid.cellPosition(at))));
    }
    chainAll(chain);
}

// Climbs up to 6 rows in the same column number, so on the staggered grid the cells lie in a
// slight zigzag. A cell that can't be marked is skipped without stopping the climb, and a later
// one keeps the delay of its own distance; only the start line or the top of the grid ends it.
void AreaEffects::markGreenBallColumn(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    if (markable(cell) && _grid.at(centre).kind != BubbleCrackable) {
        markOrObject(centre, delay, kGreenColumn);
        chainCentre(centre, BubbleGreenProp);
    }
    std::vector<int> chain;
    for (int step = 1; step <= kGreenRows; ++step) {
        const PlateIdx at{cell.column, cell.row - step};
        if (at.row < _grid.startLine || at.row < 0) {
            break;
        }
        if (!_grid.isValidCell(at) || !markable(at)) {
            continue;
        }
        markAndCollect(_grid.indexOf(at), delay + static_cast<float>(step) * kGreenStep, kGreenColumn, chain);
    }
    chainAll(chain);
}

void AreaEffects::markBirdBallRows()
{
    int lowest = 0;
    int highest = 0;
    visibleRows(lowest, highest);
    std::vector<int> chain;
    for (int row = lowest; row >= highest; --row) {
        for (int column = 0; column < _grid.columnCount; ++column) {
            const int index = _grid.indexOf({column, row});
            const BoardCell& facts = _grid.at(index);
            // Tests isMarked in place of markable, so shielded cells are hit by this effect as
            // well.
            if (!_grid.isValidCell({column, row}) || facts.isMarked() || !facts.has(BoardCell::RandomTarget)) {
                continue;
            }
            const float x = _grid.cellPosition({column, row}).x;
            // The rows clear from the middle outwards: a bubble two cell pitches from the centre
            // line gets 1.8 + 2 * 0.25 = 2.3 seconds, on either side and in any row.
            const float delay = kBirdStart + std::fabs(x - kBirdMiddle) / _grid.cellPitch * kBirdStep;
            markAndCollect(index, delay, kBirdRows, chain);
            if ((facts.kind == BubbleKind26 || facts.kind == BubbleKind28) && !_preview) {
                _notes.clearedTriggers.push_back(index);
            }
        }
    }
    chainAll(chain);
}

void AreaEffects::markArrowLine(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    markOrObject(centre, delay, kBurst);
    chainCentre(centre, BubbleKind12);
    const int direction = _grid.at(centre).direction;
    std::vector<int> chain;
    PlateIdx at = cell;
    for (int step = 1; step <= kArrowSteps; ++step) {
        switch (direction) {
        case 30:
            at = {diagonalColumn(at) + 1, at.row - 1};
            break;
        case -30:
            at = {diagonalColumn(at), at.row - 1};
            break;
        case 90:
            at = {at.column + 1, at.row};
            break;
        case -90:
            at = {at.column - 1, at.row};
            break;
        default:
            // Ends the loop for an unknown direction: `continue` goes to the loop's own increment,
            // which takes `step` past the limit. A plain break would only leave the switch and go
            // on to mark cells.
            step = kArrowSteps;
            continue;
        }
        if (!_grid.isValidCell(at)) {
            break;
        }
        if (markable(at)) {
            markAndCollect(_grid.indexOf(at), delay + static_cast<float>(step) * kArrowStep, kBurst, chain);
        }
    }
    chainAll(chain);
}

void AreaEffects::markBottleBubbles(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    markOrObject(centre, delay, kBurst);
    chainCentre(centre, BubbleRegularBottle);
    int colour = _grid.at(centre).colorValue;
    // A preview can't know a colour that is still to be drawn, so it stops with just the bottle
    // marked. Otherwise the colour is drawn once, stored in the cell and noted, so that a later
    // call for the same bottle finds it and does not draw again.
    if (colour <= 0 || colour > kHighestColour) {
        if (_preview) {
            return;
        }
        colour = _colour ? _colour() : 0;
        _grid.at(centre).colorValue = colour;
        _notes.bottleColours.emplace_back(centre, colour);
    }
    if (!_preview) {
        engine::log("plateBottleMarkBubbles %d", colour);
    }
    Throw thrown{centre, {}};
    int lowest = 0;
    int highest = 0;
    visibleRows(lowest, highest);
    for (int row = lowest; row >= highest; --row) {
        for (int column = 0; column < _grid.columnCount; ++column) {
            const PlateIdx at{column, row};
            if (!_grid.isValidCell(at) || !_grid.at(at).matchesColor(colour, false, false) || !markable(at)) {
                continue;
            }
            const int index = _grid.indexOf(at);
            markOrObject(index, delay + kBottleDelay, kBurst);
            if (!_preview) {
                // One number is drawn per target, in the order of the scan from the bottom row up
                // and from left to right. Changing the scan order changes which target gets which
                // tag, and an added draw shifts all later ones from the same pool.
                _grid.setTag(index, positiveModulo(draw(), kBottleTagRange));
                thrown.targets.push_back(index);
            }
        }
    }
    if (!_preview) {
        _notes.throws.push_back(std::move(thrown));
    }
}

// Fills the connected cells of one kind with a single delay. A cell is marked before it is pushed,
// so isMarked keeps it from entering the stack twice. The starting cell is marked whatever its
// kind is.
void AreaEffects::markGlassCluster(const PlateIdx& cell, int delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    std::vector<int> stack{_grid.indexOf(cell)};
    _grid.setMarkDelay(stack.back(), static_cast<float>(delay));
    while (!stack.empty()) {
        const PlateIdx at = _grid.cellOf(stack.back());
        stack.pop_back();
        for (const PlateIdx& next : _grid.neighbourCells(at)) {
            const int index = _grid.indexOf(next);
            const BoardCell& facts = _grid.at(index);
            if (facts.kind == BubbleKind40 && !facts.isMarked()) {
                _grid.setMarkDelay(index, static_cast<float>(delay));
                stack.push_back(index);
            }
        }
    }
}

// Follows the rocket for up to 19 cells and then bursts around the last cell it reached. Empty and
// already marked cells let it pass, as do two kinds that it marks on the way; any other bubble
// stops it one cell before. That bubble is usually a neighbour of the end cell, so the burst can
// still take it.
void AreaEffects::markRocketLine(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell) || _grid.at(cell).kind != BubbleKind43) {
        return;
    }
    const int rocket = _grid.indexOf(cell);
    markOrObject(rocket, delay, kBurst);
    const int direction = _grid.at(rocket).direction;
    int end = rocket;
    int steps = 0;
    float seconds = kRocketStill;
    PlateIdx at = cell;
    for (int step = 1; step <= kRocketSteps; ++step) {
        switch (direction) {
        case 0:
            at = {at.column + 1, at.row};
            break;
        case 60:
            at = {diagonalColumn(at) + 1, at.row + 1};
            break;
        case 120:
            at = {diagonalColumn(at), at.row + 1};
            break;
        case 180:
            at = {at.column - 1, at.row};
            break;
        case 240:
            at = {diagonalColumn(at), at.row - 1};
            break;
        case 300:
            at = {diagonalColumn(at) + 1, at.row - 1};
            break;
        default:
            // An unknown direction leads to a cell outside the grid, so the check below ends the
            // flight at the rocket's own cell.
            at = {-1, -1};
            break;
        }
        if (!_grid.isValidCell(at)) {
            break;
        }
        const int index = _grid.indexOf(at);
        const BoardCell& facts = _grid.at(index);
        if (!facts.isEmpty() && !facts.isMarked()) {
            if (facts.kind != BubbleKind15 && facts.kind != BubbleLeaf) {
                break;
            }
            _grid.mark(index, delay + static_cast<float>(step) * kRocketStep, kBurst);
        }
        end = index;
        steps = step;
        seconds = static_cast<float>(step) * kRocketStep;
    }
    if (!_preview) {
        _notes.rockets.push_back({rocket, end, seconds});
    }
    std::vector<int> chain;
    // Ten frames at 60 per second after the rocket arrives. A flight of 4 cells with delay 0 takes
    // 20/60, so the neighbours burst at 30/60, or 0.5 seconds.
    const float burst = delay + static_cast<float>(5 * steps + 10) / 60.0f;
    for (const PlateIdx& next : _grid.neighbourCells(_grid.cellOf(end))) {
        if (markable(next)) {
            markAndCollect(_grid.indexOf(next), burst, kBurst, chain);
        }
    }
    chainAll(chain);
}

// Marks a widening wedge above the volcano, one row per ring, so ring n spans n + 1 columns. The
// delay is in whole seconds and each ring adds 0.3, so with delay 2 the first ring goes at 2.3.
void AreaEffects::markVolcanoNeighbours(const PlateIdx& cell, int delay)
{
    if (!_grid.inGrid(cell) || _grid.at(cell).kind != BubbleKind44) {
        return;
    }
    const int volcano = _grid.indexOf(cell);
    _grid.mark(volcano, static_cast<float>(delay), kBurst);
    const int rings = _grid.at(volcano).colorValue == kStrongVolcano ? kStrongRings : kRings;
    std::vector<int> chain;
    int first = cell.column;
    int last = cell.column;
    for (int ring = 1; ring <= rings; ++ring) {
        const int previousRow = cell.row - ring + 1;
        // The stagger decides which side grows when moving up a row. From column 4 in row 6 the
        // spans are 3 to 4 in row 5, 3 to 5 in row 4 and 2 to 5 in row 3.
        if (!isOdd(previousRow)) {
            --first;
        } else {
            ++last;
        }
        const int row = cell.row - ring;
        for (int column = first; column <= last; ++column) {
            const PlateIdx at{column, row};
            if (!_grid.isValidCell(at)) {
                continue;
            }
            const int index = _grid.indexOf(at);
            const BoardCell& facts = _grid.at(index);
            // Collected before the check for marks, so a special bubble that another effect has
            // already marked is chained once more. The depth and budget limits in
            // markBySpecialKind keep volcanoes and their neighbours from feeding each other
            // without end.
            if (facts.affectsNeighbours()) {
                chain.push_back(index);
            }
            if (facts.isMarked() || facts.has(BoardCell::PlainColored)) {
                continue;
            }
            markOrObject(index, static_cast<float>(delay) + kVolcanoRing * static_cast<float>(ring), kBurst);
            if ((facts.kind == BubbleKind26 || facts.kind == BubbleKind28) && !_preview) {
                _notes.clearedTriggers.push_back(index);
            }
        }
    }
    chainAll(chain);
}

// Takes up to three more cells by a random walk from the centre, each a neighbour of the one
// before. When a pass finds no cell within its tries, the walk stays where it is and the next pass
// tries from there again. Each try uses up one number from the pool, including those that are
// rejected.
void AreaEffects::markRemoveThree(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int centre = _grid.indexOf(cell);
    _grid.mark(centre, delay, kRemoveThree);
    if (_preview) {
        return;
    }
    std::vector<int> walk;
    PlateIdx current = cell;
    for (int pass = 0; pass < kWalkCells; ++pass) {
        const NeighbourCells around = _grid.neighbourCells(current);
        // A cell with no neighbours gives nothing to walk to; nothing is drawn for it.
        for (int tries = 0; tries < kWalkTries && !around.empty(); ++tries) {
            const PlateIdx candidate = around[positiveModulo(draw(), around.size())];
            const int index = _grid.indexOf(candidate);
            // The cells of the walk are marked only after it is complete, so markable alone would
            // let the same cell be picked twice; the search in `walk` prevents that.
            if (index == centre || std::find(walk.begin(), walk.end(), index) != walk.end() || !markable(candidate)) {
                continue;
            }
            if (_grid.at(index).isEmpty()) {
                continue;
            }
            walk.push_back(index);
            current = candidate;
            break;
        }
    }
    for (std::size_t j = 0; j < walk.size(); ++j) {
        std::vector<int> chain;
        // The walked cells follow at 10/60, 20/60 and 30/60 after the centre. Each is chained
        // before the next is marked, and the next is then marked without another check, so it gets
        // this delay even if a chained effect reached it first.
        markAndCollect(walk[j], delay + static_cast<float>(10 * static_cast<int>(j) + 10) / 60.0f, kRemoveThree, chain);
        chainAll(chain);
    }
}

void AreaEffects::markBeeTarget(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    const int bee = _grid.indexOf(cell);
    markOrObject(bee, delay, kBurst);
    if (!_preview) {
        _grid.at(bee).colorValue = 0;
        _notes.beeResets.push_back(bee);
    }
    int target = -1;
    // Looks outwards from the bee's row, one row up and one row down per round, so the nearest row
    // with a target wins. Within a round the smaller column comes first, and up comes before down.
    // The bee's own row is tested only once, by the upward check.
    for (int i = 0; i < _grid.usedRows && target < 0; ++i) {
        for (int column = 0; column < _grid.columnCount && target < 0; ++column) {
            const PlateIdx up{column, cell.row - i};
            if (_grid.isValidCell(up) && _grid.at(up).has(BoardCell::BeeTarget)) {
                target = _grid.indexOf(up);
                break;
            }
            const PlateIdx down{column, cell.row + i};
            if (i > 0 && _grid.inGrid(down) && _grid.at(down).has(BoardCell::BeeTarget)) {
                target = _grid.indexOf(down);
            }
        }
    }
    if (target < 0) {
        return;
    }
    _grid.mark(target, delay + kBeeTarget, kBurst);
    if (!_preview) {
        _notes.beeTargets.emplace_back(bee, target);
    }
    bool trailMarked = false;
    // The trail is marked backwards, from the target along connected trail cells, adding 0.06 per
    // cell. A sweep may carry the mark over several cells, and the loop ends early when a sweep
    // adds none.
    for (int pass = 0; pass < _grid.columnCount; ++pass) {
        bool markedAny = false;
        for (int row = _grid.rowCount - 1; row >= 0; --row) {
            for (int column = 0; column < _grid.columnCount; ++column) {
                const PlateIdx at{column, row};
                const BoardCell& facts = _grid.at(at);
                if (facts.isMarked() || !facts.has(BoardCell::BeeTrail)) {
                    continue;
                }
                for (const PlateIdx& next : _grid.neighbourCells(at)) {
                    const BoardCell& neighbour = _grid.at(next);
                    if (neighbour.markDelay >= 0.0f &&
                        (neighbour.has(BoardCell::BeeTarget) || neighbour.has(BoardCell::BeeTrail))) {
                        _grid.mark(_grid.indexOf(at), neighbour.markDelay + kBeeTrailStep, kBurst);
                        markedAny = true;
                        trailMarked = true;
                        break;
                    }
                }
            }
        }
        if (!markedAny) {
            break;
        }
    }
    if (trailMarked && !_preview) {
        _grid.at(bee).colorValue = 1;
        _notes.beeTrails.push_back(bee);
    }
}

// Sweeps a path from the left edge towards the right, beginning at the lowest bubble in column 0.
// With delay 0 the first bubble is marked at 1.2 and the following ones at 1.22, 1.28 and 1.34.
// The swept bubbles are not chained.
void AreaEffects::markBroomBubbles(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell)) {
        return;
    }
    markOrObject(_grid.indexOf(cell), delay, kBurst);
    int start = -1;
    for (int row = std::min(_grid.usedRows, _grid.rowCount) - 1; row >= 0 && start < 0; --row) {
        if (!_grid.at(PlateIdx{0, row}).isEmpty()) {
            start = _grid.indexOf({0, row});
        }
    }
    if (start < 0) {
        return;
    }
    _grid.mark(start, delay + kBroomFirst, kBroom);
    std::vector<int> stack{start};
    int further = 0;
    while (!stack.empty()) {
        const PlateIdx at = _grid.cellOf(stack.back());
        const int left = diagonalColumn(at);
        // The order is the preference of the path: down first, then right, then up, and left last,
        // which keeps it low and moving to the right.
        const PlateIdx order[] = {{left, at.row + 1},     {left + 1, at.row + 1}, {at.column + 1, at.row},
                                  {left + 1, at.row - 1}, {left, at.row - 1},     {at.column - 1, at.row}};
        int chosen = -1;
        for (const PlateIdx& next : order) {
            if (!_grid.inGrid(next)) {
                continue;
            }
            const BoardCell& facts = _grid.at(next);
            if (!facts.isEmpty() && facts.has(BoardCell::RandomTarget) && !facts.has(BoardCell::Blocked) &&
                !facts.isMarked()) {
                chosen = _grid.indexOf(next);
                break;
            }
        }
        if (chosen < 0) {
            // A dead end steps back to the previous bubble and tries its other neighbours.
            // `further` is not reduced, so delays keep rising along the path, and marked cells are
            // not chosen again, so the search must end.
            stack.pop_back();
            continue;
        }
        ++further;
        _grid.mark(chosen, delay + kBroomStart + kBroomStep * static_cast<float>(further + 1), kBroom);
        stack.push_back(chosen);
        if (_grid.cellOf(chosen).column == _grid.columnCount - 1) {
            break;
        }
    }
}

// Takes, in each row up to the top of the screen, the two cells whose direction from the launcher
// is closest to `degrees`, and returns how many were taken. They all get delay 0, and chains run
// only after the last row.
int AreaEffects::markCannonLine(float degrees)
{
    int count = 0;
    std::vector<int> chain;
    for (int row = _grid.rowCount - 1; row >= 0; --row) {
        if (_grid.cellPosition({0, row}).y > _grid.visibleSize.height) {
            break;
        }
        int first = 0;
        int second = 0;
        float firstGap = 0.0f;
        float secondGap = 0.0f;
        bool haveFirst = false;
        bool haveSecond = false;
        // Starts and ends outside the board so that a line passing near or beyond a side can have
        // an outside column as its nearest. Those picks are dropped below; otherwise two edge
        // cells would be taken however far away the line is.
        for (int column = -2; column <= _grid.columnCount; ++column) {
            const float gap = std::fabs(degrees - degreesFromUp(_launcher, _grid.cellPosition({column, row})));
            if (!haveFirst || gap < firstGap) {
                if (haveFirst) {
                    // The former best becomes the runner-up. For gaps of 9, 4, 2 and 5 the nearest
                    // ends at 2 and the second at 4.
                    second = first;
                    secondGap = firstGap;
                    haveSecond = true;
                }
                first = column;
                firstGap = gap;
                haveFirst = true;
            } else if (gap > firstGap && (!haveSecond || gap < secondGap)) {
                second = column;
                secondGap = gap;
                haveSecond = true;
            }
        }
        for (const int column : {first, second}) {
            if ((column == second && !haveSecond) || column < 0 || column >= _grid.columnCount) {
                continue;
            }
            const PlateIdx at{column, row};
            if (markable(at) && !_grid.at(at).isEmpty()) {
                markAndCollect(_grid.indexOf(at), 0.0f, kColourMark, chain);
                ++count;
            }
        }
    }
    chainAll(chain);
    return count;
}

// Does nothing in a preview, since its targets are random. When no plain target turns up within 31
// picks, or the search returns none, no further targets are tried; the throw is noted even with
// fewer than three.
void AreaEffects::markFireworksTargets(const PlateIdx& cell, float delay)
{
    if (!_grid.inGrid(cell) || _preview) {
        return;
    }
    Throw thrown{_grid.indexOf(cell), {}};
    for (int target = 0; target < kFireworksTargets; ++target) {
        int pick = -1;
        for (int redraw = 0; redraw <= kFireworksRedraws; ++redraw) {
            pick = FieldSearches::pickRandomTarget(_grid, true, _pool);
            if (pick < 0 || !_grid.at(pick).affectsNeighbours()) {
                break;
            }
            pick = -1;
        }
        if (pick < 0) {
            break;
        }
        markOrObject(pick, delay + kFireworksDelay, kBurst);
        thrown.targets.push_back(pick);
    }
    _notes.throws.push_back(std::move(thrown));
}

void AreaEffects::triggerVolcanoesAround(const PlateIdx& popped)
{
    if (!_grid.inGrid(popped)) {
        return;
    }
    const float value = _grid.at(popped).markDelay * kVolcanoTriggerScale + kVolcanoTriggerBase;
    auto setOff = [this, value](const PlateIdx& at) {
        _grid.setMarkDelay(_grid.indexOf(at), value);
        markVolcanoNeighbours(at, static_cast<int>(value));
    };
    for (const PlateIdx& next : _grid.neighbourCells(popped)) {
        const BoardCell& facts = _grid.at(next);
        // Two neighbours can belong to the same volcano, so the mark is tested again for the cell
        // above before it is set off. The first one to reach the volcano marks it, and the second
        // then passes it by.
        if (facts.isMarked()) {
            continue;
        }
        if (facts.kind == BubbleKind44) {
            setOff(next);
        } else if (facts.kind == BubbleKind45) {
            const int left = diagonalColumn(next);
            for (const PlateIdx above : {PlateIdx{left, next.row - 1}, PlateIdx{left + 1, next.row - 1}}) {
                if (_grid.inGrid(above) && _grid.at(above).kind == BubbleKind44 && !_grid.at(above).isMarked()) {
                    setOff(above);
                }
            }
        }
    }
}

// Lets each cauldron drip downwards until the first row in which something can be marked, and
// tells whether any cauldron hit a bubble. The delay grows with the distance: 3 rows down gives
// 21/60, or 30/60 for a part of a larger object.
bool AreaEffects::pourCauldrons()
{
    if (!_grid.kindOnBoard[BubbleCauldron]) {
        return false;
    }
    bool markedAny = false;
    const int lowest = std::min(_grid.usedRows, _grid.rowCount - 1);
    const int steps = _grid.visibleRowLimit + 1;
    for (int row = lowest; row >= 0 && row > lowest - steps; --row) {
        for (int column = 0; column < _grid.columnCount; ++column) {
            if (_grid.at(PlateIdx{column, row}).kind != BubbleCauldron) {
                continue;
            }
            const int cauldron = _grid.indexOf({column, row});
            const int left = diagonalColumn({column, row});
            for (int length = 1; length <= steps; ++length) {
                if (!_preview) {
                    // Every length tried is noted, including the rows where nothing was hit, so a
                    // cauldron that hits at length 3 leaves three entries.
                    _notes.cauldronDrops.emplace_back(cauldron, length);
                }
                std::vector<PlateIdx> cells;
                // Rows an odd distance away are shifted by half a cell, so two cells lie below the
                // cauldron there, and one at even distances. From column 4 in row 3 these are
                // columns 4 and 5 in row 4, then column 4 in row 5. Cells past the edge are turned
                // away by markable.
                if (isOdd(length)) {
                    cells = {{left, row + length}, {left + 1, row + length}};
                } else {
                    cells = {{column, row + length}};
                }
                std::vector<int> chain;
                bool marked = false;
                for (const PlateIdx& at : cells) {
                    if (!markable(at) || _grid.at(at).isEmpty()) {
                        continue;
                    }
                    const int index = _grid.indexOf(at);
                    const bool part = _grid.at(index).kind == BubbleCoreSurround;
                    markAndCollect(index, static_cast<float>(length) * (part ? kCauldronPartStep : kCauldronStep),
                                   part ? kBurst : kCauldron, chain);
                    marked = true;
                }
                chainAll(chain);
                if (marked) {
                    markedAny = true;
                    break;
                }
            }
        }
    }
    return markedAny;
}
