#pragma once

#include <utility>
#include <vector>

#include "board/PlateIdx.h"
#include "engine/base/Geometry.h"

class BoardGrid;

// Which cells the multi-stage obstacles reach, as plain functions of the field's model: the links
// a chain's anchor releases, the bamboo segments a hit cracks with it, the roped group a hit frees,
// the nets and clouds left hanging alone, and the cells a flying shot breaks on its way.
class ObstacleRules {
public:
    // Whether a code of the first chain layer is an anchor (it keeps its colour; its links have none).
    static bool isFirstLayerAnchor(int code);
    // The links an anchor with `code` in the cell releases on the first chain layer (`second`
    // false) or the second, each with its step from the anchor (1, 2, ...), direction by direction.
    // None for a code that is no anchor of that layer. The anchor itself may have left its cell.
    static std::vector<std::pair<PlateIdx, int>> chainLinks(const BoardGrid& grid, const PlateIdx& anchor, int code,
                                                            bool second);

    // The bamboo segments along the hit segment's line that take a hit with it: the same line, fewer
    // hits than the hit segment has now (segments with as many are passed over). A line of a row
    // reaches 12 cells to each side, a slanted line its whole length.
    static std::vector<PlateIdx> bambooCracks(const BoardGrid& grid, const PlateIdx& hit);

    // The roped bubbles freed with the one in the cell: those connected to it through roped
    // neighbours, in the order a depth-first walk reaches them (the cell itself not listed).
    static std::vector<PlateIdx> ropeGroup(const BoardGrid& grid, const PlateIdx& cell);

    // Netted bubbles with no non-empty neighbour, which lose their net, and clouds with none,
    // which pop: rows 0 to the last used one.
    static std::vector<PlateIdx> lonelyNets(const BoardGrid& grid);
    static std::vector<PlateIdx> lonelyClouds(const BoardGrid& grid);

    struct PassHit {
        PlateIdx cell;
        // Seconds into the leg when the shot passes it.
        float delay;
    };
    // The pass-through and leaf bubbles, and the open-space cells (not tied), that a shot flying
    // from `from` to `to` in `seconds` passes within one cell pitch of, in the order it reaches
    // them. The field's points are sampled every 10 px.
    static std::vector<PassHit> passThroughHits(const BoardGrid& grid, const engine::Vec2& from, const engine::Vec2& to,
                                                float seconds);
};
