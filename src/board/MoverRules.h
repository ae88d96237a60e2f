#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/PlateIdx.h"

class BoardGrid;

// Where the cells that move or turn by themselves between shots go, as plain functions of the
// field's model: the worm's push, the rotators' ring turn, the direction markers' hop, the hoppers'
// landing cells and the replay easing of random colours.
class MoverRules {
public:
    // The first empty cell in the worm's direction along its row, passing over other kinds; none at
    // the row's end or behind another worm.
    static std::optional<PlateIdx> wormTarget(const BoardGrid& grid, const PlateIdx& worm, bool facesRight);

    struct Move {
        PlateIdx from;
        PlateIdx to;
    };
    // The moves of one ring turn of the rotator in the cell by `step` places clockwise. The ring runs
    // up-left, left, down-left, down-right, right, up-right; cells outside the field and cells of
    // the rotator's own kind stay, and the others turn among themselves, so every cell of the ring
    // ends with exactly one node.
    static std::vector<Move> rotatorTurn(const BoardGrid& grid, const PlateIdx& rotator, int step);

    // Where a direction marker in the cell goes: the plain bubble in its direction, else the one in
    // the opposite direction (with the opposite direction); none when neither is a plain bubble.
    static std::optional<std::pair<PlateIdx, int>> markerTarget(const BoardGrid& grid, const PlateIdx& cell,
                                                                int direction);
    // The neighbour in a marker direction (0 left, 1 right, 2 down-left, 3 up-right, 4 down-right,
    // 5 up-left), and the direction opposite to one.
    static PlateIdx markerStep(const PlateIdx& cell, int direction);
    static int oppositeDirection(int direction);

    // Where a loose hopper of `colour` may land, the reach marks of the shooter already set: the
    // reachable empty cells beside a hanging bubble of its colour, else of the first of `colours`
    // (ascending) that gives any, else beside any hanging bubble; `parkingCell` never.
    static std::vector<PlateIdx> hopperCandidates(const BoardGrid& grid, int colour, const std::vector<int>& colours,
                                                  const PlateIdx& parkingCell);

    // The replay easing's chance in percent that a random colour follows its neighbours.
    static int easeChance(int level, int playTimes, int difficulty);
    // The most frequent colour of the cells (1..8, not 9), the lower on a tie; 0 when none counts.
    static int majorityColour(const BoardGrid& grid, const std::vector<PlateIdx>& cells);
};
