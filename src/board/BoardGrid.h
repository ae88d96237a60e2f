#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "board/BoardCell.h"
#include "board/PlateIdx.h"
#include "engine/base/Geometry.h"

// The cells around a cell, in the board's fixed order; at most six, no allocation.
class NeighbourCells {
public:
    const PlateIdx* begin() const { return _cells.data(); }
    const PlateIdx* end() const { return _cells.data() + _count; }
    int size() const { return _count; }
    bool empty() const { return _count == 0; }
    const PlateIdx& operator[](int i) const { return _cells[static_cast<std::size_t>(i)]; }
    void push(const PlateIdx& cell) { _cells[static_cast<std::size_t>(_count++)] = cell; }

private:
    std::array<PlateIdx, 6> _cells{};
    int _count = 0;
};

// The hexagonal field of a level as plain data: its shape, the mapping between cells and board
// positions (with the turn of the rotating board), the neighbourhood of a cell, and one BoardCell
// per slot. Row 0 is the top row; odd rows are shifted right by half a cell and their last slot is
// never a valid cell. No nodes and no frames: the play layer keeps its nodes in step with it.
class BoardGrid {
public:
    static constexpr int kNoMode = -1;
    static constexpr int kRotatingMode = 6;
    static constexpr int kPathMode = 1;

    struct Shape {
        int columns = 0;
        int rows = 0;
        int startLine = 0;
        int mode = 0;
        engine::Size visibleSize;
        bool tallScreen = false;
    };

    // A new field of that shape, every cell empty. The shape must already be sane (the set-up
    // checks the level's numbers): 1 or more columns, 1 or more rows, a start line inside them.
    void setUp(const Shape& shape);

    // ---- shape
    int columnCount = 0;
    int rowCount = 0;
    // The first shown row; the rows above it exist but are never valid cells.
    int startLine = 0;
    int mode = 0;
    // Rows down to the lowest row holding a cell that is neither empty nor open space.
    int usedRows = 0;
    // The start line plus the rows the screen shows.
    int visibleRowLimit = 0;
    float cellPitch = 0.0f;
    float bubbleScale = 0.0f;
    int rowStep = 0;
    engine::Size visibleSize;
    // The rotating board (mode 6): its angle (counter-clockwise), the part of the last turn it
    // still has to make, the turn a landing asked for, and its pivot.
    float boardAngle = 0.0f;
    float boardTurnLeft = 0.0f;
    float boardTargetAngle = 0.0f;
    PlateIdx centreCell{-1, -1};
    // One flag a kind: a cell of that kind is on the field (refreshed by scanKinds).
    std::array<bool, kBubbleTypeCount> kindOnBoard{};

    // ---- cells
    bool inGrid(const PlateIdx& cell) const
    {
        return cell.column >= 0 && cell.row >= 0 && cell.column < columnCount && cell.row < rowCount;
    }
    int indexOf(const PlateIdx& cell) const { return cell.row * columnCount + cell.column; }
    PlateIdx cellOf(int index) const { return {index % columnCount, index / columnCount}; }
    int cellCount() const { return static_cast<int>(_cells.size()); }
    BoardCell& at(const PlateIdx& cell) { return _cells[static_cast<std::size_t>(indexOf(cell))]; }
    const BoardCell& at(const PlateIdx& cell) const { return _cells[static_cast<std::size_t>(indexOf(cell))]; }
    BoardCell& at(int index) { return _cells[static_cast<std::size_t>(index)]; }
    const BoardCell& at(int index) const { return _cells[static_cast<std::size_t>(index)]; }
    // Appends empty rows at the bottom.
    void appendRows(int count);
    // Puts the facts of a node into the cell (its board state stays) and keeps the row summaries.
    void setFacts(int index, const BoardCell& facts);
    // Turns the cell into an empty one (its board state stays).
    void setEmpty(int index);
    // Exchanges two cells, facts and board state.
    void swapCells(int a, int b);

