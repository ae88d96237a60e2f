#pragma once

// The treasure express tickets of the level in play.
class NodeTreasureExpressTicket {
public:
    // Tickets on their way to the event's counter; the level's start sets it to 0.
    inline static int count = 0;
};
