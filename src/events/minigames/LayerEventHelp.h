#pragma once

#include <string>

#include "events/minigames/LayerEventPopup.h"

// The rules page of a mini-game event: three texts and a title over a darker dim, one close button.
class LayerEventHelp : public LayerEventPopup {
public:
    struct Texts {
        std::string lines[3];
        int lineCounts[3] = {1, 1, 1};
        std::string title;
    };

    // The magic pair and the monkey run tell their rules with the same texts.
    static Texts ticketPathTexts();

protected:
    LayerEventHelp() = default;
    bool initHelp(int layoutEntry, const Texts& texts);
    void onButtonReleased(int tag) override;
};
