/*
 * Fills the new-season popup; both of its buttons do the same: close it, set the saved reset flag
 * and request the pass screen.
 */
#include "events/wheels/LayerFarmPassReset.h"

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerFarmPass.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"

bool LayerFarmPassReset::init()
{
    if (!initEventPopup(1834, 20)) {
        return false;
    }
    engine::Node* content = panel();
    bindButton(content, 4, 0);
    setLabelTextById(textLabelOf(bindButton(content, 1840, 1)), 140);
    setLabelTextById(textLabelOf(childByEntry(content, 9)), 138);
    setLabelTextLines(childByEntry<engine::ui::Text*>(content, 1038), 139, 5);
    return true;
}

void LayerFarmPassReset::onButtonReleased(int /*tag*/)
{
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
    // Only marked here: LayerFarmPass::closeScreen reads the flag, raises the season index and
    // clears the claimed counts.
    LayerFarmPass::setResetPending(true);
    SceneHome::requestLayer(kLayerFarmPass);
}
