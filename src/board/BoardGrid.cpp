/*
 * Holds the field's cells and, beside them, the summaries the searches read instead of the cells:
 * per-row bit masks, kind counts, colour offers and a neighbour table. setUp sizes all of them and
 * must run first; appendRows grows them together. A change of facts goes through setFacts, which
 * ends in summarise, so cell and summaries stay in step. Visit states live either in a per-cell
 * array or in two row masks, and code that writes single states first copies the masks into the
 * array. Positions are worked out on the unrotated grid and turned afterwards in the rotating
 * mode.
 */
#include "board/BoardGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Cell art is 120 px wide; the field keeps 2 px free at either side.
constexpr float kCellArtWidth = 120.0f;
// Half the square root of three: the distance between rows of a hexagonal packing for a pitch of
// 1.
constexpr double kHexRowFactor = 1.732050807569 * 0.5;
constexpr int kShownRows = 11;
constexpr int kShownRowsTall = 12;
// Ten columns give bigger cells, so two rows fewer fit.
constexpr int kNarrowFieldColumns = 10;
constexpr int kNarrowFieldRowsLess = 2;
// Share of the remaining turn made per second, so the turn slows down as it nears its end.
constexpr float kTurnRate = 3.0f;
constexpr float kTurnRestDegrees = 1.0f;
constexpr float kTopLineX = 360.0f;
constexpr float kTopLineStep = 30.0f;
constexpr float kTopLineRise = 60.0f;
constexpr float kTopLineDrop = 3.0f;
constexpr float kRotatingTopLineY = 5500.0f;
// The point turned by `degrees` about the pivot, the way the rotating board turns its cells.
engine::Vec2 turnAbout(const engine::Vec2& point, const engine::Vec2& pivot, float degrees)
{
    // For the pivot itself atan2 gives 0 and the distance is 0, so the pivot comes back unchanged.
    // refreshTurnBack uses the same rounded value of pi, which keeps the two turns inverse to each
    // other.
    const float angle = std::atan2(point.y - pivot.y, point.x - pivot.x) + degrees / 360.0f * 2.0f * 3.1415925f;
    const double dx = point.x - pivot.x;
    const double dy = point.y - pivot.y;
    const auto distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return {pivot.x + std::cos(angle) * distance, pivot.y + std::sin(angle) * distance};
}

// The low bit is right for negative rows too, where row % 2 would give -1; neighbourCells can be
// asked about a cell outside the grid.
bool isOddRow(int row)
{
    return (row & 1) != 0;
}

} // namespace

void BoardGrid::setUp(const Shape& shape)
{
    columnCount = shape.columns;
    rowCount = shape.rows;
    startLine = shape.startLine;
    mode = shape.mode;
    visibleSize = shape.visibleSize;
    visibleRowLimit = (shape.tallScreen ? kShownRowsTall : kShownRows) -
                      (columnCount == kNarrowFieldColumns ? kNarrowFieldRowsLess : 0) + startLine;
    // With a width of 720, margins of 2 and 11 columns the pitch is 716 / 11 = 65.09, the scale
    // 0.542 and the row step 56, cut down from 56.37.
    cellPitch = (visibleSize.width - 2.0f * kSideMargin) / static_cast<float>(columnCount);
    bubbleScale = cellPitch / kCellArtWidth;
    rowStep = static_cast<int>(static_cast<double>(cellPitch) * kHexRowFactor);
    usedRows = 0;
    boardAngle = 0.0f;
    boardTurnLeft = 0.0f;
    boardTargetAngle = 0.0f;
    // No centre yet. In the rotating mode cellPosition turns about this cell, so it has to be set
    // before positions are asked for.
    centreCell = {-1, -1};
    kindOnBoard.fill(false);
    _cells.assign(static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount), BoardCell::empty());
    _touched.clear();
    _touched.reserve(_cells.size());
    _markState.assign(_cells.size(), 0);
    const auto rows = static_cast<std::size_t>(rowCount);
    for (std::vector<std::uint64_t>* masks : {&_nonEmpty, &_anchor, &_special, &_strongVolcano, &_supported,
                                              &_reachedEmpty}) {
        masks->assign(rows, 0);
    }
    // Every cell is an empty one that takes a shot.
    _open.assign(rows, allColumns());
    _rotators = 0;
    _kindCounts.fill(0);
    // The counts start with every cell empty; setFacts then only moves a cell from one kind to
    // another.
    _kindCounts[BubbleEmpty] = cellCount();
    for (std::vector<MatchOffer>& offers : _matchOffers) {
        offers.assign(_cells.size(), MatchOffer{});
    }
    // One spare empty row before the first and one after the last: row r sits at r + 1, so its
    // neighbours above and below can be read without a bounds check.
    _colourRows.assign(rows + 2, ColourRows{});
    _visit.assign(_cells.size(), -1);
    _visitInMasks = false;
    // Needs the shape and the sized _nonEmpty masks, which it reads to count the filled cells
    // outside the valid area.
    buildNeighbourTable();
}

