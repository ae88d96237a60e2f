#pragma once

#include <string>

#include "events/dice/AsiaJourneyShop.h"

// The shop of the extra coins: while they run every plain cell pays coins.
class LayerAsiaJourneyShopExtraCoins : public AsiaJourneyShop {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyShopExtraCoins)

    static constexpr int kLayoutEntry = 1210;
    static constexpr int kBodyRow = 5;
    // Its packs are the host requests 90, 91 and 92.
    static constexpr int kFirstRequest = 90;

    // The name it is added under.
    static std::string nodeName();

protected:
    LayerAsiaJourneyShopExtraCoins() = default;
    bool init() override { return initShop(kLayoutEntry, kBodyRow, kFirstRequest); }
};
