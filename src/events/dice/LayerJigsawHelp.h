#pragma once

#include "events/dice/DicePopup.h"

// The rules of the jigsaw event in three lines; the event's die shows again as it goes.
class LayerJigsawHelp : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerJigsawHelp)

protected:
    LayerJigsawHelp() = default;
    bool init() override;
    void onClosed() override;
};
