#pragma once

#include "events/minigames/LayerTicketPathIntro.h"

// The monkey run's panel on the level-won screen: banks the level's tickets and shows the way to
// the next playable step.
class LayerMonkeyRunIntro : public LayerTicketPathIntro {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunIntro)

protected:
    LayerMonkeyRunIntro() = default;
    bool init() override;
    const ticket_path::Keys& keys() const override;
    int& levelCount() const override;
};
