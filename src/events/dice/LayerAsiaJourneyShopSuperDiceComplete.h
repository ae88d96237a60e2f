#pragma once

#include "engine/scene/Layer.h"

// The asia journey's super-dice purchase-complete popup, which pays the pack of its buy index. For
// now a bare popup: its screen and goods come with the asia journey.
class LayerAsiaJourneyShopSuperDiceComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyShopSuperDiceComplete)

    static constexpr const char* kNodeName = "LayerAsiaJourneyShopSuperDiceComplete";
    // The request of the pack it grants, 93..95; set before the popup is built.
    inline static int buyIndex = 0;

protected:
    LayerAsiaJourneyShopSuperDiceComplete() = default;
};
