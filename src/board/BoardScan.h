#pragma once

#include <vector>

#include "board/ColorSet.h"
#include "board/PlateIdx.h"

class BoardGrid;
class ColorFlood;

// The board's scan after every shot: the colours still on the field, the goal items, the cells
// that need a turn of their own, and whether a level won by clearing something is won.
struct BoardScanResult {
    // A volcano base appears below a strong volcano and goes when its volcano has gone: the kind
    // the cell's node takes, in the order of the scan.
    struct KindChange {
        int index = 0;
        int kind = 0;
    };

    ColorSet colors;
    // Plain coloured bubbles and colour-swap bubbles (the goal of mode 0).
    int plainBubbles = 0;
    int gems = 0;
    // Mode-5 goal bubbles (kind 10).
    int goalBubbles = 0;
    // Cell indices in the order of the scan.
    std::vector<int> objectHeads;
    std::vector<int> countdowns;
    std::vector<KindChange> kindChanges;
    bool hoppers = false;
    bool topMovers = false;
};

// Which level modes are won by what the scan counts.
struct ClearingGoal {
    int mode = 0;
    // The shots counter.
    int shotsLeft = 0;
    // Mode 6: no bubble beside the pivot.
    bool centreFree = false;
};

class BoardScan {
public:
    BoardScan() = delete;

    // Scans the rows in use from the last to the first (the row below them too, when the grid has
    // it): sets the grid's usedRows and kindOnBoard and fills `out`. The cells themselves are left
    // as they are; the caller carries out the kind changes on its nodes.
    static void scan(BoardGrid& grid, BoardScanResult& out);
    // Modes 0, 2, 3, 5 and 6 are won by the scan's counts; the other modes never here.
    static bool clearingModeWon(const BoardScanResult& scan, const ClearingGoal& goal);
    // Every cell beside `centre` is empty; a pivot outside the field has no such neighbour.
    static bool centreIsFree(const BoardGrid& grid, const PlateIdx& centre);

    // The most frequent colour among the cells inside the field that hold a colour other than 0
    // and 9 (empty cells never count); on a tie the lower colour; 0 when nothing counts.
    static int majorityColor(const BoardGrid& grid, const std::vector<PlateIdx>& cells);
    // The same-colour groups of plain bubbles: a colour flood from every plain bubble, rows from the
    // first, that marks a cell counts one. The marks are cleared before and after.
    static int countColorGroups(BoardGrid& grid, ColorFlood& flood);
};
