#pragma once

#include "events/dice/DicePopup.h"

// The rules of the monopoly board in three lines, with the event's title.
class LayerMonopolyHelp : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyHelp)

protected:
    LayerMonopolyHelp() = default;
    bool init() override;
};
