/*
 * Holds the rules of the merge board without any nodes: where cells lie, what a drop does, how
 * items rise, and how the board is filled, saved and loaded. The squares are stored row by row in
 * one array, and the saved text and the hints rely on that order. Part of the grid's corner is not
 * usable, so searches and placements test isUsableCell() and not just the grid. Random choices go
 * through a Draw passed in by the caller, so a scripted one makes them repeatable.
 */
#include "merge/MergeBoardModel.h"

#include <algorithm>
#include <cstdlib>

#include "stores/SavedIntList.h"

namespace {

constexpr float kFirstCentreX = 53.0f;
constexpr float kFirstCentreY = 55.0f;
constexpr float kColumnPitch = 86.14286f;
constexpr float kRowPitch = 86.333336f;
// The board's touch area starts 12 in and 16 up from its origin and spans 603 x 777.
constexpr float kTouchLeft = 12.0f;
constexpr float kTouchBottom = 16.0f;
constexpr float kTouchWidth = 603.0f;
constexpr float kTouchHeight = 777.0f;
constexpr int kTouchPitch = 86;
constexpr int kCornerFirstColumn = 5;
constexpr int kCornerFirstRow = 7;

// The starting board: two flowers, then four strewn fills in this order.
constexpr MergeCell kStartFlowerCells[] = {{5, 1}, {6, 1}};
struct StartFill {
    int type;
    int count;
    int chance; // placed when rand() % 100 is at most this
};
// `chance` is compared with <=, so 19 means 20 in 100 and 29 means 30 in 100. With the two flowers
// a full start puts 35 items on the board.
constexpr StartFill kStartFills[] = {
    {kMergeFood, 7, 19},
    {kMergeChair, 9, 19},
    {kMergeVacation, 9, 19},
    {kMergeTasty, 8, 29},
};
constexpr int kSpawnChance = 19;

// Maps a draw to 0..modulus - 1 for a modulus above 0. The remainder keeps the sign in C++: -7
// with modulus 5 gives -2, which becomes 3.
int drawModulo(const MergeBoardModel::Draw& draw, int modulus)
{
    // rand() is never negative; a scripted draw might be, and must still land in range.
    const int value = draw() % modulus;
    return value < 0 ? value + modulus : value;
}

} // namespace

MergeBoardModel::Draw MergeBoardModel::defaultDraw()
{
    return [] { return std::rand(); };
}

// Cells outside the grid are clamped to the nearest edge cell, so a wrong cell does not fail but
// lands on another square. Callers for whom that matters check inGrid() first.
std::size_t MergeBoardModel::index(int column, int row)
{
    const int c = std::clamp(column, 0, kColumns - 1);
    const int r = std::clamp(row, 0, kRows - 1);
    return static_cast<std::size_t>(r) * kColumns + static_cast<std::size_t>(c);
}

// The block from column 5 and row 7 on is cut out: (4, 7) and (5, 6) are usable, (5, 7) is not.
bool MergeBoardModel::isUsableCell(int column, int row)
{
    return inGrid(column, row) && !(column >= kCornerFirstColumn && row >= kCornerFirstRow);
}

// Row 0 is the top row while y grows upwards, hence the flipped row. The last row has its centre
// at y = 55, and column 1 lies at x = 53 + 86.14 = 139.14.
engine::Vec2 MergeBoardModel::cellPosition(int column, int row)
{
    return {kFirstCentreX + static_cast<float>(column) * kColumnPitch,
            kFirstCentreY + static_cast<float>(kRows - 1 - row) * kRowPitch};
}

// The edges themselves do not count: x must lie between 12 and 615, y between 16 and 793.
bool MergeBoardModel::isOnBoard(const engine::Vec2& point)
{
    const float x = point.x - kTouchLeft;
    const float y = point.y - kTouchBottom;
    return x > 0.0f && x < kTouchWidth && y > 0.0f && y < kTouchHeight;
}

// Gives a cell for any nearby point, as the clamps pull it into the grid; isOnBoard() tells
// whether the point was on the board at all. For (200, 120): 188 / 86 = 2 is the column, and 104 /
// 86 = 1 means one row above the last.
MergeCell MergeBoardModel::cellAt(const engine::Vec2& point)
{
    const int x = static_cast<int>(point.x - kTouchLeft);
    const int y = static_cast<int>(point.y - kTouchBottom);
    return {std::clamp(x / kTouchPitch, 0, kColumns - 1), std::clamp(kRows - 1 - y / kTouchPitch, 0, kRows - 1)};
}

void MergeBoardModel::clearAll()
{
    _squares.fill(MergeSquare{});
}

