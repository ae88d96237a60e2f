#pragma once

#include "events/dice/AsiaJourneyShopComplete.h"

// A delivered extra-coins pack: the purchase poll sets buyIndex to its request (90..92), then adds
// the popup, which pays the pack and extends the boost by half an hour.
class LayerAsiaJourneyShopExtraCoinsComplete : public AsiaJourneyShopComplete {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyShopExtraCoinsComplete)

    static constexpr int kLayoutEntry = 1333;
    static constexpr int kBodyRow = 20;
    static int buyIndex;

protected:
    LayerAsiaJourneyShopExtraCoinsComplete() = default;
    bool init() override { return initComplete(kLayoutEntry, kBodyRow, buyIndex, false); }
};
