#include "board/BoardGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Cell art is 120 px wide; the field keeps 2 px free at either side.
constexpr float kCellArtWidth = 120.0f;
constexpr double kHexRowFactor = 1.732050807569 * 0.5;
constexpr int kShownRows = 11;
constexpr int kShownRowsTall = 12;
// Ten columns give bigger cells, so two rows fewer fit.
constexpr int kNarrowFieldColumns = 10;
constexpr int kNarrowFieldRowsLess = 2;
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
    const float angle = std::atan2(point.y - pivot.y, point.x - pivot.x) + degrees / 360.0f * 2.0f * 3.1415925f;
    const double dx = point.x - pivot.x;
    const double dy = point.y - pivot.y;
    const auto distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return {pivot.x + std::cos(angle) * distance, pivot.y + std::sin(angle) * distance};
}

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
    cellPitch = (visibleSize.width - 2.0f * kSideMargin) / static_cast<float>(columnCount);
    bubbleScale = cellPitch / kCellArtWidth;
    rowStep = static_cast<int>(static_cast<double>(cellPitch) * kHexRowFactor);
    usedRows = 0;
    boardAngle = 0.0f;
    boardTurnLeft = 0.0f;
    boardTargetAngle = 0.0f;
    centreCell = {-1, -1};
    kindOnBoard.fill(false);
    _cells.assign(static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount), BoardCell::empty());
    _touched.clear();
    _touched.reserve(_cells.size());
    _isTouched.assign(_cells.size(), 0);
    _tagChanged.assign(_cells.size(), 0);
    const auto rows = static_cast<std::size_t>(rowCount);
    for (std::vector<std::uint64_t>* masks : {&_nonEmpty, &_anchor, &_special, &_strongVolcano, &_supported,
                                              &_reachedEmpty}) {
        masks->assign(rows, 0);
    }
    // Every cell is an empty one that takes a shot.
    _open.assign(rows, allColumns());
    _rotators = 0;
    _visit.assign(_cells.size(), -1);
    _visitInMasks = false;
}

void BoardGrid::appendRows(int count)
{
    if (count <= 0) {
        return;
    }
    rowCount += count;
    const std::size_t cells = static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount);
    materialiseVisits();
    _cells.resize(cells, BoardCell::empty());
    _isTouched.resize(cells, 0);
    _tagChanged.resize(cells, 0);
    _touched.reserve(cells);
    _visit.resize(cells, -1);
    const auto rows = static_cast<std::size_t>(rowCount);
    for (std::vector<std::uint64_t>* masks : {&_nonEmpty, &_anchor, &_special, &_strongVolcano, &_supported,
                                              &_reachedEmpty}) {
        masks->resize(rows, 0);
    }
    _open.resize(rows, allColumns());
}

std::uint64_t BoardGrid::allColumns() const
{
    return columnCount >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << static_cast<unsigned>(columnCount)) - 1;
}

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

void BoardGrid::summarise(int index)
{
    const auto row = static_cast<std::size_t>(index / columnCount);
    const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(index % columnCount);
    const BoardCell& cell = at(index);
    const SeedClass seed = seedClassOf(cell);
    auto put = [&](std::vector<std::uint64_t>& masks, bool on) {
        masks[row] = on ? (masks[row] | bit) : (masks[row] & ~bit);
    };
    put(_nonEmpty, seed != SeedClass::None);
    put(_open, seed == SeedClass::None && cell.has(BoardCell::Landing));
    put(_anchor, seed == SeedClass::Anchor);
    put(_special, seed == SeedClass::Special);
    put(_strongVolcano, seed == SeedClass::Anchor && cell.kind == BubbleKind44 && !cell.has(BoardCell::Net) &&
                            cell.colorValue == 3);
}

void BoardGrid::setFacts(int index, const BoardCell& facts)
{
    BoardCell& cell = at(index);
    _rotators += (facts.kind == BubbleRotator ? 1 : 0) - (cell.kind == BubbleRotator ? 1 : 0);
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
    summarise(index);
}

void BoardGrid::setEmpty(int index)
{
    setFacts(index, BoardCell::empty());
}

void BoardGrid::swapCells(int a, int b)
{
    materialiseVisits();
    std::swap(_cells[static_cast<std::size_t>(a)], _cells[static_cast<std::size_t>(b)]);
    std::swap(_visit[static_cast<std::size_t>(a)], _visit[static_cast<std::size_t>(b)]);
    std::swap(_tagChanged[static_cast<std::size_t>(a)], _tagChanged[static_cast<std::size_t>(b)]);
    summarise(a);
    summarise(b);
    touch(a);
    touch(b);
}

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
    materialiseVisits();
    _visit[static_cast<std::size_t>(index)] = static_cast<std::int8_t>(state);
}

