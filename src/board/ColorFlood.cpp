/*
 * Marks groups of matching bubbles in numbered waves, writing the marks straight into the grid and
 * taking them back when a group turns out too small. Both group calls enter through flood, which
 * picks a queue walk or a slower wave-by-wave walk; either one then adds bubbles from slots it
 * could not step into and ends in finishGroup. The grid's marks double as the record of visited
 * cells, so marks left by earlier effects block cells and also seed waves. The scratch vectors
 * belong to the object and are reused by the next call, so two walks must not share one ColorFlood
 * at a time.
 */
#include "board/ColorFlood.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/BoardGrid.h"

namespace {

constexpr int kColourMatch = 1;

// Decides whether an earlier mark can seed a wave: with firstWave 0, a delay of 3.0 passes, while
// 2.5 and the -1 of an undone mark do not. Callers cast the delay to int after this test, so
// nothing is lost in the cast.
bool isWholeWave(float delay, int firstWave)
{
    return delay >= static_cast<float>(firstWave) && delay <= static_cast<float>(ColorFlood::kLastWave) &&
           delay == std::floor(delay);
}

} // namespace

int ColorFlood::collectColorGroup(BoardGrid& grid, const PlateIdx& start, int colour, int minimum, int firstWave,
                                  bool strict)
{
    return flood(grid, start, Test::Colour, colour, nullptr, minimum, firstWave, strict);
}

// The model is handed on as a pointer and read throughout the walk, so it must outlive the call;
// the colour 0 passed beside it is not read by this test.
int ColorFlood::collectSameColorGroup(BoardGrid& grid, const PlateIdx& start, const BoardCell& model, int minimum,
                                      int firstWave, bool strict)
{
    return flood(grid, start, Test::SameColour, 0, &model, minimum, firstWave, strict);
}

// The head is looked for before anything is marked, so a result of -1 leaves the grid as it was.
// With several unmarked heads beside the part, the first in neighbour order is taken, which makes
// the outcome depend on the order in which callers present their parts.
int ColorFlood::markObjectHead(BoardGrid& grid, const PlateIdx& part, float delay, int type, std::vector<int>* marked)
{
    int head = -1;
    for (const PlateIdx& next : grid.neighbourCells(part)) {
        const BoardCell& cell = grid.at(next);
        if (cell.kind == BubbleSalesgirlRpcKill && !cell.isMarked()) {
            head = grid.indexOf(next);
            break;
        }
    }
    if (head < 0) {
        return -1;
    }
    const PlateIdx headCell = grid.cellOf(head);
    grid.mark(head, delay, type);
    // The sides are told apart by position rather than by column; an equal x gives -1.
    grid.setTag(head, grid.cellPosition(part).x > grid.cellPosition(headCell).x ? 1 : -1);
    if (marked != nullptr) {
        marked->push_back(head);
    }
    for (const PlateIdx& next : grid.neighbourCells(headCell)) {
        const int index = grid.indexOf(next);
        const BoardCell& cell = grid.at(index);
        if (cell.kind == BubbleCoreSurround && !cell.isMarked()) {
            grid.mark(index, delay, type);
            if (marked != nullptr) {
                marked->push_back(index);
            }
        }
    }
    return head;
}

// `_seen` stores the pass in which a cell was last met, so raising the number forgets every cell
// without clearing the array. When the counter wraps to 0 the old stamps could match again, so
// they are wiped and counting restarts at 1, as 0 stands for a cell not met.
void ColorFlood::nextPass()
{
    if (++_pass == 0) {
        std::fill(_seen.begin(), _seen.end(), 0);
        _pass = 1;
    }
}

// Sorting by wave and then by cell index lets the walks use up the list with one forward cursor.
// `except` keeps out the start the caller has just marked and queued itself, which would otherwise
// enter twice; -1 leaves nothing out.
void ColorFlood::gatherEarlierMarks(const BoardGrid& grid, int firstWave, int except)
{
    // Marks other effects made earlier seed the waves of their number.
    _earlierMarks.clear();
    for (int index : grid.touchedCells()) {
        if (index != except && isWholeWave(grid.at(index).markDelay, firstWave)) {
            _earlierMarks.emplace_back(static_cast<int>(grid.at(index).markDelay), index);
        }
    }
    std::sort(_earlierMarks.begin(), _earlierMarks.end());
}

