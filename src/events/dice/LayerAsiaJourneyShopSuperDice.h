#pragma once

#include <string>

#include "events/dice/AsiaJourneyShop.h"

// The shop of the super dice: while they run the die faces count double.
class LayerAsiaJourneyShopSuperDice : public AsiaJourneyShop {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyShopSuperDice)

    static constexpr int kLayoutEntry = 1225;
    static constexpr int kBodyRow = 7;
    // Its packs are the host requests 93, 94 and 95.
    static constexpr int kFirstRequest = 93;

    // The name it is added under.
    static std::string nodeName();

protected:
    LayerAsiaJourneyShopSuperDice() = default;
    bool init() override { return initShop(kLayoutEntry, kBodyRow, kFirstRequest); }
};
