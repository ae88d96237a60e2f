/*
 * Works out where moving cells go and changes nothing: the functions read the grid and return
 * cells, moves or a number for the caller to apply. The ring and marker rules share one picture of
 * the staggered rows, in which the two diagonal neighbours above or below a cell are
 * diagonalColumn and the column after it. Where nothing can move, the result is empty.
 */
#include "board/MoverRules.h"

#include <algorithm>
#include <array>

#include "board/BoardGrid.h"
#include "board/FieldSearches.h"

namespace {

constexpr int kRingCells = 6;
constexpr int kEaseBase = 10;
constexpr int kEaseLeast = 3;
constexpr int kEaseMost = 70;
constexpr int kHighestColour = 8;

// Odd rows sit half a cell to the right: from column 3 the diagonals are columns 3 and 4 in an odd
// row, 2 and 3 in an even one.
int diagonalColumn(const PlateIdx& cell)
{
    return (cell.row & 1) != 0 ? cell.column : cell.column - 1;
}

} // namespace

std::optional<PlateIdx> MoverRules::wormTarget(const BoardGrid& grid, const PlateIdx& worm, bool facesRight)
{
    const int way = facesRight ? 1 : -1;
    // The walk starts one cell ahead, or the worm's own kind would end it at once.
    for (PlateIdx at{worm.column + way, worm.row}; grid.isValidCell(at); at.column += way) {
        const int kind = grid.at(at).kind;
        if (kind == BubbleWorm) {
            return std::nullopt;
        }
        if (kind == BubbleEmpty) {
            return at;
        }
    }
    return std::nullopt;
}

std::vector<MoverRules::Move> MoverRules::rotatorTurn(const BoardGrid& grid, const PlateIdx& rotator, int step)
{
    std::vector<Move> moves;
    if (!grid.inGrid(rotator)) {
        return moves;
    }
    const int ownKind = grid.at(rotator).kind;
    const int left = diagonalColumn(rotator);
    const std::array<PlateIdx, kRingCells> ring{{{left, rotator.row - 1},
                                                  {rotator.column - 1, rotator.row},
                                                  {left, rotator.row + 1},
                                                  {left + 1, rotator.row + 1},
                                                  {rotator.column + 1, rotator.row},
                                                  {left + 1, rotator.row - 1}}};
    // The cells that take part, in ring order: each node goes `step` of them clockwise.
    std::vector<PlateIdx> turning;
    for (const PlateIdx& cell : ring) {
        if (grid.isValidCell(cell) && grid.at(cell).kind != ownKind) {
            turning.push_back(cell);
        }
    }
    const int count = static_cast<int>(turning.size());
    if (count < 2) {
        return moves;
    }
    for (int i = 0; i < count; ++i) {
        // The ring is listed counter-clockwise, so clockwise means a lower index. With five cells
        // and step 1, index 0 gives -1 % 5 = -1, and adding count turns that into 4, the last
        // cell.
        const int to = (((i - step) % count) + count) % count;
        // A step that is a multiple of count brings the nodes back to their own cells, so no moves
        // are listed.
        if (to != i) {
            moves.push_back({turning[static_cast<std::size_t>(i)], turning[static_cast<std::size_t>(to)]});
        }
    }
    return moves;
}

PlateIdx MoverRules::markerStep(const PlateIdx& cell, int direction)
{
    const int left = diagonalColumn(cell);
    switch (direction) {
    case 0:
        return {cell.column - 1, cell.row};
    case 1:
        return {cell.column + 1, cell.row};
    case 2:
        return {left, cell.row + 1};
    case 3:
        return {left + 1, cell.row - 1};
    case 4:
        return {left + 1, cell.row + 1};
    case 5:
        return {left, cell.row - 1};
    default:
        return {-1, -1};
    }
}

int MoverRules::oppositeDirection(int direction)
{
    static constexpr int kOpposite[] = {1, 0, 3, 2, 5, 4};
    return direction >= 0 && direction < kRingCells ? kOpposite[direction] : -1;
}

std::optional<std::pair<PlateIdx, int>> MoverRules::markerTarget(const BoardGrid& grid, const PlateIdx& cell,
                                                                 int direction)
{
    auto isPlain = [&grid](const PlateIdx& at) {
        return grid.isValidCell(at) && grid.at(at).has(BoardCell::PlainColored);
    };
    const PlateIdx primary = markerStep(cell, direction);
    if (isPlain(primary)) {
        return std::make_pair(primary, direction);
    }
    const int back = oppositeDirection(direction);
    const PlateIdx fallback = markerStep(cell, back);
    // An unknown direction leaves back at -1, and this test keeps that value out of the result.
    if (back >= 0 && isPlain(fallback)) {
        return std::make_pair(fallback, back);
    }
    return std::nullopt;
}

std::vector<PlateIdx> MoverRules::hopperCandidates(const BoardGrid& grid, int colour, const std::vector<int>& colours,
                                                   const PlateIdx& parkingCell)
{
    // The position in the list is the priority, so 0 has to come last or it would win over the
    // colours.
    std::vector<int> order{colour};
    order.insert(order.end(), colours.begin(), colours.end());
    order.push_back(0);
    return FieldSearches::emptyCellsNextToFirstColor(grid, order, parkingCell);
}

int MoverRules::easeChance(int level, int playTimes, int difficulty)
{
    // Level 250 gives a base of 10 - 2.5 = 7.5; with playTimes 3 and difficulty 1 the chance is
    // 22.5 + 10 = 32.5, cut to 32. From level 700 on the base stays at 3.
    const double base = std::max(static_cast<double>(kEaseBase) - static_cast<double>(level) / 100.0,
                                 static_cast<double>(kEaseLeast));
    const double chance = base * static_cast<double>(playTimes) + static_cast<double>(difficulty) * 10.0;
    return chance >= kEaseMost ? kEaseMost : static_cast<int>(chance);
}

int MoverRules::majorityColour(const BoardGrid& grid, const std::vector<PlateIdx>& cells)
{
    std::array<int, kHighestColour + 1> counts{};
    for (const PlateIdx& cell : cells) {
        if (!grid.inGrid(cell)) {
            continue;
        }
        const int colour = grid.at(cell).matchColor;
        if (!grid.at(cell).isEmpty() && colour >= 1 && colour <= kHighestColour) {
            ++counts[static_cast<std::size_t>(colour)];
        }
    }
    // Entry 0 is never counted up, so it serves as the zero to beat. The strict comparison keeps
    // the lower colour: cells of 2, 2, 5, 5 give 2.
    int best = 0;
    for (int colour = 1; colour <= kHighestColour; ++colour) {
        if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(best)]) {
            best = colour;
        }
    }
    return best;
}
