/*
 * Fills three help paragraphs and a title from the wheel's text table, then waits for a press to
 * close; it neither reads nor changes any state of the sale.
 */
#include "store/LayerTreasureWheelHelp.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kTextTable = "europe_treasure_wheel.csv";
constexpr int kHelpDimOpacity = 250;

} // namespace

bool LayerTreasureWheelHelp::init()
{
    if (!initWithLayout(970, 108, "tf_flo_map", kHelpDimOpacity)) {
        return false;
    }
    engine::Node* panel = childByEntry(layoutNode(), 2);
    bindButton(childByEntry(panel, 4), 0);
    // Each pair is a layout entry and a text row: {363, 9} puts text 9 into the label of entry
    // 363.
    const int paragraphs[][2] = {{363, 9}, {364, 10}, {365, 11}};
    for (const auto& paragraph : paragraphs) {
        setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(panel, paragraph[0]),
                                    TextTable::getString(kTextTable, paragraph[1]), 3);
    }
    showTitle(childByEntry(panel, 361), childByEntry<engine::ui::Text*>(panel, 60), TextTable::getString(kTextTable, 16));
    return true;
}

void LayerTreasureWheelHelp::onButtonReleased(int /*tag*/, engine::Node* /*button*/)
{
    // The tag is ignored, so a button bound later would close the popup too.
    closeWithFrames(120, 140);
}
