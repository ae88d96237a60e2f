#pragma once

#include "events/minigames/LayerTicketShop.h"

// The ticket shop opened from the monkey run: its bundles bring monkey run tickets.
class LayerMonkeyRunShop : public LayerTicketShop {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunShop)

protected:
    LayerMonkeyRunShop() = default;
    bool init() override;
};
