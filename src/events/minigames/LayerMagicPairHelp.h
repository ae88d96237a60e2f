#pragma once

#include "events/minigames/LayerEventHelp.h"

// The rules page of the magic pair.
class LayerMagicPairHelp : public LayerEventHelp {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairHelp)

protected:
    LayerMagicPairHelp() = default;
    bool init() override;
};
