#pragma once

#include "events/minigames/LayerEventPopup.h"
#include "events/minigames/TicketPath.h"

// The popup after the last chest of a ticket path: either button starts the path again at
// station 1 and refreshes the main popup beneath.
class LayerTicketPathRestart : public LayerEventPopup {
protected:
    struct Setup {
        int messageText = 0;
        int buttonText = 0;
        int titleText = 0;
        // The string-table name of the main popup among the parent's children.
        int mainPopupEntry = 0;
    };

    LayerTicketPathRestart() = default;
    bool initRestart(const Setup& setup);
    virtual const ticket_path::Keys& keys() const = 0;
    // What else a restart changes.
    virtual void onRestart() {}
    void onButtonReleased(int tag) override;

private:
    int _mainPopupEntry = 0;
};
