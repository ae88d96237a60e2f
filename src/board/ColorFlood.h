#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/PlateIdx.h"

class BoardGrid;
struct BoardCell;

// Marks a same-colour group in waves. The start cell takes the first wave; in each next wave a
// cell joins when it is unmarked, not shielded, matches and touches a cell marked with exactly
// the wave before (which must match too, except in wave 0); it is marked with the wave number
// and mark type 1. Cells a marking effect marked earlier with a whole wave number seed the waves
// like the group's own cells. The walk ends after a wave that adds nothing, or at wave 999.
// Scratch is kept between calls: a flood allocates nothing once it has seen a field that size.
class ColorFlood {
public:
    static constexpr int kLastWave = 999;

    // The group of `colour` from `start`: its size, or 0 (with the marks undone) when it is smaller
    // than `minimum`. An object part joins through its head (markObjectHead), which counts.
    int collectColorGroup(BoardGrid& grid, const PlateIdx& start, int colour, int minimum, int firstWave,
                          bool strict);
    // The same over the cells random effects may pick that share a colour with `model`; no object
    // parts, no tags, and a faded start keeps its mark.
    int collectSameColorGroup(BoardGrid& grid, const PlateIdx& start, const BoardCell& model, int minimum,
                              int firstWave, bool strict);
    // Marks the cell (when it is a random target and unmarked) with 0, then up to `rings` rings
    // around it: ring i + 1 on every unmarked cell, empty or not, beside one marked i. Returns the
    // number of cells marked.
    int markRings(BoardGrid& grid, const PlateIdx& cell, int rings, int type);
    // The cells the last flood counted, in the order they joined (the start first).
    const std::vector<int>& collected() const { return _collected; }

    // Marks the first unmarked object head beside the object part, with its tag 1 when the part lies
    // right of it, else -1, and then every unmarked object part beside that head. Returns the
    // head's cell index, or -1 when no unmarked head touches the part. The cells it marked are
    // appended to `marked` when given.
    static int markObjectHead(BoardGrid& grid, const PlateIdx& part, float delay, int type,
                              std::vector<int>* marked = nullptr);

private:
    enum class Test { Colour, SameColour };
    void gatherEarlierMarks(const BoardGrid& grid, int firstWave, int except);
    // A fresh pass number for `_seen`.
    void nextPass();
    int flood(BoardGrid& grid, const PlateIdx& start, Test test, int colour, const BoardCell* model, int minimum,
              int firstWave, bool strict);
    // The walk breadth first from the start: the cells of a wave are those the cells of the wave
    // before reach, in the order they reach them (`joining` gives the neighbours that may join, as
    // bits in the board's neighbour order), as the passes over the grid would mark them.
    template <typename Joining>
    int floodBreadthFirst(BoardGrid& grid, const PlateIdx& start, Test test, int colour, const BoardCell* model,
                          int minimum, int firstWave, bool strict, Joining joining);
    // The walk wave by wave, each wave a pass over its cells: with an object part on the field,
    // whose head the wave's cells reach in the order of a pass over the grid.
    int floodByWaves(BoardGrid& grid, const PlateIdx& start, Test test, int colour, const BoardCell* model,
                     int minimum, int firstWave, bool strict);
    // The end of either walk: a faded start keeps no mark, and a group smaller than `minimum` has
    // its marks undone and counts 0.
    int finishGroup(BoardGrid& grid, Test test, int startIndex, bool startMarkedHere, int count,
                    const std::vector<int>& marked, int minimum);
    // After either walk: the slots in the grid that are no valid cells (the last slot of an odd
    // row, the row above the start line) are no cell's neighbours, so the walks never step into
    // them; but a bubble there has valid cells around it, and joins from the one marked with the
    // lowest wave as any cell would. It reaches on to nothing. Appends what it marked
    // (to `_collected`) and returns how many it marked.
    int joinSlotsOutsideTheRows(BoardGrid& grid, Test test, int colour, const BoardCell* model, int firstWave,
                                bool strict);

    struct QueuedCell {
        int index;
        PlateIdx cell;
    };
    std::vector<QueuedCell> _queue;
    std::vector<int> _frontier;
    std::vector<int> _candidates;
    std::vector<int> _collected;
    std::vector<int> _marked;
    std::vector<std::pair<int, int>> _earlierMarks;
    std::vector<std::uint32_t> _seen;
    std::uint32_t _pass = 0;
};
