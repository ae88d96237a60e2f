#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/ColorFlood.h"
#include "board/SupportSearch.h"
#include "engine/base/Geometry.h"

class BoardGrid;

// The shooter's help: the colours whose shot does most right now. Every coloured bubble a shot can
// hit is scored by the same-colour group it starts (2 or more), plus what would then fall when
// the group is 3 or more; a bubble beside a burst-trigger bubble scores nothing. A group holding a
// netted bubble deeper than any seen before takes the lead at once. The best colour comes first,
// then the colour it displaced.
//
// Bubbles of one group that share the group's colours start the very same flood, so each group is
// flooded once; the support search does not depend on the marks of a same-colour group unless a
// gear rotator is on the field, so it runs once. The choices are those of the plain search that
// floods and searches for every bubble.
class BestShot {
public:
    // Runs after each group's flood with the cells it marked: the board marks what the group sets
    // off (volcanoes beside it).
    using AfterFlood = std::function<void(BoardGrid&, const std::vector<int>& collected)>;

    // The colours, best first; empty when no bubble can be hit. The marks are cleared at the end.
    std::vector<int> find(BoardGrid& grid, const engine::Vec2& origin, bool tallScreen,
                          const AfterFlood& afterFlood = nullptr);

private:
    struct Group {
        int size = 0;
        // The deepest row of a netted cell in it (-1 none), and the colour of the first such cell
        // of that row.
        int deepestNet = -1;
        int netColour = 0;
    };

    ColorFlood _flood;
    SupportSearch _support;
    // The group each cell was flooded into by this search (index into _groups), -1 none.
    std::vector<int> _groupOf;
    std::vector<Group> _groups;
    // The model colours of each group's flood.
    std::vector<std::uint64_t> _groupKeys;
};