int ColorFlood::markRings(BoardGrid& grid, const PlateIdx& cell, int rings, int type)
{
    if (!grid.inGrid(cell)) {
        return 0;
    }
    // Stamps fit one cell count only. The pass goes back to 0 with the fresh array, and nextPass
    // raises it to 1 before the first stamp is compared.
    if (_seen.size() != static_cast<std::size_t>(grid.cellCount())) {
        _seen.assign(static_cast<std::size_t>(grid.cellCount()), 0);
        _pass = 0;
    }
    const int start = grid.indexOf(cell);
    const BoardCell& centre = grid.at(start);
    if (!centre.has(BoardCell::RandomTarget) || centre.isMarked()) {
        return 0;
    }
    grid.mark(start, 0.0f, type);
    int count = 1;
    gatherEarlierMarks(grid, 0, start);
    std::size_t nextEarlier = 0;
    _frontier.assign(1, start);
    for (int ring = 0; ring < rings; ++ring) {
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first < ring) {
            ++nextEarlier;
        }
        // A cell marked earlier with this ring's number spreads like the ring's own cells, even
        // far from the centre: an earlier mark of 1 puts 2 on its unmarked neighbours. It is not
        // added to the count.
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first == ring) {
            _frontier.push_back(_earlierMarks[nextEarlier++].second);
        }
        nextPass();
        _candidates.clear();
        for (int index : _frontier) {
            for (const PlateIdx& next : grid.neighbourCells(grid.cellOf(index))) {
                const int candidate = grid.indexOf(next);
                // Marking waits until the ring is complete, so the stamp is what keeps a cell
                // touched by several frontier cells from being listed and counted twice.
                if (_seen[static_cast<std::size_t>(candidate)] != _pass && !grid.at(candidate).isMarked()) {
                    _seen[static_cast<std::size_t>(candidate)] = _pass;
                    _candidates.push_back(candidate);
                }
            }
        }
        // A ring that adds nothing ends the walk, and earlier marks with higher numbers then seed
        // nothing.
        if (_candidates.empty()) {
            break;
        }
        for (int candidate : _candidates) {
            grid.mark(candidate, static_cast<float>(ring + 1), type);
        }
        count += static_cast<int>(_candidates.size());
        _frontier.swap(_candidates);
    }
    return count;
}

int ColorFlood::flood(BoardGrid& grid, const PlateIdx& start, Test test, int colour, const BoardCell* model,
                      int minimum, int firstWave, bool strict)
{
    // A shape changed behind the neighbour table's back is walked as it stands.
    if (grid.kindCount(BubbleCoreSurround) > 0 || !grid.neighbourTableFits()) {
        // An object part takes its head and the head's other parts with it in one step, which the
        // queue walk has no handling for.
        return floodByWaves(grid, start, test, colour, model, minimum, firstWave, strict);
    }
    // Each callable returns a mask in which bit k stands for neighbour k. For a colour the grid
    // supplies the mask itself; the same-colour test below checks each neighbour against the
    // model.
    if (test == Test::Colour) {
        return floodBreadthFirst(grid, start, test, colour, model, minimum, firstWave, strict,
                                 [&grid, colour, strict](int index, const PlateIdx& cell) {
                                     return grid.neighboursOffering(index, cell, colour, strict);
                                 });
    }
    return floodBreadthFirst(grid, start, test, colour, model, minimum, firstWave, strict,
                             [&grid, model, strict](int index, const PlateIdx&) {
                                 return grid.neighboursWhere(index, [&grid, model, strict](int next) {
                                     const BoardCell& cell = grid.at(next);
                                     return cell.has(BoardCell::RandomTarget) && cell.sharesColorWith(*model, strict);
                                 });
                             });
}

