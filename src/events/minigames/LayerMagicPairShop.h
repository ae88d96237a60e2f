#pragma once

#include "events/minigames/LayerTicketShop.h"

// The ticket shop opened from the magic pair: its bundles bring magic pair tickets.
class LayerMagicPairShop : public LayerTicketShop {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairShop)

protected:
    LayerMagicPairShop() = default;
    bool init() override;
};
