/*
 * Offers another spin when the player is about to leave the wheel. init() binds three buttons to
 * two tags, and onButtonReleased() turns tag 1 into the wheel's own purchase request and anything
 * else into a close.
 */
#include "store/LayerTreasureWheelLeaveOffer.h"

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "store/LayerTreasureWheel.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTextTable = "europe_treasure_wheel.csv";

} // namespace

bool LayerTreasureWheelLeaveOffer::init()
{
    if (!initWithLayout(949, 20, "tf_mel_network")) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    bindButton(childByEntry(panel, 4), 0);
    bindButton(childByEntry(panel, 212), 1);
    // Shares tag 0 with entry 4, so both of these buttons decline the offer.
    bindButton(childByEntry(panel, 429), 0);
    showTitle(childByEntry(panel, 9), childByEntry<engine::ui::Text*>(panel, 60), TextTable::getString(kTextTable, 12));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(panel, 202), TextTable::getString(kTextTable, 13), 2);
    setLabelText(childByEntry<engine::ui::Text*>(panel, 430), TextTable::getString(kTextTable, 14));
    return true;
}

void LayerTreasureWheelLeaveOffer::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == 1) {
        playSound("tf_win_pet");
        // Only the request goes out here; the popup is not closed and no spin is granted at this
        // point.
        sendPlatformMessage(LayerTreasureWheel::kRequest);
    } else {
        closeWithFrames(80, 100);
    }
}
