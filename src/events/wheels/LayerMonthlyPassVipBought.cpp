/*
 * Fills a popup whose button, bound with tag 0, closes it again; init() gives up when the shared
 * popup setup fails and otherwise sets both texts.
 */
#include "events/wheels/LayerMonthlyPassVipBought.h"

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

bool LayerMonthlyPassVipBought::init()
{
    if (!initEventPopup(3076, 20)) {
        return false;
    }
    setLabelTextById(textLabelOf(bindButton(panel(), 212, 0)), 3);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel(), 60), 17);
    return true;
}

void LayerMonthlyPassVipBought::onButtonReleased(int tag)
{
    if (tag == 0) {
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
    }
}
