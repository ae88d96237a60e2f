#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "merge/MergeItemModel.h"

// A cell of the merge board: column 0..6 from the left, row 0..8 from the top.
struct MergeCell {
    int column = -1;
    int row = -1;

    bool operator==(const MergeCell& other) const { return column == other.column && row == other.row; }
    bool operator!=(const MergeCell& other) const { return !(*this == other); }
};

// What a cell holds: an item (type 0 for none) and whether it is a bubble copy, a temporary item
// that goes unless it is bought.
struct MergeSquare {
    MergeItem item;
    bool bubble = false;
};

// One entry of the owned-item list the orders and the build screen count: type, level, count 1.
struct MergeItemCount {
    int type = 0;
    int level = 0;
    int count = 1;

    bool operator==(const MergeItemCount& other) const
    {
        return type == other.type && level == other.level && count == other.count;
    }
};

// What a drop of one item on another cell does.
enum class MergeDrop {
    ReturnHome, // the item goes back to its cell
    Swap,       // the two cells exchange what they hold
    SwapLevels, // a swap of two items of one chain: the build list is recounted as after a merge
    Merge,      // two equal items become the next level
    Copy,       // a copier becomes a copy of its target
};

// The rules of the merge board over its 7 x 9 cells, free of nodes and frames: what a drop does,
// merging up a chain, where new and spawned items go, the saved text and the owned items. Every
// draw of a random number goes through `Draw` (the C library's rand unless a test scripts it),
// in the order the board's rules make them.
class MergeBoardModel {
public:
    using Draw = std::function<int()>;

    static constexpr int kColumns = 7;
    static constexpr int kRows = 9;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kUsableCells = kCells - 4;
    // The saved text needs all 63 pairs: "t*l*" for every cell.
    static constexpr std::size_t kSavedTextMinLength = 2 * kCells;

    // The 2 x 2 corner at the bottom right (columns 5-6, rows 7-8) is the chest button's place:
    // those cells never hold an item.
    static bool isUsableCell(int column, int row);
    static bool isUsableCell(const MergeCell& cell) { return isUsableCell(cell.column, cell.row); }
    // The centre of a cell in board space.
    static engine::Vec2 cellPosition(int column, int row);
    // Whether a board-space point lies on the board, and the cell under it (clamped into the grid).
    static bool isOnBoard(const engine::Vec2& point);
    static MergeCell cellAt(const engine::Vec2& point);

    MergeSquare& at(int column, int row) { return _squares[index(column, row)]; }
    const MergeSquare& at(int column, int row) const { return _squares[index(column, row)]; }
    MergeSquare& at(const MergeCell& cell) { return at(cell.column, cell.row); }
    const MergeSquare& at(const MergeCell& cell) const { return at(cell.column, cell.row); }

    void clearAll();
    // Reads a saved "merge_plate": only a text of at least 126 characters is a board. Pairs
    // beyond the 63 cells are ignored, missing ones leave their cells empty; a type outside
    // 0..15, a level outside 1..16 or an item in the corner reads as an empty cell. True when at
    // least one pair was read. Bubble flags are all cleared.
    bool loadText(const std::string& text);
    // Every cell, rows 0..8 and within a row columns 0..6, as "type*level*".
    std::string savedText() const;
    // (type, level, 1) for every item that is not a bubble copy, rows 0..8, columns 0..6.
    void appendOwnedItems(std::vector<MergeItemCount>& owned) const;

    int freeCellCount() const;
    // At least n usable cells are empty.
    bool hasFreeCells(int n) const;
    // The same, counting only until the n-th free cell; n of 0 or less gives false.
    bool canPlaceItems(int n) const;
    // The first empty usable cell, rows 0..8, columns 0..6; {-1, -1} when the board is full.
    MergeCell firstFreeCell() const;
    // The first cell, in the same order, holding this item and no bubble; {-1, -1} when none.
    MergeCell findItem(int type, int level) const;

    // The starting board: two flowers at (5,1) and (6,1), then 7 food, 9 chairs, 9 vacation and
    // 8 tasty items at level 1, strewn by passes over the board.
    void fillNewBoard(const Draw& draw = defaultDraw());
    // Pairs of cells whose items can merge, two entries per pair (item, partner), each pair listed
    // from both sides.
    std::vector<std::pair<MergeCell, MergeCell>> mergeHints() const;

    // What dropping the item of `from` on `to` does; `to` may be any cell.
    MergeDrop decideDrop(const MergeCell& from, const MergeCell& to) const;
    // The item of `cell` moves one level up its chain; at the top of its chain it jumps to the
    // next level of another chain in play with a higher top. False, and nothing changes, when no
    // chain qualifies.
    bool levelUp(const MergeCell& cell, int typesInPlay, const Draw& draw = defaultDraw());
    // Exchanges what two cells hold. When exactly one of them is a bubble copy, the bubble goes
    // with its item.
    void swapSquares(const MergeCell& a, const MergeCell& b);
    // The cell a bubble copy goes to: rows tried from a random start, columns from another
    // random start; {-1, -1} when no usable cell is empty.
    MergeCell bubbleCopyCell(const Draw& draw = defaultDraw()) const;
    // The items of a chest: `count` items of levels 1..maxLevel on random free cells. Nothing is
    // placed unless `count` cells are free. Returns the cells filled, in the order they were.
    std::vector<MergeCell> spawnRandomItems(int count, int maxLevel, int typesInPlay,
                                            const Draw& draw = defaultDraw());

    static Draw defaultDraw();
    static bool inGrid(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    static bool inGrid(const MergeCell& cell) { return inGrid(cell.column, cell.row); }

private:
    // Callers keep to the grid; a cell outside it is clamped rather than read past the array.
    static std::size_t index(int column, int row);
    // One strewing fill: passes over the board, a draw at every visit, an item placed where the
    // draw is at most `chance` and the cell is free, until `count` are placed.
    void strew(int type, int count, int chance, const Draw& draw);

    std::array<MergeSquare, kCells> _squares{};
};
