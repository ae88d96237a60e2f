#pragma once

#include <vector>

#include "events/dice/DicePopup.h"
#include "stores/GameItem.h"

// What a delivered asia journey pack shows and pays: its goods, its dice, and the half hour it
// adds to its boost. The popup pays when it is built; closing it opens the bonus-dice popup.
class AsiaJourneyShopComplete : public DicePopup {
public:
    struct Pack {
        int request;
        std::vector<Item> goods;
        int dice;
    };
    static constexpr int kCells = 7;
    static constexpr int kBonusDice = 5;

    // The pack of a host request, or null for one that is no asia journey pack.
    static const Pack* packFor(int request);

protected:
    AsiaJourneyShopComplete() = default;
    // Pays the pack of `request` (nothing for an unknown one) and fills the cells.
    bool initComplete(int layoutEntry, int bodyRow, int request, bool superDice);
    void onClosed() override;
};