void BoardGrid::buildNeighbourTable()
{
    const int c = columnCount;
    // Index offsets for even rows, then odd rows, in the order of the validity bits. With 11
    // columns, cell 24 (column 2, row 2) has the neighbours 23, 25, 12, 13, 34 and 35.
    _neighbourSteps = {{{-1, 1, -c - 1, -c, c - 1, c}, {-1, 1, -c, -c + 1, c, c + 1}}};
    _neighbourBits.assign(_cells.size(), 0);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            // The same candidates in the same order as neighbourCells, each kept when valid.
            const int diagonal = isOddRow(row) ? column : column - 1;
            const PlateIdx candidates[6] = {{column - 1, row},       {column + 1, row},   {diagonal, row - 1},
                                            {diagonal + 1, row - 1}, {diagonal, row + 1}, {diagonal + 1, row + 1}};
            // Bits 0 to 5 say which neighbours are valid; bit 6 marks an odd row, so a reader can
            // choose the steps without working out the row.
            unsigned bits = isOddRow(row) ? 1u << 6 : 0u;
            for (unsigned k = 0; k < 6; ++k) {
                if (isValidCell(candidates[k])) {
                    bits |= 1u << k;
                }
            }
            _neighbourBits[static_cast<std::size_t>(indexOf(cell))] = static_cast<std::uint8_t>(bits);
        }
    }
    _tableShape = {columnCount, rowCount, startLine};
    _filledOutside = 0;
    const std::uint64_t lastColumn = std::uint64_t{1} << static_cast<unsigned>(columnCount - 1);
    for (int row = 0; row < rowCount; ++row) {
        // Above the start line the whole row is outside; below it only the last column of an odd
        // row, which is shifted half a cell to the right.
        const std::uint64_t outside = row < startLine ? allColumns() : isOddRow(row) ? lastColumn : 0;
        _filledOutside += __builtin_popcountll(_nonEmpty[static_cast<std::size_t>(row)] & outside);
    }
}

// Judged by the start line the table was built with, not the current one, so that the running
// count in summarise matches the count buildNeighbourTable took.
bool BoardGrid::outsideTableRows(int index) const
{
    const int row = index / columnCount;
    return row < _tableShape[2] || (isOddRow(row) && index % columnCount == columnCount - 1);
}

// Rows are added at the high end, so the index of each existing cell, and with it its marks and
// its place in _touched, stays valid.
void BoardGrid::appendRows(int count)
{
    if (count <= 0) {
        return;
    }
    // The visit states kept in the row masks are written out for the rows that exist now; the new
    // rows have no masks yet.
    materialiseVisits();
    rowCount += count;
    const std::size_t cells = static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount);
    // May move the storage: references to cells taken before this call must not be used after it.
    _cells.resize(cells, BoardCell::empty());
    _markState.resize(cells, 0);
    _touched.reserve(cells);
    _visit.resize(cells, -1);
    const auto rows = static_cast<std::size_t>(rowCount);
    for (std::vector<std::uint64_t>* masks : {&_nonEmpty, &_anchor, &_special, &_strongVolcano, &_supported,
                                              &_reachedEmpty}) {
        masks->resize(rows, 0);
    }
    _open.resize(rows, allColumns());
    _kindCounts[BubbleEmpty] += count * columnCount;
    for (std::vector<MatchOffer>& offers : _matchOffers) {
        offers.resize(cells, MatchOffer{});
    }
    // The empty row after the last becomes the first new one, and the new rows are empty.
    _colourRows.resize(rows + 2, ColourRows{});
    // The last row before them gains the neighbours below it.
    buildNeighbourTable();
}

