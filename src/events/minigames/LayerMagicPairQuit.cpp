/*
 * Takes the board off the parent by name, then closes the prompt and reopens the main popup on
 * that same parent.
 */
#include "events/minigames/LayerMagicPairQuit.h"

#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMagicPairBoard.h"

void LayerMagicPairQuit::onLeave()
{
    // Read before closing starts and captured by value, so the callback does not have to ask the
    // prompt for it.
    engine::Node* parent = getParent();
    if (parent != nullptr) {
        parent->removeChildByName(stringTableEntry(LayerMagicPairBoard::kNameEntry));
    }
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame, [parent] { LayerMagicPair::openOn(parent); });
}
