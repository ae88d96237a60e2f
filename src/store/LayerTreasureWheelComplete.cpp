/*
 * Shows what the last spin paid and closes on its one bound button. The amounts come from static
 * functions of LayerTreasureWheel and not from arguments, so the popup shows whatever those return
 * when init() runs, and nothing is paid out here.
 */
#include "store/LayerTreasureWheelComplete.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "store/LayerTreasureWheel.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTextTable = "europe_treasure_wheel.csv";

} // namespace

bool LayerTreasureWheelComplete::init()
{
    if (!initWithLayout(936, 20)) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    setLabelTextById(textLabelOf(bindButton(childByEntry(panel, 212), 0)), 3);
    const int coins = LayerTreasureWheel::rewardCoins();
    const int boosters = LayerTreasureWheel::rewardBoosterAmount();
    setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(panel, {214, 943})), TextTable::formatThousands(coins));
    setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(panel, {944, 943})), "x" + std::to_string(boosters));
    showTitle(childByEntry(panel, 9), childByEntry<engine::ui::Text*>(panel, 60), TextTable::getString(kTextTable, 6));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(panel, 202), TextTable::getString(kTextTable, 7), 2);
    return true;
}

void LayerTreasureWheelComplete::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == 0) {
        // Unlike the help and leave offer popups, this one hands a notice name to the close, so
        // the end of the claim can be told apart from a plain close.
        closeWithFrames(80, 100, LayerTreasureWheel::kClaimedNotice);
    }
}