    // ---- row summaries, bit c for column c
    std::uint64_t nonEmptyRow(int row) const { return _nonEmpty[static_cast<std::size_t>(row)]; }
    // The empty cells a shot may stop in.
    std::uint64_t openRow(int row) const { return _open[static_cast<std::size_t>(row)]; }
    std::uint64_t validRow(int row) const
    {
        if (row < startLine || row >= rowCount) {
            return 0;
        }
        const int columns = (row & 1) == 0 ? columnCount : columnCount - 1;
        if (columns <= 0) {
            return 0;
        }
        return columns >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << static_cast<unsigned>(columns)) - 1;
    }
    int rotatorCount() const { return _rotators; }
    // How many slots that are no valid cells (the last slot of an odd row, the rows above the
    // start line) hold something: a level file may put a bubble there. Counted for the shape the
    // neighbour table was built for.
    int filledOutsideCells() const { return _filledOutside; }

    // ---- what stands on the field now
    // How many cells hold a node of the kind (0 for a kind outside the kind list).
    int kindCount(int kind) const
    {
        return kind >= 0 && kind < kBubbleTypeCount ? _kindCounts[static_cast<std::size_t>(kind)] : 0;
    }
    // at(index).matchesColor(colour, strict, true): the test of a colour flood, read from a packed
    // copy of the colours each cell offers so that a flood's walk stays in a few cache lines.
    bool joinsColourMatch(int index, int colour, bool strict) const
    {
        if (colour == kNoOffer) {
            return at(index).matchesColor(colour, strict, true);
        }
        const MatchOffer& offer = _matchOffers[strict ? 1 : 0][static_cast<std::size_t>(index)];
        return offer.main == colour || offer.second == colour;
    }

    // ---- geometry
    bool isValidCell(const PlateIdx& cell) const
    {
        if (cell.column < 0 || cell.row < startLine || cell.row >= rowCount) {
            return false;
        }
        return cell.column < ((cell.row & 1) == 0 ? columnCount : columnCount - 1);
    }
    // The valid cells around: left, right, then upper-left, upper-right, lower-left, lower-right.
    NeighbourCells neighbourCells(const PlateIdx& cell) const;
    // Calls `visit` with the index of each of those cells around the cell `index`, in that order:
    // the walk of the searches that step from cell to cell, from a table of the grid's shape.
    template <typename Visit>
    void forEachNeighbour(int index, Visit visit) const;
    // How far the whole field is moved up (down when negative) for the rows in use.
    float shift() const;
    engine::Vec2 cellPositionUnrotated(const PlateIdx& cell) const;
    engine::Vec2 cellPosition(const PlateIdx& cell) const;
    // The cell whose band holds the point; may be an invalid cell (a point above the first shown
    // row or beside the field maps to one, never to a clamped cell). The half cell at either end
    // of an odd row answers for the row's end cell.
    PlateIdx cellAtPositionUnrotated(const engine::Vec2& point) const;
    PlateIdx cellAtPosition(const engine::Vec2& point) const;
    // The top edge of the field: the ceiling of the aim and the place of the top bar.
    engine::Vec2 topLinePosition() const;

    // The mapping with the shift of the moment taken once, for the searches that map many points
    // while the field stands still.
    class Locator {
    public:
        explicit Locator(const BoardGrid& grid);
        PlateIdx cellAt(const engine::Vec2& point) const
        {
            return _rotated ? cellAtTurned(point) : cellAtUnrotated(point);
        }
        PlateIdx cellAtUnrotated(const engine::Vec2& point) const
        {
            // Floor, not truncation: a point above row 0 or beside the field is outside it.
            const int row = floorToCell((_rowOrigin - point.y) * _perRow);
            if ((row & 1) == 0) {
                return {floorToCell((point.x - kSideMargin) * _perColumn), row};
            }
            // An odd row stands half a cell to the right and holds one cell fewer, so half a cell
            // at either end of it belongs to no cell. A ball there touches the row's end bubble:
            // the half cell answers for that end cell, on the left as on the right.
            const float x = point.x - kSideMargin - _halfPitch;
            const int column = floorToCell(x * _perColumn);
            if (column == -1 && x >= -_halfPitch) {
                return {0, row};
            }
            if (column == _columns - 1 && _columns >= 2 && x < static_cast<float>(column) * _pitch + _halfPitch) {
                return {column - 1, row};
            }
            return {column, row};
        }

        // The top edge of a row's band, and the left edge of a cell's band in its row (unrotated).
        float rowTop(int row) const { return _rowOrigin - static_cast<float>(row) * _rowStep; }
        float columnLeft(const PlateIdx& cell) const
        {
            return kSideMargin + ((cell.row & 1) != 0 ? _halfPitch : 0.0f) + static_cast<float>(cell.column) * _pitch;
        }

    private:
        friend class BoardGrid;
        Locator(const BoardGrid& grid, float lift);
        PlateIdx cellAtTurned(const engine::Vec2& point) const;

        float _rowOrigin;
        float _perRow;
        float _perColumn;
        float _rowStep;
        float _pitch;
        float _halfPitch;
        int _columns;
        bool _rotated;
        // The rotating board's pivot and the turn that undoes its angle.
        engine::Vec2 _pivot;
        float _turnCos = 1.0f;
        float _turnSin = 0.0f;
    };

    // The cell of a coordinate in cells, rounded down; far beyond any field for a wild value.
    static int floorToCell(float value)
    {
        if (!(value > -kFarCell)) {
            return -static_cast<int>(kFarCell);
        }
        if (!(value < kFarCell)) {
            return static_cast<int>(kFarCell);
        }
        const int truncated = static_cast<int>(value);
        return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
    }
    static constexpr float kSideMargin = 2.0f;
    static constexpr float kTopMargin = 75.0f;
    static constexpr float kFarCell = 1.0e6f;

    // ---- queries
    int countUsedRows() const;
    // The first cell of the kind, rows from the last used one up to row 0; (-1, -1) when none.
    PlateIdx firstCellOfKind(int kind) const;
    // Sets kindOnBoard from the cells.
    void scanKinds();
    // Whether a spinner (kind 38) one or two cells away along a line of the grid points along that
    // line at the cell. Always false while no spinner is on the field (kindOnBoard).
    bool isShielded(const PlateIdx& cell) const;

    // ---- the rotating board
    // One frame of the turn towards the requested angle; true when the board moved.
    bool turnBoard(float dt);

    // ---- marks
    // Marks go through these so that the board knows which cells carry one; a rule may read the
    // fields directly.
    void mark(int index, float delay, int type);
    void setMarkDelay(int index, float delay);
    void setMarkType(int index, int type);
    void setTag(int index, int tag);
    // Every cell unmarked (markDelay -1, markType 0).
    void clearMarks();
    // The same for the cells whose markDelay equals `delay`.
    void clearMarksWithDelay(float delay);
    // The cells whose mark or tag changed since the last clearMarks (in the order they changed;
    // a cell may be listed with its mark already undone).
    const std::vector<int>& touchedCells() const { return _touched; }
    // The play layer copied the marks to its nodes.
    void forgetTagChanges();
    bool tagChanged(int index) const { return (_markState[static_cast<std::size_t>(index)] & kTagChanged) != 0; }
    // at(index).isMarked(), from the grid's own record of the marks it set.
    bool isMarked(int index) const { return (_markState[static_cast<std::size_t>(index)] & kMarked) != 0; }

    // ---- support: -1 falls, 0 an empty cell the support walk reached, 1 hangs. Written for every
    // cell by each support search; other searches may use it as their scratch.
    int visitState(int index) const;
    void setVisitState(int index, int state);
    void fillVisitState(int state);

