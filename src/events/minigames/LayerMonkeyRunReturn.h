#pragma once

#include "events/minigames/LayerTicketPathPrompt.h"

// The monkey run's prompt for leaving a pushed scene: stay, or go back to the home map, which then
// opens the monkey run at once.
class LayerMonkeyRunReturn : public LayerTicketPathPrompt {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunReturn)

protected:
    LayerMonkeyRunReturn() = default;
    void onLeave() override;
};