std::uint64_t BoardGrid::allColumns() const
{
    // Shifting a 64-bit value by 64 is undefined, so the full width is handled apart. One word
    // holds a row, which limits the field to 64 columns; 11 columns give 0x7FF.
    return columnCount >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << static_cast<unsigned>(columnCount)) - 1;
}

// The order of the tests decides: a net makes any filled cell an anchor, even a rotator, and a
// clinging cell is special before its kind is looked at.
BoardGrid::SeedClass BoardGrid::seedClassOf(const BoardCell& cell)
{
    if (cell.kind == BubbleEmpty) {
        return SeedClass::None;
    }
    if (cell.has(BoardCell::Net)) {
        return SeedClass::Anchor;
    }
    if (cell.has(BoardCell::Cling)) {
        return SeedClass::Special;
    }
    switch (cell.kind) {
    case BubbleKind27:
    case BubbleRotator:
        return SeedClass::Special;
    case BubbleThankFairy:
    case BubbleBoss:
    case BubbleKind53:
    case BubbleSkull:
    case BubbleRotationCenter:
    case BubbleKind44:
        return SeedClass::Anchor;
    default:
        return SeedClass::Plain;
    }
}

// Works from the cell as it now stands, so it has to run after the cell was written. A plain cell
// shows up only in _nonEmpty.
void BoardGrid::summarise(int index)
{
    const auto row = static_cast<std::size_t>(index / columnCount);
    const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(index % columnCount);
    const BoardCell& cell = at(index);
    const SeedClass seed = seedClassOf(cell);
    auto put = [&](std::vector<std::uint64_t>& masks, bool on) {
        masks[row] = on ? (masks[row] | bit) : (masks[row] & ~bit);
    };
    // Read before the mask is overwritten: the old bit tells whether the cell became filled or
    // empty, and only such a change moves the outside count.
    const bool wasFilled = (_nonEmpty[row] & bit) != 0;
    put(_nonEmpty, seed != SeedClass::None);
    if (wasFilled != (seed != SeedClass::None) && outsideTableRows(index)) {
        _filledOutside += wasFilled ? -1 : 1;
    }
    put(_open, seed == SeedClass::None && cell.has(BoardCell::Landing));
    put(_anchor, seed == SeedClass::Anchor);
    put(_special, seed == SeedClass::Special);
    // A netted cell of this kind is an anchor as well, so the net is ruled out separately.
    put(_strongVolcano, seed == SeedClass::Anchor && cell.kind == BubbleKind44 && !cell.has(BoardCell::Net) &&
                            cell.colorValue == 3);
    for (int strict = 0; strict < 2; ++strict) {
        MatchOffer offer;
        // Bits 2 and 3 of matchRules are the match test with `third` set, one for each value of
        // `strict`.
        if (cell.kind != BubbleEmpty && ((cell.matchRules >> (strict + 2)) & 1u) != 0) {
            offer.main = cell.offerMain;
            // Zero means no second colour; kept as 0 it would count as an offer of colour 0.
            offer.second = cell.offerSecond != 0 ? cell.offerSecond : kNoOffer;
        }
        MatchOffer& kept = _matchOffers[static_cast<std::size_t>(strict)][static_cast<std::size_t>(index)];
        if (strict == 0) {
            // The old offer goes out before the new one comes in. When a cell changes from colours
            // 2 and 5 to 5 alone, the reverse order would wipe the bit for 5 just set.
            offerInRows(index, kept, false);
            offerInRows(index, offer, true);
        }
        kept = offer;
    }
}

void BoardGrid::offerInRows(int index, const MatchOffer& offer, bool on)
{
    ColourRows& row = _colourRows[static_cast<std::size_t>(index / columnCount + 1)];
    const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(index % columnCount);
    for (const std::int32_t colour : {offer.main, offer.second}) {
        // Colours beyond the row masks are passed over here; they are found only in _matchOffers.
        if (colour >= 0 && colour < kRowMaskColours) {
            std::uint64_t& colourRow = row[static_cast<std::size_t>(colour)];
            colourRow = on ? (colourRow | bit) : (colourRow & ~bit);
        }
    }
}