private:
    friend class ColorFlood;
    friend class SupportSearch;

    // How the support search seeds a cell by its own facts.
    enum class SeedClass : std::uint8_t { None, Plain, Anchor, Special };
    static SeedClass seedClassOf(const BoardCell& cell);
    // The cosine and sine of the turn back from the board's angle, worked out again only when the
    // angle changed: the rotating board maps many points between two turns.
    struct Turn {
        float degrees = 0.0f;
        float cosine = 1.0f;
        float sine = 0.0f;
    };
    const Turn& turnBack() const
    {
        // Compared as they stand: a NaN angle never matches and is worked out (to NaN) every time.
        if (!(_turnBack.degrees == boardAngle)) {
            refreshTurnBack();
        }
        return _turnBack;
    }
    void refreshTurnBack() const;
    // The point on the unturned board that the turned board shows at `point`.
    static engine::Vec2 turnedBack(const engine::Vec2& point, const engine::Vec2& pivot, const Turn& turn);
    // cellPositionUnrotated with the shift of the moment already worked out.
    engine::Vec2 positionWithShift(const PlateIdx& cell, float lift) const;
    void summarise(int index);
    // Bit c set for every column c of a row.
    std::uint64_t allColumns() const;
    void touch(int index);
    void materialiseVisits() const;
    // The neighbour table of the shape the grid has now.
    void buildNeighbourTable();
    // Whether the slot is no valid cell in the shape the neighbour table was built for.
    bool outsideTableRows(int index) const;
    bool neighbourTableFits() const
    {
        return _tableShape[0] == columnCount && _tableShape[1] == rowCount && _tableShape[2] == startLine;
    }

    // A colour no cell offers in the packed copy; a flood for that very colour reads the cells.
    static constexpr std::int32_t kNoOffer = INT32_MIN;
    struct MatchOffer {
        std::int32_t main = kNoOffer;
        std::int32_t second = kNoOffer;
    };

    mutable Turn _turnBack;
    std::vector<BoardCell> _cells;
    // Per cell: bits 0-5 the valid neighbours in neighbourCells' order, bit 6 an odd row; the index
    // steps to the six neighbours from an even and from an odd row; the shape (columns, rows,
    // start line) the table was built for.
    std::vector<std::uint8_t> _neighbourBits;
    std::array<std::array<int, 6>, 2> _neighbourSteps{};
    std::array<int, 3> _tableShape{};
    std::array<int, kBubbleTypeCount> _kindCounts{};
    // The colours each cell offers a colour flood that is not strict ([0]) and one that is ([1]).
    std::array<std::vector<MatchOffer>, 2> _matchOffers;
    // The same for the first colours as rows of bits, bit c for column c: the cells of a row that
    // a flood that is not strict lets in, for each colour below kRowMaskColours. One empty row
    // stands before row 0 and one after the last, so that the rows around any row can be read.
    static constexpr int kRowMaskColours = 16;
    using ColourRows = std::array<std::uint64_t, kRowMaskColours>;
    std::vector<ColourRows> _colourRows;
    void offerInRows(int index, const MatchOffer& offer, bool on);
    // The neighbours of the cell (at `index`) that offer `colour` to a colour flood, and those
    // for whose index `test` holds, as bits in forEachNeighbour's order. Need the neighbour table
    // to fit.
    unsigned neighboursOffering(int index, const PlateIdx& cell, int colour, bool strict) const;
    template <typename Test>
    unsigned neighboursWhere(int index, Test test) const;
    // Row masks shifted one column up keep the column left of column 0: up to this many columns.
    static constexpr int kRowMaskColumns = 62;
    std::vector<std::uint64_t> _nonEmpty;
    std::vector<std::uint64_t> _open;
    // Cells that hang by themselves (nets, open space, the boss and its route, the pivot,
    // volcanoes), cells whose support depends on their neighbours, and strong volcanoes that hold
    // the two cells below them.
    std::vector<std::uint64_t> _anchor;
    std::vector<std::uint64_t> _special;
    std::vector<std::uint64_t> _strongVolcano;
    int _rotators = 0;
    int _filledOutside = 0;
    // The last support search's result, as rows of supported and reached empty cells; the
    // per-cell states are written out only when a cell's state is asked for or changed.
    std::vector<std::uint64_t> _supported;
    std::vector<std::uint64_t> _reachedEmpty;
    mutable std::vector<std::int8_t> _visit;
    mutable bool _visitInMasks = false;
    std::vector<int> _touched;
    // Per cell: listed in _touched, its tag changed since, and marked (markDelay is not -1).
    enum MarkState : std::uint8_t { kTouched = 1, kTagChanged = 2, kMarked = 4 };
    std::vector<std::uint8_t> _markState;
    void recordDelay(int index, float delay)
    {
        std::uint8_t& state = _markState[static_cast<std::size_t>(index)];
        state = static_cast<std::uint8_t>(delay != -1.0f ? (state | kMarked) : (state & ~kMarked));
    }
};

