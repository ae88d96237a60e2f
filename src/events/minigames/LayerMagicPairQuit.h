#pragma once

#include "events/minigames/LayerTicketPathPrompt.h"

// The magic pair board's quit prompt: play on, or leave the board for the main popup. The
// tickets paid for the level stay spent and the level is not finished.
class LayerMagicPairQuit : public LayerTicketPathPrompt {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairQuit)

protected:
    LayerMagicPairQuit() = default;
    void onLeave() override;
};
