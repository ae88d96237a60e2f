#include "events/wheels/LayerFarmPassVipBought.h"

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerFarmPass.h"
#include "stores/LayoutLookup.h"

bool LayerFarmPassVipBought::init()
{
    if (!initEventPopup(1812, 20)) {
        return false;
    }
    setLabelTextById(textLabelOf(bindButton(panel(), 212, 0)), 3);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel(), 60), 17);
    return true;
}

void LayerFarmPassVipBought::onButtonReleased(int tag)
{
    if (tag != 0) {
        return;
    }
    // The VIP track opens from its first tier once. A second delivery in the same season (a
    // repeated purchase report) must not open the tiers already claimed again.
    if (LayerFarmPass::vipClaimedTiers() < 0) {
        LayerFarmPass::setVipClaimedTiers(0);
    }
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
}
