#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board/BoardCell.h"
#include "board/PlateIdx.h"

class BoardGrid;

// Which cells the colour-changing and spreading cells reach, as plain functions of the field's
// model: where the ice frog and the octopus jump, where new bubbles appear beside a monster head
// or a villain's throw, and the cells a paint, renew or crystal bubble changes.
class SpreadRules {
public:
    // The cell a creature on `cell` jumps to: the neighbours from index `start` modulo their count
    // round, first one that is not empty, carries neither `moving` nor `left`, may be picked by
    // random effects and is unmarked; else one that may carry `left`. -1 when none, or when the
    // cell has no neighbours.
    static int jumpTarget(const BoardGrid& grid, const PlateIdx& cell, BoardCell::Flag moving, BoardCell::Flag left,
                          int start);

    // Valid empty cells beside a non-empty one, rows from `fromRow` (left out beyond the grid) up
    // to `toRow`, each put into the list at a random place (`draw` modulo the list's length). With
    // `nearPivot` only cells within 5.1 cell pitches of the field's centre cell count.
    static std::vector<PlateIdx> spawnCandidates(const BoardGrid& grid, int fromRow, int toRow, bool nearPivot,
                                                 const std::function<int()>& draw);

    // The cell, its neighbours and theirs, in the grid, ordered by column, then row.
    static std::vector<PlateIdx> cellsWithinTwo(const BoardGrid& grid, const PlateIdx& cell);

    // The valid cells in rings 0, 1 and 2 around a crystal by their distance, in the order a
    // crystal turns them to glass: (cell, ring).
    static std::vector<std::pair<PlateIdx, int>> crystalRings(const BoardGrid& grid, const PlateIdx& cell);
};
