/*
 * Lets the player choose the reward for one slot of the sale. The bundle, the slot and the screen
 * position arrive in statics that must be set before create(). init shows the option group that
 * fits the bundle, and onButtonReleased accepts one tap, saves it through setPick, has the sale
 * popup redraw and then closes.
 */
#include "store/LayerFlowerSaleSelect.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "store/LayerFlowerSale.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

// Option buttons use their index, 0 to 3, as tag, so this one must stay outside that range.
constexpr int kOutsideTag = 5;
constexpr float kCloseDelay = 25.0f / 60.0f;
constexpr float kPickedPause = 1.0f / 3.0f;

} // namespace

bool LayerFlowerSaleSelect::init()
{
    if (!initWithLayout(2437, 25)) {
        return false;
    }
    bindButton(childByEntry(layoutNode(), 11), kOutsideTag);
    const int bundle = index;
    const int slot = subIndex;
    const int optionCount = LayerFlowerSale::optionCount(bundle);
    const std::string optionPrefix = stringTableEntry(20);
    engine::Node* shown = nullptr;
    for (int group : {2440, 2446}) {
        engine::Node* node = childByEntry(layoutNode(), group);
        setVisibleIf(node, false);
        setLabelText(childByEntry<engine::ui::Text*>(node, 2445), TextTable::getString("europe_flower_sale.csv", 3));
        // True when both sides agree: group 2446 for bundle 2 with its four options, group 2440
        // for the other bundles with three.
        if ((group == 2446) == (bundle == 2)) {
            shown = node;
        }
    }
    if (shown == nullptr) {
        // Still counts as success: the outside button is already bound, so the picker can be
        // closed even with no options to show.
        return true;
    }
    shown->setVisible(true);
    if (shown->getParent() != nullptr) {
        // pos is in world coordinates while setPosition works in the parent's, hence the
        // conversion.
        shown->setPosition(shown->getParent()->convertToNodeSpace(pos));
    }
    engine::Node* options = childByEntry(shown, 1198);
    for (int i = 0; i < optionCount; ++i) {
        engine::Node* option = options != nullptr ? options->getChildByName(optionPrefix + std::to_string(i)) : nullptr;
        _options[i] = option;
        if (option == nullptr) {
            continue;
        }
        setVisibleIf(childByEntry(option, 2443), false);
        bindButton(childByEntry(option, 2444), i);
        const Item item = LayerFlowerSale::optionItem(bundle, slot, i);
        if (engine::Node* icon = ItemInventory::itemIconNode(item.kind, item.count, 5, false)) {
            icon->setScale(0.47f);
            const engine::Size size = option->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            option->removeChildByName("content");
            option->addChild(icon, 0, "content");
        }
    }
    return true;
}

void LayerFlowerSaleSelect::onButtonReleased(int tag, engine::Node* /*button*/)
{
    // Stays set through the pause and the closing, so a second quick tap can neither replace the
    // pick nor start another close.
    if (_picked) {
        return;
    }
    if (tag == kOutsideTag) {
        _picked = true;
        playSound("tf_win_pet");
        closeWithFrames(75, 100, nullptr, kCloseDelay, nullptr);
        return;
    }
    // With three options, _options[3] stays null, so the null check also turns away an option the
    // bundle does not have.
    if (tag < 0 || tag >= 4 || _options[tag] == nullptr) {
        return;
    }
    _picked = true;
    // Reads the statics again rather than copies from init, so they must not change while the
    // picker is open.
    LayerFlowerSale::setPick(index, subIndex, tag);
    setVisibleIf(childByEntry(_options[tag], 2443), true);
    playSound("tf_con_deduction");
    // The pick is already saved at this point; the pause only keeps the mark visible for a third
    // of a second. The sale popup is looked up by name when the pause ends, and if it is gone the
    // picker just closes.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPickedPause), engine::CallFunc::create([this] {
                                           if (getParent() != nullptr) {
                                               if (auto* sale = dynamic_cast<LayerFlowerSale*>(getParent()->getChildByName(
                                                       stringTableEntry(LayerFlowerSale::kNameEntry)))) {
                                                   sale->refresh();
                                               }
                                           }
                                           closeWithFrames(75, 100, nullptr, kCloseDelay, nullptr);
                                       }),
                                       nullptr));
}
