#pragma once

#include <map>

#include "events/minigames/LayerEventPopup.h"
#include "stores/GameItem.h"

// The monthly pass's VIP offer: two summaries of the VIP track (everything, and what is still to
// come this month) and the buy button (purchase request 69). The perk items carry a tip.
class LayerMonthlyPassVipOffer : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerMonthlyPassVipOffer)

    static constexpr int kSlots = 11;

    // Item kind to summed amount over the VIP track: all tiers, or those not reached yet (where
    // the all-perks kind counts for each of the four perks).
    static std::map<int, int> summary(bool comingOnly);
    static engine::Node* itemNode(GameItem kind, int amount);

    void refresh() {}
    void onButtonReleased(int tag) override;

protected:
    LayerMonthlyPassVipOffer() = default;
    bool init() override;

private:
    void fillPanel(int panelEntry, int captionEntry, const std::map<int, int>& items);
    void showTip(int tag);

    engine::Node* _tip = nullptr;
    engine::Node* _tipPoints[kGameItemKinds] = {};
};