// The mappings between cells and positions run for every point a search or a trace looks at:
// they are inline.

inline float BoardGrid::shift() const
{
    // The path mode pulls a short field down by at most this many rows.
    constexpr int kMaxPullDownRows = 5;
    if (usedRows > visibleRowLimit) {
        return static_cast<float>((usedRows - visibleRowLimit) * rowStep);
    }
    if (mode == kPathMode) {
        const int rows = visibleRowLimit - usedRows < kMaxPullDownRows ? visibleRowLimit - usedRows : kMaxPullDownRows;
        return -static_cast<float>(rows * rowStep);
    }
    return 0.0f;
}

inline engine::Vec2 BoardGrid::positionWithShift(const PlateIdx& cell, float lift) const
{
    const float x = (cell.row & 1) != 0 ? kSideMargin + cellPitch + static_cast<float>(cell.column) * cellPitch
                                        : kSideMargin + cellPitch / 2.0f + static_cast<float>(cell.column) * cellPitch;
    const float y = visibleSize.height - kTopMargin - cellPitch / 2.0f -
                    static_cast<float>((cell.row - startLine) * rowStep) + lift;
    return {x, y};
}

// Marks are set many times a search: inline.

inline void BoardGrid::touch(int index)
{
    std::uint8_t& state = _markState[static_cast<std::size_t>(index)];
    if ((state & kTouched) == 0) {
        state = static_cast<std::uint8_t>(state | kTouched);
        _touched.push_back(index);
    }
}

