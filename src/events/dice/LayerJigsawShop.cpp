/*
 * Lays out the dice packs as one row of offers and passes a tap on a buy button to the host app as
 * a request number. The button's tag carries the choice from init() to onButtonTouch(): 0 closes
 * the popup, 1 to 3 name a pack. Nothing is credited here.
 */
#include "events/dice/LayerJigsawShop.h"

#include <string>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/dice/JigsawPopupTitle.h"
#include "events/dice/LayerJigsawEvent.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{1910, "tf_alt_document", 200, 0, 20, 80, 100};
constexpr int kCloseEntry = 4;
constexpr int kOfferPrefixEntry = 103;
constexpr int kOfferFrameEntry = 1221;
constexpr int kOfferLabelEntry = 1223;
constexpr int kBuyEntry = 893;
constexpr int kTitleRow = 6;
constexpr int kOfferRow = 13;

} // namespace

bool LayerJigsawShop::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    showJigsawTitle(content, kTitleRow);
    bindButton(childByEntry(content, kCloseEntry), 0);
    const std::string prefix = stringTableEntry(kOfferPrefixEntry);
    for (int i = 0; i < kPacks; ++i) {
        // Offers are found by a shared name prefix followed by their index, counted from 0.
        engine::Node* offer = content != nullptr ? content->getChildByName(prefix + std::to_string(i)) : nullptr;
        setLabelText(childByEntry<engine::ui::Text*>(childByEntry(offer, kOfferFrameEntry), kOfferLabelEntry),
                     TextTable::getString(kJigsawTextTable, kOfferRow));
        // Shifted by one because tag 0 already belongs to the close button.
        bindButton(childByEntry(offer, kBuyEntry), i + 1);
    }
    return true;
}

void LayerJigsawShop::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!buttonTouchReleased(sender, type) || widget == nullptr) {
        return;
    }
    const int tag = widget->getTag();
    if (tag == 0) {
        close();
        return;
    }
    if (tag >= 1 && tag <= kPacks && !isClosing()) {
        playSound("tf_win_pet");
        // Tag 1 sends 87 - 1 + 1 = 87 and tag 3 sends 89, so the packs need consecutive request
        // numbers in the order of the offers.
        sendPlatformMessage(kFirstRequest - 1 + tag);
    }
}

void LayerJigsawShop::onClosed()
{
    LayerJigsawEvent::show3dDie();
}
