#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The coin store: six coin packs, each a purchase request to the host app (50 + pack id). The
// store grants nothing itself: the purchase polls deliver what the host app reports as bought.
// It also answers for the purchase ledger, which every poll reads through it.
class LayerCoinStore : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerCoinStore)

    static constexpr int kPackCount = 6;
    // Coins of pack id - 1; the polls pay from it.
    static const int productCoins[kPackCount];
    // The prices on the buttons (the host app charges its own).
    static const float g_afStorePrice[kPackCount];

    // One purchase of `id` reported as bought (true) or delivered (false). A delivery never
    // leaves the counter below 0.
    static void recordPurchase(int id, bool bought);
    static bool hasPendingPurchase(int id);

    // The balance label with thousands separators.
    void refreshCoins();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    LayerCoinStore() = default;
    bool init() override;

private:
    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _closeButton = nullptr;
    engine::ui::Text* _balanceLabel = nullptr;
};
