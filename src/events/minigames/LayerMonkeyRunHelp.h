#pragma once

#include "events/minigames/LayerEventHelp.h"

// The rules page of the monkey run.
class LayerMonkeyRunHelp : public LayerEventHelp {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunHelp)

protected:
    LayerMonkeyRunHelp() = default;
    bool init() override;
};