void BoardGrid::setFacts(int index, const BoardCell& facts)
{
    BoardCell& cell = at(index);
    // This and the kind counts compare with the old kind, so they must come before the fields are
    // overwritten.
    _rotators += (facts.kind == BubbleRotator ? 1 : 0) - (cell.kind == BubbleRotator ? 1 : 0);
    if (cell.kind >= 0 && cell.kind < kBubbleTypeCount) {
        --_kindCounts[static_cast<std::size_t>(cell.kind)];
    }
    if (facts.kind >= 0 && facts.kind < kBubbleTypeCount) {
        ++_kindCounts[static_cast<std::size_t>(facts.kind)];
    }
    // Copied one by one because marks, tag, reach and wind belong to the board and must outlive a
    // change of node. A new fact in BoardCell has to be added to this list.
    cell.kind = facts.kind;
    cell.matchColor = facts.matchColor;
    cell.offerMain = facts.offerMain;
    cell.offerSecond = facts.offerSecond;
    cell.shareSecond = facts.shareSecond;
    cell.modelSecond = facts.modelSecond;
    cell.colorValue = facts.colorValue;
    cell.direction = facts.direction;
    cell.variant = facts.variant;
    cell.bodyRotation = facts.bodyRotation;
    cell.flags = facts.flags;
    cell.matchRules = facts.matchRules;
    cell.shareRules = facts.shareRules;
    cell.guardAngle = facts.guardAngle;
    cell.chainCode = facts.chainCode;
    cell.chainCodeB = facts.chainCodeB;
    cell.ropeLevel = facts.ropeLevel;
    cell.lockState = facts.lockState;
    cell.crackCount = facts.crackCount;
    cell.crackOrientation = facts.crackOrientation;
    cell.wormCharges = facts.wormCharges;
    cell.rotatorStep = facts.rotatorStep;
    cell.directionMarker = facts.directionMarker;
    summarise(index);
}

// Only the facts go: a mark or tag on the cell stays.
void BoardGrid::setEmpty(int index)
{
    setFacts(index, BoardCell::empty());
}

void BoardGrid::swapCells(int a, int b)
{
    // The row masks are tied to positions; only the array lets the states travel with their cells.
    materialiseVisits();
    std::swap(_cells[static_cast<std::size_t>(a)], _cells[static_cast<std::size_t>(b)]);
    std::swap(_visit[static_cast<std::size_t>(a)], _visit[static_cast<std::size_t>(b)]);
    // The tag change and the mark go with the cells; each slot keeps its place in _touched.
    std::uint8_t& stateA = _markState[static_cast<std::size_t>(a)];
    std::uint8_t& stateB = _markState[static_cast<std::size_t>(b)];
    const std::uint8_t movingA = stateA & (kTagChanged | kMarked);
    stateA = static_cast<std::uint8_t>((stateA & kTouched) | (stateB & (kTagChanged | kMarked)));
    stateB = static_cast<std::uint8_t>((stateB & kTouched) | movingA);
    // The kinds merely change places, so the kind counts hold and only the position-bound
    // summaries are redone.
    summarise(a);
    summarise(b);
    // A mark may have come to a slot that was not listed yet, and the clearing loops visit only
    // the cells in _touched.
    touch(a);
    touch(b);
}

// 1 is supported, 0 an empty cell the search reached, -1 neither; in the masks, supported wins
// over reached.
int BoardGrid::visitState(int index) const
{
    if (!_visitInMasks) {
        return _visit[static_cast<std::size_t>(index)];
    }
    const auto row = static_cast<std::size_t>(index / columnCount);
    const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(index % columnCount);
    if ((_supported[row] & bit) != 0) {
        return 1;
    }
    return (_reachedEmpty[row] & bit) != 0 ? 0 : -1;
}

void BoardGrid::setVisitState(int index, int state)
{
    // Without this the write would land in an array that is out of date and that the masks still
    // override.
    materialiseVisits();
    _visit[static_cast<std::size_t>(index)] = static_cast<std::int8_t>(state);
}