// One queue holds all waves in order. Cells that join are appended behind the wave being read, and
// `waveEnd` marks where that wave stops.
template <typename Joining>
int ColorFlood::floodBreadthFirst(BoardGrid& grid, const PlateIdx& start, Test test, int colour,
                                  const BoardCell* model, int minimum, int firstWave, bool strict, Joining joining)
{
    // The column and row steps to the six neighbours from an even and from an odd row.
    static constexpr PlateIdx kCellSteps[2][6] = {{{-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {-1, 1}, {0, 1}},
                                                  {{-1, 0}, {1, 0}, {0, -1}, {1, -1}, {0, 1}, {1, 1}}};
    // Every cell enters the queue once at most, as a cell that joined or as a seed: sized once.
    const auto cells = static_cast<std::size_t>(grid.cellCount());
    if (_queue.size() < cells) {
        _queue.resize(cells);
        _collected.reserve(cells);
    }
    // The raw pointer stays valid because nothing resizes the queue during the walk.
    QueuedCell* const queue = _queue.data();
    std::size_t queued = 0;
    _collected.clear();
    // A cell joins once, when it is marked: the marks are the walk's record of where it has been.
    const bool startInGrid = grid.inGrid(start);
    const int startIndex = startInGrid ? grid.indexOf(start) : -1;
    // A start that carries a mark already is neither marked again nor counted. It is then not
    // excluded below either, so it can still act as a seed if its mark is a whole wave number.
    const bool startMarkedHere = startInGrid && !grid.isMarked(startIndex);
    if (startMarkedHere) {
        grid.mark(startIndex, static_cast<float>(firstWave), kColourMatch);
        queue[queued++] = {startIndex, start};
        _collected.push_back(startIndex);
    }
    // Cells other effects marked earlier take their part in the wave of their number.
    _earlierMarks.clear();
    if (grid.touchedCells().size() > (startMarkedHere ? 1u : 0u)) {
        gatherEarlierMarks(grid, firstWave, startMarkedHere ? startIndex : -1);
    }
    std::size_t nextEarlier = 0;
    // Must run before `waveEnd` is set, so that the seeds fall inside their own wave. They go into
    // the queue but not into `_collected`, so they spread without counting towards the group.
    auto seedWave = [&](int wave) {
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first < wave) {
            ++nextEarlier;
        }
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first == wave) {
            const int seed = _earlierMarks[nextEarlier++].second;
            queue[queued++] = {seed, grid.cellOf(seed)};
        }
    };
    seedWave(firstWave);

    // Shields are looked up only when this flag is set, so kindOnBoard has to be current before a
    // flood starts.
    const bool spinners = grid.kindOnBoard[BubbleKind38];
    int wave = firstWave;
    std::size_t waveEnd = queued;
    for (std::size_t head = 0; head < queued; ++head) {
        // With firstWave 0 and no seeds, the start alone gives waveEnd 1. If three cells join,
        // `queued` is 4, and when head reaches 1 the wave becomes 1 and waveEnd 4.
        if (head == waveEnd) {
            ++wave;
            seedWave(wave);
            waveEnd = queued;
        }
        if (wave + 1 > kLastWave) {
            break;
        }
        const QueuedCell at = queue[head];
        // Past the first wave a cell reaches on only through its own colour.
        if (test == Test::Colour && wave != 0 && !grid.joinsColourMatch(at.index, colour, strict)) {
            // Wave 0 is exempt, so a start of another colour can still open a group. The test is
            // against 0 and not firstWave: a walk begun at a later wave checks its start too.
            continue;
        }
        const unsigned odd = static_cast<unsigned>(at.cell.row) & 1u;
        const auto joinWave = static_cast<float>(wave + 1);
        // Clearing the lowest set bit each round visits the neighbours in mask order: 0b010010
        // gives k = 1, then k = 4.
        for (unsigned joins = joining(at.index, at.cell); joins != 0; joins &= joins - 1) {
            const auto k = static_cast<unsigned>(__builtin_ctz(joins));
            // The mask, the index steps and kCellSteps must share one neighbour order, or the
            // index and the cell would name different places. From an even row, bit 3 is the same
            // column, one row less.
            const int next = at.index + grid._neighbourSteps[odd][k];
            const PlateIdx cell = at.cell + kCellSteps[odd][k];
            // Marks made earlier in this same wave count here too, so a cell reached from two
            // sides is queued once.
            if (grid.isMarked(next) || (spinners && grid.isShielded(cell))) {
                continue;
            }
            grid.mark(next, joinWave, kColourMatch);
            if (test == Test::Colour) {
                grid.setTag(next, colour);
            }
            queue[queued++] = {next, cell};
            _collected.push_back(next);
        }
    }
    // Has to wait for the end of the walk, since a slot takes its number from the lowest wave
    // among its marked neighbours.
    if (grid.filledOutsideCells() > 0) {
        joinSlotsOutsideTheRows(grid, test, colour, model, firstWave, strict);
    }
    return finishGroup(grid, test, startIndex, startMarkedHere, static_cast<int>(_collected.size()), _collected,
                       minimum);
}

