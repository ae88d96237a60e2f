/*
 * The leave offer for a wheel with several upgraded segments, with one button to buy and one to
 * close. A press on buy only sends the wheel's purchase request, so the popup stays open until
 * hide() is called, either by the close button or from outside.
 */
#include "store/LayerTreasureWheelLeaveOfferElite.h"

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "store/LayerTreasureWheel.h"
#include "stores/LayoutLookup.h"

bool LayerTreasureWheelLeaveOfferElite::init()
{
    if (!initWithLayout(961, 20, "tf_mel_network")) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    bindButton(childByEntry(panel, 4), 0);
    bindButton(childByEntry(panel, 212), 1);
    auto* text = childByEntry<engine::ui::Text*>(panel, 202);
    showTitle(childByEntry(panel, 968), text, "");
    setLabelTextLinesFromString(text, TextTable::getString("europe_treasure_wheel.csv", 5), 3);
    return true;
}

void LayerTreasureWheelLeaveOfferElite::hide()
{
    closeWithFrames(80, 100);
}

void LayerTreasureWheelLeaveOfferElite::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == 1) {
        // The same request as a purchase on the wheel itself, so both lead to the same product.
        sendPlatformMessage(LayerTreasureWheel::kRequest);
    } else {
        hide();
    }
}
