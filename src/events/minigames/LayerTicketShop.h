#pragma once

#include "events/minigames/LayerEventPopup.h"

// The ticket shop of the magic pair and the monkey run: three bundles sold through the host app,
// the same products for both events. Each press records which event the bundle is for; the shop
// stays open.
class LayerTicketShop : public LayerEventPopup {
public:
    static constexpr int kBundles = 3;
    // Bundle k (1..3) is requested with message 75 + k and delivered as product 25 + k.
    static constexpr int kFirstBundleMessage = 76;

protected:
    LayerTicketShop() = default;
    // `eventType` is the routing value of LayerMonkeyRunBuyComplete (1 monkey run, 0 magic pair).
    bool initShop(int layoutEntry, int eventType);
    void onButtonReleased(int tag) override;
    engine::Node* content() const;

private:
    int _eventType = 0;
};