void BoardGrid::fillVisitState(int state)
{
    // Every entry is overwritten, so the masks can be dropped without copying them out first.
    std::fill(_visit.begin(), _visit.end(), static_cast<std::int8_t>(state));
    _visitInMasks = false;
}

// Const because only the storage form changes: visitState gives the same answers before and after.
void BoardGrid::materialiseVisits() const
{
    if (!_visitInMasks) {
        return;
    }
    _visitInMasks = false;
    for (int row = 0; row < rowCount; ++row) {
        const std::uint64_t supported = _supported[static_cast<std::size_t>(row)];
        const std::uint64_t reached = _reachedEmpty[static_cast<std::size_t>(row)];
        std::int8_t* out = &_visit[static_cast<std::size_t>(row * columnCount)];
        for (int column = 0; column < columnCount; ++column) {
            const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(column);
            out[column] = (supported & bit) != 0 ? 1 : ((reached & bit) != 0 ? 0 : -1);
        }
    }
}

NeighbourCells BoardGrid::neighbourCells(const PlateIdx& cell) const
{
    NeighbourCells result;
    // The table serves only cells in the grid while it fits the current shape; otherwise the
    // candidates are tested one by one, in the same order.
    if (inGrid(cell) && neighbourTableFits()) {
        // The column and row steps to the six neighbours from an even and from an odd row.
        static constexpr PlateIdx kSteps[2][6] = {{{-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {-1, 1}, {0, 1}},
                                                  {{-1, 0}, {1, 0}, {0, -1}, {1, -1}, {0, 1}, {1, 1}}};
        const unsigned bits = _neighbourBits[static_cast<std::size_t>(indexOf(cell))];
        const PlateIdx* steps = kSteps[(bits >> 6) & 1u];
        // Each round takes the lowest set bit and clears it: bits 100010 give step 1 (right), then
        // step 5 (below right on an even row).
        for (unsigned valid = bits & 0x3Fu; valid != 0; valid &= valid - 1) {
            result.push(cell + steps[__builtin_ctz(valid)]);
        }
        return result;
    }
    const int c = cell.column;
    const int r = cell.row;
    // The row above and below start half a cell further left on an even row.
    const int diagonal = isOddRow(r) ? c : c - 1;
    const PlateIdx candidates[6] = {{c - 1, r},        {c + 1, r},        {diagonal, r - 1},
                                    {diagonal + 1, r - 1}, {diagonal, r + 1}, {diagonal + 1, r + 1}};
    for (const PlateIdx& candidate : candidates) {
        if (isValidCell(candidate)) {
            result.push(candidate);
        }
    }
    return result;
}

engine::Vec2 BoardGrid::cellPosition(const PlateIdx& cell) const
{
    const engine::Vec2 position = cellPositionUnrotated(cell);
    if (mode != kRotatingMode) {
        return position;
    }
    return turnAbout(position, cellPositionUnrotated(centreCell), boardAngle);
}

void BoardGrid::refreshTurnBack() const
{
    const float radians = -boardAngle / 360.0f * 2.0f * 3.1415925f;
    // Stored together with the angle it was worked out for. At a board angle of 90 the cosine is
    // about 0 and the sine about -1.
    _turnBack = {boardAngle, std::cos(radians), std::sin(radians)};
}

PlateIdx BoardGrid::Locator::cellAtTurned(const engine::Vec2& point) const
{
    // cellPosition places a cell and then turns it; here the turn is undone first, so the lookup
    // can work on the straight grid.
    return cellAtUnrotated(turnedBack(point, _pivot, {0.0f, _turnCos, _turnSin}));
}

engine::Vec2 BoardGrid::topLinePosition() const
{
    if (mode == kRotatingMode) {
        return {kTopLineX, kRotatingTopLineY};
    }
    // The line moves 30 to the right per row of start line. Its height is that row's cell centre
    // plus half a pitch (60 times pitch / 120), less 3.
    return {kTopLineX + kTopLineStep * static_cast<float>(startLine),
            cellPosition({0, startLine}).y + kTopLineRise * bubbleScale - kTopLineDrop};
}

int BoardGrid::countUsedRows() const
{
    for (int row = rowCount - 1; row >= 0; --row) {
        const BoardCell* cell = &_cells[static_cast<std::size_t>(row * columnCount)];
        for (int column = 0; column < columnCount; ++column, ++cell) {
            // Thank-fairies do not make a row used, which is why the cells are read here and not
            // the _nonEmpty mask.
            if (cell->kind != BubbleEmpty && cell->kind != BubbleThankFairy) {
                return row + 1;
            }
        }
    }
    return 0;
}

PlateIdx BoardGrid::firstCellOfKind(int kind) const
{
    // Depends on an up-to-date usedRows: a cell in a later row is not found. The highest row index
    // wins, then the lowest column.
    for (int row = std::min(usedRows, rowCount) - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            if (at(PlateIdx{column, row}).kind == kind) {
                return {column, row};
            }
        }
    }
    return {-1, -1};
}

