#pragma once

#include "events/dice/DicePopup.h"

// A rules popup of the asia journey: a title and three lines of text.
class AsiaJourneyHelpPopup : public DicePopup {
protected:
    struct Rules {
        int layoutEntry;
        int rows[3];
        int lines[3];
    };

    AsiaJourneyHelpPopup() = default;
    bool initRules(const Rules& rules);
};
