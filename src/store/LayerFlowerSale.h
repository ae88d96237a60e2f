#pragma once

#include <vector>

#include "hub/ELayers.h"
#include "store/OfferPopup.h"
#include "stores/GameItem.h"

namespace engine::ui {
class Text;
class Widget;
}

// The flower sale: a 24-hour offer of three bundles, each of fixed coins and two or three slots
// for which the player picks one of three or four rewards before buying (requests 84..86). Each
// bundle can be bought twice. Its state is one saved list, "flower_sale_config": nine picks
// (bundle x 3 + slot, -1 for none), the three bundles' purchases and the times shown by the map.
class LayerFlowerSale : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerFlowerSale)

    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "flower_sale_endtime";
    static constexpr int kBundles = 3;
    static constexpr int kSlotsPerBundle = 3;
    static constexpr int kOptionsPerSlot = 4;
    static constexpr int kMaxPurchases = 2;
    static constexpr int kFirstRequest = 84;
    static constexpr ELayers kMapLayer = kLayerFlowerSale;
    static constexpr int kNameEntry = 181;
    static constexpr int kNoPick = -1;

    static const int rewardCoins[kBundles];
    // Bundle x 12 + slot x 4 + option; a slot without an option there holds kind -1.
    static const GameItem selectItems[kBundles * kSlotsPerBundle * kOptionsPerSlot];
    static const int selectItemsCounts[kBundles * kSlotsPerBundle * kOptionsPerSlot];

    // End of the current sale; -1 until first read from "flower_sale_endtime".
    static int endTime;
    // The saved slots; empty until loaded.
    static std::vector<int> configs;

    static void loadConfigs();
    static void saveConfigs();
    static int secondsLeft();
    // In the sale's first hour, and in each later hour only if it was shown in every hour before.
    static bool shouldShow();
    static void markShown();
    // A new sale: no option picked, nothing bought.
    static void reset();

    // The slots a bundle needs picked (2, or 3 for bundle 2) and the options of its slots.
    static int slotCount(int bundle);
    static int optionCount(int bundle);
    // The option picked for a slot, or kNoPick (also for a saved value that is no option).
    static int pickOf(int bundle, int slot);
    static void setPick(int bundle, int slot, int option);
    static int buyCount(int bundle);
    static void addBuyCount(int bundle);
    // Reward k of a bundle: k = 0 its coins, k = 1.. the pick of slot k - 1. A slot left without
    // a pick (the sale reset between the purchase and its delivery) gives its first option: the
    // player paid for the bundle.
    static Item bundleItem(int bundle, int k);
    static Item optionItem(int bundle, int slot, int option);

    void refresh();
    void promptFirstPick();
    void openPicker(engine::Node* slotNode, int bundle, int slot);

protected:
    LayerFlowerSale() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    static int& slot(std::size_t index);

    engine::ui::Widget* _buyButtons[kBundles] = {};
    engine::ui::Text* _countLabels[kBundles] = {};
    engine::Node* _slotNodes[kBundles][kSlotsPerBundle] = {};
};