// Takes a snapshot: setFacts changes only the counts, so kindOnBoard, and isShielded with it,
// knows of a new kind only after this has run.
void BoardGrid::scanKinds()
{
    for (std::size_t kind = 0; kind < kindOnBoard.size(); ++kind) {
        kindOnBoard[kind] = _kindCounts[kind] > 0;
    }
}

bool BoardGrid::isShielded(const PlateIdx& cell) const
{
    if (!kindOnBoard[BubbleKind38]) {
        return false;
    }
    // One line of the grid through the cell: two steps each way, and the two directions a spinner
    // must point in to guard along it.
    struct Line {
        int firstDirection;
        int secondDirection;
        // Steps from an even and from an odd row: column change and row change.
        int evenColumn;
        // Two column changes are needed because odd rows are shifted: up-left from column 4, row 3
        // leads to column 4, row 2, then to column 3, row 1.
        int oddColumn;
        int rowStep;
    };
    static constexpr Line kLines[] = {
        {0, 180, -1, -1, 0},  {0, 180, 1, 1, 0},     // along the row
        {60, 240, -1, 0, -1}, {60, 240, 0, 1, 1},    // up-left, down-right
        {120, 300, 0, 1, -1}, {120, 300, -1, 0, 1},  // up-right, down-left
    };
    for (const Line& line : kLines) {
        PlateIdx at = cell;
        for (int steps = 0; steps < 2; ++steps) {
            // The parity is taken from the row being left, so it is looked up again at each step.
            at = {at.column + (isOddRow(at.row) ? line.oddColumn : line.evenColumn), at.row + line.rowStep};
            if (!inGrid(at)) {
                break;
            }
            const BoardCell& spinner = this->at(at);
            // Whatever stands in the first cell does not stop the walk; a spinner two steps away
            // still guards past it.
            if (spinner.kind == BubbleKind38 &&
                (spinner.direction == line.firstDirection || spinner.direction == line.secondDirection)) {
                return true;
            }
        }
    }
    return false;
}

bool BoardGrid::turnBoard(float dt)
{
    if (mode != kRotatingMode || !(std::fabs(boardTurnLeft) > kTurnRestDegrees)) {
        return false;
    }
    // With 90 degrees left and a dt of 0.1 the board turns 27 and 63 remain. Once one degree or
    // less is left, the call changes nothing and returns false.
    const float step = boardTurnLeft * kTurnRate * dt;
    boardAngle += step;
    boardTurnLeft -= step;
    return true;
}

void BoardGrid::clearMarksWithDelay(float delay)
{
    for (int index : _touched) {
        BoardCell& cell = at(index);
        // An exact comparison: pass the very value the marks were set with; -2 releases the cells
        // reserved by a random pick.
        if (cell.markDelay == delay) {
            cell.markDelay = -1.0f;
            cell.markType = 0;
            recordDelay(index, -1.0f);
        }
    }
}

// Drops only the flag that a tag changed; the tags themselves, the marks and the list of touched
// cells stay.
void BoardGrid::forgetTagChanges()
{
    for (int index : _touched) {
        std::uint8_t& state = _markState[static_cast<std::size_t>(index)];
        state = static_cast<std::uint8_t>(state & ~kTagChanged);
    }
}
