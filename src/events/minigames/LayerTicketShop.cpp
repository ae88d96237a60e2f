/*
 * Sells the ticket bundles: initShop binds the close button as 0 and each bundle's button as its
 * number, and onButtonReleased derives the purchase request from that number. The event type given
 * to initShop travels with each press.
 */
#include "events/minigames/LayerTicketShop.h"

#include <string>

#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "events/minigames/LayerMonkeyRunBuyComplete.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kOpenTo = 50;
constexpr int kCloseFrom = 163;
constexpr int kCloseTo = 183;
constexpr int kContentEntry = 2;
constexpr int kCloseEntry = 4;
constexpr int kBundlesEntry = 111;
constexpr int kBundleButtonEntry = 893;

} // namespace

bool LayerTicketShop::initShop(int layoutEntry, int eventType)
{
    if (!initEventPopup(layoutEntry, kOpenTo)) {
        return false;
    }
    _eventType = eventType;
    bindButton(content(), kCloseEntry, 0);
    engine::Node* bundles = childByEntry(content(), kBundlesEntry);
    for (int k = 1; k <= kBundles; ++k) {
        engine::Node* bundle = bundles != nullptr ? bundles->getChildByName("Node" + std::to_string(k)) : nullptr;
        bindButton(bundle, kBundleButtonEntry, k);
    }
    return true;
}

engine::Node* LayerTicketShop::content() const
{
    return childByEntry(layoutNode(), kContentEntry);
}

void LayerTicketShop::onButtonReleased(int tag)
{
    if (tag >= 1 && tag <= kBundles) {
        playSound("tf_win_pet");
        // Bundle 3 gives 76 - 1 + 3 = 78, which the header's numbering pairs with product 28.
        const int message = kFirstBundleMessage - 1 + tag;
        // The event is recorded before the request goes out, so the route is already there when
        // the product arrives.
        LayerMonkeyRunBuyComplete::routeBundle(message - LayerMonkeyRunBuyComplete::kRequestToProduct, _eventType);
        sendPlatformMessage(message);
        return;
    }
    closeWith(kCloseFrom, kCloseTo);
}