// The board is cleared even when the text is then refused, and bubble flags go with it, as the
// text does not hold them. True means that at least one pair was read, not that an item was
// placed.
bool MergeBoardModel::loadText(const std::string& text)
{
    clearAll();
    if (text.size() < kSavedTextMinLength) {
        return false;
    }
    const std::vector<int> pieces = parseIntList(text);
    // A single piece left over at the end and pairs beyond the last cell are ignored.
    const std::size_t pairs = std::min<std::size_t>(pieces.size() / 2, kCells);
    for (std::size_t i = 0; i < pairs; ++i) {
        const int column = static_cast<int>(i % kColumns);
        const int row = static_cast<int>(i / kColumns);
        const MergeItem item = MergeItemModel::validOrEmpty(pieces[2 * i], pieces[2 * i + 1]);
        if (isUsableCell(column, row)) {
            at(column, row).item = item;
        }
    }
    return pairs > 0;
}

// Writes all squares, the unusable ones too, because loadText() derives the cell from a pair's
// position. An item of type 3 and level 2 becomes "3*2*".
std::string MergeBoardModel::savedText() const
{
    std::string text;
    text.reserve(4 * kCells);
    for (const MergeSquare& square : _squares) {
        text += std::to_string(square.item.type);
        text += '*';
        text += std::to_string(square.item.level);
        text += '*';
    }
    return text;
}

// Adds one entry of count 1 per square without merging equal items. Bubble copies are not counted
// as owned.
void MergeBoardModel::appendOwnedItems(std::vector<MergeItemCount>& owned) const
{
    for (const MergeSquare& square : _squares) {
        if (!square.item.isEmpty() && !square.bubble) {
            owned.push_back({square.item.type, square.item.level, 1});
        }
    }
}

int MergeBoardModel::freeCellCount() const
{
    int free = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (isUsableCell(column, row) && at(column, row).item.isEmpty()) {
                ++free;
            }
        }
    }
    return free;
}

bool MergeBoardModel::hasFreeCells(int n) const
{
    return freeCellCount() >= n;
}

// Unlike hasFreeCells(), this says no for n <= 0. It stops at the n-th free cell, and `found`
// rises just for free cells because the increment comes last in the condition.
bool MergeBoardModel::canPlaceItems(int n) const
{
    if (n <= 0) {
        return false;
    }
    int found = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (isUsableCell(column, row) && at(column, row).item.isEmpty() && ++found >= n) {
                return true;
            }
        }
    }
    return false;
}

MergeCell MergeBoardModel::firstFreeCell() const
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (isUsableCell(column, row) && at(column, row).item.isEmpty()) {
                return {column, row};
            }
        }
    }
    return {};
}

// Skips bubble copies, and an empty item is never found; both give the default cell when nothing
// else matches.
MergeCell MergeBoardModel::findItem(int type, int level) const
{
    const MergeItem wanted{type, level};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const MergeSquare& square = at(column, row);
            if (!wanted.isEmpty() && square.item == wanted && !square.bubble) {
                return {column, row};
            }
        }
    }
    return {};
}

// Goes over the board in passes until all items are placed or no cell is free. New items start at
// level 1.
void MergeBoardModel::strew(int type, int count, int chance, const Draw& draw)
{
    int left = count;
    // A full board would never take the rest: the passes stop when no cell is free.
    while (left > 0 && freeCellCount() > 0) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Drawn for each cell before the cell is looked at, so a pass uses the same number
                // of draws whatever the board holds, even after the last item is placed.
                const int roll = drawModulo(draw, 100);
                if (roll <= chance && left > 0 && isUsableCell(column, row) && at(column, row).item.isEmpty()) {
                    at(column, row).item = {type, 1};
                    --left;
                }
            }
        }
    }
}

void MergeBoardModel::fillNewBoard(const Draw& draw)
{
    clearAll();
    for (const MergeCell& cell : kStartFlowerCells) {
        at(cell).item = {kMergeFlower, 1};
    }
    for (const StartFill& fill : kStartFills) {
        strew(fill.type, fill.count, fill.chance, draw);
    }
}

// Pairs each mergeable square with the first other square holding an equal item. Equal items at
// indices 3, 10 and 20 give 3-10, 10-3 and 20-3, so a pair can appear in both directions.
std::vector<std::pair<MergeCell, MergeCell>> MergeBoardModel::mergeHints() const
{
    std::vector<std::pair<MergeCell, MergeCell>> hints;
    for (int i = 0; i < kCells; ++i) {
        const MergeSquare& square = _squares[static_cast<std::size_t>(i)];
        if (square.item.isEmpty() || square.item.type == kMergeCopier || square.bubble) {
            continue;
        }
        for (int j = 0; j < kCells; ++j) {
            const MergeSquare& other = _squares[static_cast<std::size_t>(j)];
            if (j != i && !other.bubble && other.item == square.item) {
                hints.push_back({{i % kColumns, i / kColumns}, {j % kColumns, j / kColumns}});
                break;
            }
        }
    }
    return hints;
}

