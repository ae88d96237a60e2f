#pragma once

// The monkey run tickets found on the field of the level in play.
class NodeMonkeyRunTickets {
public:
    // Collected in the current level; the level's start sets it to 0.
    inline static int count = 0;
};