int ColorFlood::joinSlotsOutsideTheRows(BoardGrid& grid, Test test, int colour, const BoardCell* model, int firstWave,
                                        bool strict)
{
    int joined = 0;
    auto join = [&](const PlateIdx& slot) {
        const int index = grid.indexOf(slot);
        const BoardCell& cell = grid.at(index);
        // An object part would take its head along, and the head reaches on: parts stay out.
        if (grid.isMarked(index) || cell.kind == BubbleCoreSurround || grid.isShielded(slot)) {
            return;
        }
        const bool matches = test == Test::Colour
                                 ? grid.joinsColourMatch(index, colour, strict)
                                 : cell.has(BoardCell::RandomTarget) && cell.sharesColorWith(*model, strict);
        if (!matches) {
            return;
        }
        // kLastWave doubles as "no neighbour found": if nothing lowers it, the check after the
        // loop turns the slot away. Neighbours marked 4 and 2 that both qualify give wave 2, so
        // the slot is marked 3.
        int wave = kLastWave;
        for (const PlateIdx& next : grid.neighbourCells(slot)) {
            const int beside = grid.indexOf(next);
            const float delay = grid.at(beside).markDelay;
            if (!grid.isMarked(beside) || !isWholeWave(delay, firstWave) || static_cast<int>(delay) >= wave) {
                continue;
            }
            // Past the first wave a cell reaches on only through its own colour.
            if (test == Test::Colour && delay != 0.0f && !grid.joinsColourMatch(beside, colour, strict)) {
                // A neighbour marked 0 is exempt, as in the walks, where the start need not match.
                continue;
            }
            wave = static_cast<int>(delay);
        }
        if (wave + 1 > kLastWave) {
            return;
        }
        grid.mark(index, static_cast<float>(wave + 1), kColourMatch);
        if (test == Test::Colour) {
            grid.setTag(index, colour);
        }
        _collected.push_back(index);
        ++joined;
    };
    const int aboveStart = grid.startLine - 1;
    if (aboveStart >= 0 && aboveStart < grid.rowCount && grid.nonEmptyRow(aboveStart) != 0) {
        for (int column = 0; column < grid.columnCount; ++column) {
            join({column, aboveStart});
        }
    }
    const int last = grid.columnCount - 1;
    // Setting the lowest bit gives the first odd row from the start line on: 4 becomes 5 and 5
    // stays 5. The check on `last` prevents a shift by a negative count when there are no columns.
    // The row above the start line is outside this loop, so no slot is tried twice.
    for (int row = grid.startLine | 1; row < grid.rowCount && last >= 0; row += 2) {
        if (((grid.nonEmptyRow(row) >> static_cast<unsigned>(last)) & 1u) != 0) {
            join({last, row});
        }
    }
    return joined;
}

int ColorFlood::finishGroup(BoardGrid& grid, Test test, int startIndex, bool startMarkedHere, int count,
                            const std::vector<int>& marked, int minimum)
{
    // Only the mark is taken back; the faded start still counts towards `minimum` and stays in the
    // collected list.
    if (test == Test::Colour && startMarkedHere && grid.at(startIndex).has(BoardCell::Faded)) {
        grid.mark(startIndex, -1.0f, 0);
    }
    if (count >= minimum) {
        return count;
    }
    if (startIndex >= 0) {
        grid.setMarkType(startIndex, 0);
    }
    // `marked` holds just what this walk marked. Seeds from earlier effects are not in it, so
    // their delays survive the undo.
    for (int index : marked) {
        grid.setMarkDelay(index, -1.0f);
    }
    // After the queue walk `marked` is `_collected` itself, so it must not be cleared before the
    // loop above has finished.
    _collected.clear();
    return 0;
}

