#pragma once

#include "engine/scene/Layer.h"

// The asia journey's extra-coins purchase-complete popup, which pays the pack of its buy index. For
// now a bare popup: its screen and goods come with the asia journey.
class LayerAsiaJourneyShopExtraCoinsComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyShopExtraCoinsComplete)

    static constexpr const char* kNodeName = "LayerAsiaJourneyShopExtraCoinsComplete";
    // The request of the pack it grants, 90..92; set before the popup is built.
    inline static int buyIndex = 0;

protected:
    LayerAsiaJourneyShopExtraCoinsComplete() = default;
};