void BoardGrid::fillVisitState(int state)
{
    std::fill(_visit.begin(), _visit.end(), static_cast<std::int8_t>(state));
    _visitInMasks = false;
}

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
    const int c = cell.column;
    const int r = cell.row;
    // The row above and below start half a cell further left on an even row.
    const int diagonal = isOddRow(r) ? c : c - 1;
    const PlateIdx candidates[6] = {{c - 1, r},        {c + 1, r},        {diagonal, r - 1},
                                    {diagonal + 1, r - 1}, {diagonal, r + 1}, {diagonal + 1, r + 1}};
    NeighbourCells result;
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
    _turnBack = {boardAngle, std::cos(radians), std::sin(radians)};
}

PlateIdx BoardGrid::Locator::cellAtTurned(const engine::Vec2& point) const
{
    return cellAtUnrotated(turnedBack(point, _pivot, {0.0f, _turnCos, _turnSin}));
}

engine::Vec2 BoardGrid::topLinePosition() const
{
    if (mode == kRotatingMode) {
        return {kTopLineX, kRotatingTopLineY};
    }
    return {kTopLineX + kTopLineStep * static_cast<float>(startLine),
            cellPosition({0, startLine}).y + kTopLineRise * bubbleScale - kTopLineDrop};
}

int BoardGrid::countUsedRows() const
{
    for (int row = rowCount - 1; row >= 0; --row) {
        const BoardCell* cell = &_cells[static_cast<std::size_t>(row * columnCount)];
        for (int column = 0; column < columnCount; ++column, ++cell) {
            if (cell->kind != BubbleEmpty && cell->kind != BubbleThankFairy) {
                return row + 1;
            }
        }
    }
    return 0;
}

PlateIdx BoardGrid::firstCellOfKind(int kind) const
{
    for (int row = std::min(usedRows, rowCount) - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            if (at(PlateIdx{column, row}).kind == kind) {
                return {column, row};
            }
        }
    }
    return {-1, -1};
}

void BoardGrid::scanKinds()
{
    kindOnBoard.fill(false);
    for (const BoardCell& cell : _cells) {
        if (cell.kind >= 0 && cell.kind < kBubbleTypeCount) {
            kindOnBoard[static_cast<std::size_t>(cell.kind)] = true;
        }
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
            at = {at.column + (isOddRow(at.row) ? line.oddColumn : line.evenColumn), at.row + line.rowStep};
            if (!inGrid(at)) {
                break;
            }
            const BoardCell& spinner = this->at(at);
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
    const float step = boardTurnLeft * kTurnRate * dt;
    boardAngle += step;
    boardTurnLeft -= step;
    return true;
}

void BoardGrid::touch(int index)
{
    if (_isTouched[static_cast<std::size_t>(index)] == 0) {
        _isTouched[static_cast<std::size_t>(index)] = 1;
        _touched.push_back(index);
    }
}

void BoardGrid::mark(int index, float delay, int type)
{
    BoardCell& cell = at(index);
    cell.markDelay = delay;
    cell.markType = type;
    touch(index);
}

void BoardGrid::setMarkDelay(int index, float delay)
{
    at(index).markDelay = delay;
    touch(index);
}

void BoardGrid::setMarkType(int index, int type)
{
    at(index).markType = type;
    touch(index);
}

void BoardGrid::setTag(int index, int tag)
{
    at(index).tag = tag;
    _tagChanged[static_cast<std::size_t>(index)] = 1;
    touch(index);
}

void BoardGrid::clearMarks()
{
    for (int index : _touched) {
        BoardCell& cell = at(index);
        cell.markDelay = -1.0f;
        cell.markType = 0;
        _isTouched[static_cast<std::size_t>(index)] = 0;
        _tagChanged[static_cast<std::size_t>(index)] = 0;
    }
    _touched.clear();
}

void BoardGrid::clearMarksWithDelay(float delay)
{
    for (int index : _touched) {
        BoardCell& cell = at(index);
        if (cell.markDelay == delay) {
            cell.markDelay = -1.0f;
            cell.markType = 0;
        }
    }
}

void BoardGrid::forgetTagChanges()
{
    for (int index : _touched) {
        _tagChanged[static_cast<std::size_t>(index)] = 0;
    }
}
