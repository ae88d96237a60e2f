/*
 * Shows the notice text from the sales table and closes on its one button, bound with tag 0; it
 * neither reads nor changes the wheel's saved state.
 */
#include "events/wheels/LayerWishWheelKeepSpinning.h"

#include "common/LabelText.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerWishWheel.h"
#include "stores/LayoutLookup.h"

bool LayerWishWheelKeepSpinning::init()
{
    if (!initEventPopup(3258, 20)) {
        return false;
    }
    bindButton(panel(), 4, 0);
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(panel(), 202),
                                TextTable::getString(LayerWishWheel::kSalesTable, 19), 4);
    return true;
}

void LayerWishWheelKeepSpinning::onButtonReleased(int tag)
{
    if (tag == 0) {
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
    }
}
