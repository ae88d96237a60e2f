#pragma once

#include "events/dice/AsiaJourneyShopComplete.h"

// A delivered super-dice pack: the purchase poll sets buyIndex to its request (93..95), then adds
// the popup, which pays the pack and extends the boost by half an hour.
class LayerAsiaJourneyShopSuperDiceComplete : public AsiaJourneyShopComplete {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyShopSuperDiceComplete)

    static constexpr int kLayoutEntry = 1343;
    static constexpr int kBodyRow = 21;
    static int buyIndex;

protected:
    LayerAsiaJourneyShopSuperDiceComplete() = default;
    bool init() override { return initComplete(kLayoutEntry, kBodyRow, buyIndex, true); }
};
