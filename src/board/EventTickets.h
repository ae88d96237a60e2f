#pragma once

#include <array>
#include <functional>
#include <vector>

class BoardGrid;

// Where the running events' tickets go when a level's field is built, as a plain function of the
// field's model: for each event in turn up to five plain bubbles that may take tickets, each with a
// count drawn from the field's pool.
class EventTickets {
public:
    // In the order their tickets are placed and collected.
    enum Event { Merge = 0, MagicPair, WishWheel, TreasureExpress, kEventCount };

    struct Placed {
        int cell;
        Event event;
        int count;
    };

    // Places the tickets of the events marked running. A place whose count comes out 0 is used but
    // gives no ticket. Cells that took tickets lose the model's ticket-free flag, so no other
    // event picks them; the picks stay reserved until the marks are cleared. An event that is not
    // running draws nothing.
    static std::vector<Placed> place(BoardGrid& grid, const std::array<bool, kEventCount>& running,
                                     const std::function<int()>& draw);
};
