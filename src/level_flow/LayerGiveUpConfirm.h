#pragma once

#include "stores/PopupLayer.h"

// The give-up confirmation: opened instead of the plain quit prompt when leaving the level
// would lose items collected in it.
class LayerGiveUpConfirm : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerGiveUpConfirm)

    // No effect: true when an event-item counter of the level is above 0.
    static bool show();

protected:
    LayerGiveUpConfirm() = default;
    bool init() override;
};
