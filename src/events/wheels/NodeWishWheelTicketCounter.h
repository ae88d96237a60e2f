#pragma once

// The wish wheel tickets found on the field of the level in play.
class NodeWishWheelTicketCounter {
public:
    // Collected in the current level; the level's start sets it to 0.
    inline static int count = 0;
};
