#pragma once

// The merge tickets found on the field of the level in play.
class NodeMergeTicketCounter {
public:
    // Collected in the current level; the level's start sets it to 0.
    inline static int count = 0;
};