inline void BoardGrid::mark(int index, float delay, int type)
{
    BoardCell& cell = at(index);
    cell.markDelay = delay;
    cell.markType = type;
    recordDelay(index, delay);
    touch(index);
}

inline void BoardGrid::setMarkDelay(int index, float delay)
{
    at(index).markDelay = delay;
    recordDelay(index, delay);
    touch(index);
}

inline void BoardGrid::setMarkType(int index, int type)
{
    at(index).markType = type;
    touch(index);
}

inline void BoardGrid::setTag(int index, int tag)
{
    at(index).tag = tag;
    std::uint8_t& state = _markState[static_cast<std::size_t>(index)];
    state = static_cast<std::uint8_t>(state | kTagChanged);
    touch(index);
}

inline void BoardGrid::clearMarks()
{
    for (int index : _touched) {
        BoardCell& cell = at(index);
        cell.markDelay = -1.0f;
        cell.markType = 0;
        _markState[static_cast<std::size_t>(index)] = 0;
    }
    _touched.clear();
}

inline unsigned BoardGrid::neighboursOffering(int index, const PlateIdx& cell, int colour, bool strict) const
{
    const unsigned bits = _neighbourBits[static_cast<std::size_t>(index)];
    const unsigned valid = bits & 0x3Fu;
    if (!strict && colour >= 0 && colour < kRowMaskColours && columnCount <= kRowMaskColumns) {
        // Each row mask moved up one column, so that bit c + 1 is column c: the left neighbour
        // of column 0 reads as column -1, which no cell fills.
        const auto row = static_cast<std::size_t>(cell.row + 1);
        const auto c = static_cast<std::size_t>(colour);
        const std::uint64_t same = _colourRows[row][c] << 1;
        const std::uint64_t up = _colourRows[row - 1][c] << 1;
        const std::uint64_t down = _colourRows[row + 1][c] << 1;
        const auto column = static_cast<unsigned>(cell.column);
        // The rows around start half a cell further right from an odd row.
        const unsigned diagonal = column + ((bits >> 6) & 1u);
        const auto offering = static_cast<unsigned>(((same >> column) & 1u) | (((same >> (column + 2)) & 1u) << 1) |
                                                    (((up >> diagonal) & 3u) << 2) | (((down >> diagonal) & 3u) << 4));
        return offering & valid;
    }
    if (colour == kNoOffer) {
        return neighboursWhere(index, [this, colour, strict](int next) { return joinsColourMatch(next, colour, strict); });
    }
    const std::vector<MatchOffer>& offers = _matchOffers[strict ? 1 : 0];
    return neighboursWhere(index, [&offers, colour](int next) {
        const MatchOffer& offer = offers[static_cast<std::size_t>(next)];
        return offer.main == colour || offer.second == colour;
    });
}

