#pragma once

#include "events/minigames/LayerEventHelp.h"

// The rules page of the treasure express.
class LayerTreasureExpressHelp : public LayerEventHelp {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpressHelp)

protected:
    LayerTreasureExpressHelp() = default;
    bool init() override;
};
