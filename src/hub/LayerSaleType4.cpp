/*
 * Builds a sale popup, fills its texts from a table and routes its two buttons. The opening
 * animation passes into a loop. Buying only sends a request to the platform and leaves the popup
 * open; closing stops the loop, plays the closing frames and reports to the popup chain.
 */
#include "hub/LayerSaleType4.h"

#include "common/LabelText.h"
#include "hub/HubPopups.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "hub/HomePopupChain.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 3454;
constexpr int kCloseEntry = 4;
constexpr int kTitleEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kOfferEntry = 202;
constexpr int kPricePanelEntry = 3465;
constexpr int kPriceLabelEntry = 1223;
constexpr int kBuyHolderEntry = 111;
constexpr int kBuyEntry = 893;
constexpr int kBuyTag = 1;
constexpr const char* kTexts = "europe_sales.csv";
constexpr int kTitleRow = 9;
constexpr int kOfferRow = 10;
constexpr int kPriceRow = 1;
// The opening runs to frame 355, then the buy button's call loops from frame 115.
constexpr int kOpeningTo = 355;
constexpr int kLoopFrom = 115;
constexpr int kClosingFrom = 355;
constexpr int kClosingTo = 375;

} // namespace

bool LayerSaleType4::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    playOpeningThenLoop(this, timeline(), kOpeningTo, kLoopFrom);

    bindPanelButton(kCloseEntry, 0);
    // The button lies inside a holder, so it is reached by a path of two entries and bound by
    // hand. If the path leads to no widget, the popup still opens and can be closed.
    if (auto* buy = dynamic_cast<engine::ui::Widget*>(childByEntries(panel(), {kBuyHolderEntry, kBuyEntry}))) {
        bindTouch(buy, [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
        // Tells the buy button apart from the close button, bound with 0, in the shared handler.
        buy->setTag(kBuyTag);
    }
    setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(panel(), {kTitleEntry, kTitleLabelEntry})),
                 TextTable::getString(kTexts, kTitleRow));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(panel(), kOfferEntry),
                                TextTable::getString(kTexts, kOfferRow), 1);
    setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(panel(), {kPricePanelEntry, kPriceLabelEntry})),
                 TextTable::getString(kTexts, kPriceRow));
    return true;
}

void LayerSaleType4::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    const int tag = releasedButtonTag(*this, sender, type);
    if (tag < 0) {
        return;
    }
    if (tag == kBuyTag) {
        playSound("tf_win_pet");
        sendPlatformMessage(kPurchaseRequest);
        // Returns before the close below: the popup stays up while the purchase is still pending.
        return;
    }
    // The pending loop must not start on the closing frames.
    stopAllActions();
    close(&HomePopupChain::announcePopupClosed, kClosingFrom, kClosingTo);
}