template <typename Test>
inline unsigned BoardGrid::neighboursWhere(int index, Test test) const
{
    const unsigned bits = _neighbourBits[static_cast<std::size_t>(index)];
    const std::array<int, 6>& steps = _neighbourSteps[(bits >> 6) & 1u];
    unsigned where = 0;
    for (unsigned rest = bits & 0x3Fu; rest != 0; rest &= rest - 1) {
        const auto k = static_cast<unsigned>(__builtin_ctz(rest));
        if (test(index + steps[k])) {
            where |= 1u << k;
        }
    }
    return where;
}

template <typename Visit>
inline void BoardGrid::forEachNeighbour(int index, Visit visit) const
{
    // A shape changed behind the table's back (a test moves the start line) is walked as it is.
    if (!neighbourTableFits()) {
        for (const PlateIdx& next : neighbourCells(cellOf(index))) {
            visit(indexOf(next));
        }
        return;
    }
    const unsigned bits = _neighbourBits[static_cast<std::size_t>(index)];
    const std::array<int, 6>& steps = _neighbourSteps[(bits >> 6) & 1u];
    for (unsigned valid = bits & 0x3Fu; valid != 0; valid &= valid - 1) {
        visit(index + steps[static_cast<std::size_t>(__builtin_ctz(valid))]);
    }
}

inline engine::Vec2 BoardGrid::cellPositionUnrotated(const PlateIdx& cell) const
{
    return positionWithShift(cell, shift());
}

inline engine::Vec2 BoardGrid::turnedBack(const engine::Vec2& point, const engine::Vec2& pivot, const Turn& turn)
{
    // The turn as a rotation of the offset from the pivot: the point that turning its polar angle
    // gives, without an arctangent, a square root and two more trigonometric calls for each point.
    const double dx = point.x - pivot.x;
    const double dy = point.y - pivot.y;
    return {pivot.x + static_cast<float>(dx * turn.cosine - dy * turn.sine),
            pivot.y + static_cast<float>(dx * turn.sine + dy * turn.cosine)};
}

inline BoardGrid::Locator::Locator(const BoardGrid& grid) : Locator(grid, grid.shift())
{
}

inline BoardGrid::Locator::Locator(const BoardGrid& grid, float lift)
    : _rowOrigin(grid.visibleSize.height - kTopMargin + static_cast<float>(grid.startLine * grid.rowStep) + lift),
      _perRow(1.0f / static_cast<float>(grid.rowStep)),
      _perColumn(1.0f / grid.cellPitch),
      _rowStep(static_cast<float>(grid.rowStep)),
      _pitch(grid.cellPitch),
      _halfPitch(grid.cellPitch / 2.0f),
      _columns(grid.columnCount),
      _rotated(grid.mode == kRotatingMode)
{
    if (_rotated) {
        _pivot = grid.positionWithShift(grid.centreCell, lift);
        const Turn& turn = grid.turnBack();
        _turnCos = turn.cosine;
        _turnSin = turn.sine;
    }
}

inline PlateIdx BoardGrid::cellAtPositionUnrotated(const engine::Vec2& point) const
{
    return Locator(*this).cellAtUnrotated(point);
}

inline PlateIdx BoardGrid::cellAtPosition(const engine::Vec2& point) const
{
    const Locator locator(*this);
    if (!locator._rotated) {
        return locator.cellAtUnrotated(point);
    }
    return locator.cellAtUnrotated(turnedBack(point, locator._pivot, {0.0f, locator._turnCos, locator._turnSin}));
}