// Decides without changing anything. Equal types merge at equal levels and otherwise swap levels;
// bubble copies and pairs of copiers just swap places. Of different types, only a copier dropped
// on another item can do more than swap, and then only if its level reaches that item.
MergeDrop MergeBoardModel::decideDrop(const MergeCell& from, const MergeCell& to) const
{
    if (from == to || !isUsableCell(to) || !inGrid(from)) {
        return MergeDrop::ReturnHome;
    }
    const MergeSquare& s = at(from);
    const MergeSquare& d = at(to);
    if (s.item.type == d.item.type) {
        if (s.item.type == kMergeCopier || s.bubble || d.bubble) {
            return MergeDrop::Swap;
        }
        return s.item.level == d.item.level ? MergeDrop::Merge : MergeDrop::SwapLevels;
    }
    if (s.item.type != kMergeCopier || d.item.type == kMergeCopier) {
        return MergeDrop::Swap;
    }
    // A copier over an empty cell would copy nothing and vanish: it moves there instead.
    if (d.item.isEmpty()) {
        return MergeDrop::Swap;
    }
    return MergeItemModel::copierReaches(s.item.level, d.item.level) ? MergeDrop::Copy : MergeDrop::Swap;
}

// Below the top of its chain the item gains a level. At the top it moves to a longer chain
// instead, one level higher; false means that no type in play has one.
bool MergeBoardModel::levelUp(const MergeCell& cell, int typesInPlay, const Draw& draw)
{
    if (!inGrid(cell)) {
        return false;
    }
    MergeItem& item = at(cell).item;
    const int top = MergeItemModel::maxLevel(item.type);
    if (item.level < top) {
        ++item.level;
        return true;
    }
    if (typesInPlay < 1) {
        return false;
    }
    // A random start with wrap-around tries each type in play once: with 5 types and a draw of 13
    // the order is 4, 5, 1, 2, 3.
    const int start = drawModulo(draw, typesInPlay);
    for (int i = 0; i < typesInPlay; ++i) {
        const int candidate = (start + i) % typesInPlay + 1;
        if (MergeItemModel::maxLevel(candidate) > top) {
            item.type = candidate;
            ++item.level;
            return true;
        }
    }
    return false;
}

// Item and bubble flag travel together, so a bubble copy is still one in its new square.
void MergeBoardModel::swapSquares(const MergeCell& a, const MergeCell& b)
{
    if (!inGrid(a) || !inGrid(b)) {
        return;
    }
    MergeSquare& first = at(a);
    MergeSquare& second = at(b);
    std::swap(first.item, second.item);
    if (first.bubble != second.bubble) {
        std::swap(first.bubble, second.bubble);
    }
}

// Starts at a random row and column and wraps around both, so a free cell is found wherever it
// lies. With none left it gives the default cell.
MergeCell MergeBoardModel::bubbleCopyCell(const Draw& draw) const
{
    const int rowStart = drawModulo(draw, kRows);
    const int columnStart = drawModulo(draw, kColumns);
    for (int i = 0; i < kRows; ++i) {
        const int row = (rowStart + i) % kRows;
        for (int j = 0; j < kColumns; ++j) {
            const int column = (columnStart + j) % kColumns;
            if (isUsableCell(column, row) && at(column, row).item.isEmpty()) {
                return {column, row};
            }
        }
    }
    return {};
}

// All or nothing: with fewer than `count` free cells the board stays unchanged and the result is
// empty. That check also lets the passes below finish, as there is room for each item.
std::vector<MergeCell> MergeBoardModel::spawnRandomItems(int count, int maxLevel, int typesInPlay, const Draw& draw)
{
    std::vector<MergeCell> placed;
    if (count <= 0 || !hasFreeCells(count) || typesInPlay < 1) {
        return placed;
    }
    // The highest level any chain in play reaches: a level above it could never find a type.
    int reachable = 0;
    for (int type = 1; type <= typesInPlay; ++type) {
        reachable = std::max(reachable, MergeItemModel::maxLevel(type));
    }
    // With maxLevel 9 and a longest chain of 6, levels are drawn from 1 to 6.
    const int levels = std::clamp(maxLevel, 1, std::max(reachable, 1));
    int left = count;
    while (left > 0) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int roll = drawModulo(draw, 100);
                if (roll > kSpawnChance || left <= 0 || !isUsableCell(column, row) || !at(column, row).item.isEmpty()) {
                    continue;
                }
                const int level = drawModulo(draw, levels) + 1;
                int type = 0;
                // The level is drawn first, then types until one has a chain that reaches it.
                do {
                    type = drawModulo(draw, typesInPlay) + 1;
                } while (MergeItemModel::maxLevel(type) < level);
                at(column, row).item = {type, level};
                placed.push_back({column, row});
                --left;
            }
        }
    }
    return placed;
}