// Keeps two lists: `_collected` has the cells that count, `_marked` every cell that was marked,
// which the undo needs. They differ for objects, where the head alone counts but its parts are
// marked as well.
int ColorFlood::floodByWaves(BoardGrid& grid, const PlateIdx& start, Test test, int colour, const BoardCell* model,
                             int minimum, int firstWave, bool strict)
{
    _collected.clear();
    _marked.clear();
    _frontier.clear();
    if (_seen.size() != static_cast<std::size_t>(grid.cellCount())) {
        _seen.assign(static_cast<std::size_t>(grid.cellCount()), 0);
        _pass = 0;
    }
    const bool startInGrid = grid.inGrid(start);
    const int startIndex = startInGrid ? grid.indexOf(start) : -1;
    int count = 0;
    bool startMarkedHere = false;
    if (startInGrid && !grid.at(startIndex).isMarked()) {
        grid.mark(startIndex, static_cast<float>(firstWave), kColourMatch);
        startMarkedHere = true;
        count = 1;
        _collected.push_back(startIndex);
        _marked.push_back(startIndex);
        _frontier.push_back(startIndex);
    }

    gatherEarlierMarks(grid, firstWave, startMarkedHere ? startIndex : -1);
    std::size_t nextEarlier = 0;

    std::vector<int> next;
    // Borrows the storage of `_candidates` and hands it back after the loop, so its capacity is
    // kept for later calls.
    next.swap(_candidates);
    for (int wave = firstWave; wave + 1 <= kLastWave; ++wave) {
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first < wave) {
            ++nextEarlier;
        }
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first == wave) {
            _frontier.push_back(_earlierMarks[nextEarlier++].second);
        }
        // The unmarked cells beside this wave.
        next.clear();
        // A new pass for each wave means a cell is listed once per wave, yet one turned down
        // earlier can be looked at again.
        nextPass();
        bool objectPart = false;
        for (int index : _frontier) {
            if (test == Test::Colour && wave != 0 && !grid.at(index).matchesColor(colour, strict, true)) {
                continue;
            }
            for (const PlateIdx& cell : grid.neighbourCells(grid.cellOf(index))) {
                const int candidate = grid.indexOf(cell);
                if (_seen[static_cast<std::size_t>(candidate)] == _pass) {
                    continue;
                }
                _seen[static_cast<std::size_t>(candidate)] = _pass;
                const BoardCell& other = grid.at(candidate);
                if (!other.isMarked()) {
                    next.push_back(candidate);
                    objectPart = objectPart || other.kind == BubbleCoreSurround;
                }
            }
        }
        // A part marks its head and the head's other parts at once, so the order of the cells in
        // the wave decides which head a part takes: the order of a pass over the grid, rows from
        // the last to the first, columns left to right.
        if (objectPart) {
            const int columns = grid.columnCount;
            // With 10 columns, cells 12, 25 and 21 are put in the order 21, 25, 12: row 2 from
            // left to right, then row 1.
            std::sort(next.begin(), next.end(), [columns](int a, int b) {
                const int rowA = a / columns;
                const int rowB = b / columns;
                return rowA != rowB ? rowA > rowB : a < b;
            });
        }
        _frontier.clear();
        const float joinWave = static_cast<float>(wave + 1);
        for (int candidate : next) {
            const BoardCell& cell = grid.at(candidate);
            // The candidates were unmarked when listed, but an object part handled earlier in this
            // loop may have marked some of them since.
            if (cell.isMarked() || grid.isShielded(grid.cellOf(candidate))) {
                continue;
            }
            if (test == Test::Colour) {
                if (!cell.matchesColor(colour, strict, true)) {
                    continue;
                }
                if (cell.kind == BubbleCoreSurround) {
                    // The old size marks off what markObjectHead appends. That whole stretch joins
                    // the frontier, so the object can spread from its head and from each part in
                    // the next wave, while the count rises by 1. A part without an unmarked head
                    // beside it stays unmarked.
                    const std::size_t before = _marked.size();
                    const int head = markObjectHead(grid, grid.cellOf(candidate), joinWave, kColourMatch, &_marked);
                    if (head >= 0) {
                        ++count;
                        _collected.push_back(head);
                        _frontier.insert(_frontier.end(), _marked.begin() + static_cast<std::ptrdiff_t>(before),
                                         _marked.end());
                    }
                    continue;
                }
            } else if (!cell.has(BoardCell::RandomTarget) || !cell.sharesColorWith(*model, strict)) {
                continue;
            }
            grid.mark(candidate, joinWave, kColourMatch);
            if (test == Test::Colour) {
                grid.setTag(candidate, colour);
            }
            ++count;
            _collected.push_back(candidate);
            _marked.push_back(candidate);
            _frontier.push_back(candidate);
        }
        // Ends the walk as soon as a wave adds nothing, so earlier marks with later numbers are
        // not reached, just as in the queue walk.
        if (_frontier.empty()) {
            break;
        }
    }
    next.swap(_candidates);
    // joinSlotsOutsideTheRows appends to `_collected` alone. What it added is copied into
    // `_marked` so that finishGroup can undo those marks too.
    const std::size_t before = _collected.size();
    count += joinSlotsOutsideTheRows(grid, test, colour, model, firstWave, strict);
    _marked.insert(_marked.end(), _collected.begin() + static_cast<std::ptrdiff_t>(before), _collected.end());
    return finishGroup(grid, test, startIndex, startMarkedHere, count, _marked, minimum);
}
