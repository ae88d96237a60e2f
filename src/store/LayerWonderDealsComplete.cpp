/*
 * Pays out the ladder step whose purchase was asked for last, then hands over to the ladder.
 * Opening the popup does all the lasting work: the rewards go to the inventory, their icons are
 * drawn and the progress is saved one step further, so nothing paid depends on the OK button.
 * Releasing OK only closes the popup and lets the ladder's rows catch up with the progress already
 * saved.
 */
#include "store/LayerWonderDealsComplete.h"

#include <string>

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "store/LayerWonderDeals.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

bool LayerWonderDealsComplete::init()
{
    if (!initWithLayout(1566, 20)) {
        return false;
    }
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    setLabelTextById(textLabelOf(bindButton(childByEntry(panel, 212), 0)), 3);
    showTitle(childByEntry(panel, 9), childByEntry<engine::ui::Text*>(panel, 60), getStringById(17));
    const int step = LayerWonderDeals::pendingStep();
    // Lives until init returns, so the added items and the advanced progress reach the saved game
    // together and a paid step is not left unclaimed.
    engine::UserDefault::Batch batch;
    for (int i = 0; i < LayerWonderDeals::rewardCount(step); ++i) {
        const Item item = LayerWonderDeals::reward(step, i);
        ItemInventory::addItem(item.kind, item.count);
        // Reward 0 goes to the place "Item1", reward 1 to "Item2". The item is already added by
        // now, so a missing place costs only the picture.
        engine::Node* place = panel != nullptr ? panel->getChildByName("Item" + std::to_string(i + 1)) : nullptr;
        engine::Node* icon = ItemInventory::itemIconNode(item.kind, item.count, 5, false);
        if (place != nullptr && icon != nullptr && place->getParent() != nullptr) {
            icon->setScale(0.55f);
            icon->setPosition(place->getPosition() + engine::Vec2(0.0f, 10.0f));
            place->getParent()->addChild(icon);
        }
    }
    LayerWonderDeals::advanceProgress();
    return true;
}

void LayerWonderDealsComplete::onButtonReleased(int tag, engine::Node* /*button*/)
{
    // A second release during the closing is dropped, or the ladder would advance twice.
    if (tag != 0 || isClosing()) {
        return;
    }
    // Started before the closing, so that in the frame both are due the ladder moves first.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemovalDelay), engine::CallFunc::create([this] {
                                           // The parent is needed to find the ladder, so this has
                                           // to run before the popup is removed.
                                           engine::Node* parent = getParent();
                                           if (parent == nullptr) {
                                               return;
                                           }
                                           const std::string name = stringTableEntry(LayerWonderDeals::kNameEntry);
                                           auto* ladder = dynamic_cast<LayerWonderDeals*>(parent->getChildByName(name));
                                           if (ladder == nullptr) {
                                               ladder = LayerWonderDeals::create();
                                               parent->addChild(ladder, 0, name);
                                           }
                                           ladder->advanceLadder();
                                       }),
                                       nullptr));
    closeWithFrames(80, 100);
}
