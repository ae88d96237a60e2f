#pragma once

#include "events/minigames/LayerEventPopup.h"

// The two-button prompt of the ticket-path events: stay (the close button and the first button)
// or leave (the second), as each event means it.
class LayerTicketPathPrompt : public LayerEventPopup {
protected:
    LayerTicketPathPrompt() = default;
    bool init() override;
    void onButtonReleased(int tag) override;
    // The leave button was released.
    virtual void onLeave() = 0;
};
