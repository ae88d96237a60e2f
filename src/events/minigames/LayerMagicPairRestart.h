#pragma once

#include "events/minigames/LayerTicketPathRestart.h"

// The magic pair's popup after the eighth level: the path starts again at level 1.
class LayerMagicPairRestart : public LayerTicketPathRestart {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairRestart)

protected:
    LayerMagicPairRestart() = default;
    bool init() override;
    const ticket_path::Keys& keys() const override;
};
