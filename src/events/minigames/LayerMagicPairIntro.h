#pragma once

#include "events/minigames/LayerTicketPathIntro.h"

// The magic pair's panel on the level-won screen: banks the level's tickets and shows the way to
// the next playable level.
class LayerMagicPairIntro : public LayerTicketPathIntro {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairIntro)

protected:
    LayerMagicPairIntro() = default;
    bool init() override;
    const ticket_path::Keys& keys() const override;
    int& levelCount() const override;
};
