/*
 * Shows what a bought pack contained and, once the popup has closed, may pay a timed dice gift.
 * The popup is created first and show is then called with the pack number, because it arranges
 * slots in the layout that init has loaded. Touching the button only starts the closing; the
 * notification and the gift wait in onClosed. If the dream dash screen is open by then, it is told
 * about the gift through a flag and a notification.
 */
#include "events/dice/LayerDreamSaleComplete.h"

#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/Placement.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/UserDefault.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerDreamDash.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{383, "tf_tai_keyboard", 200, 0, 35, 343, 365, "tf_tai_keyboard"};
constexpr int kLoopEnd = 335;
constexpr int kCollectEntry = 276;
constexpr int kTitleTextEntry = 60;
constexpr int kSlotSpacing = 150;
// One five-dice gift a day after a sale.
constexpr int kGiftPause = 86399;
constexpr int kGiftDice = 5;

// slots[i] is the number in a node_tool_ name and counts[i] the amount written on it. Entries from
// used onwards are filler and never read.
struct PackSlots {
    int slots[4];
    int counts[4];
    int used;
};
constexpr PackSlots kPackSlots[] = {
    {{1, 2, 3, 0}, {6, 5, 9, 0}, 3},
    {{1, 4, 5, 0}, {12, 9, 9, 0}, 3},
    {{1, 2, 5, 6}, {20, 15, 11, 11}, 4},
};

} // namespace

bool LayerDreamSaleComplete::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    loopTimelineLater(this, timeline(), kFrame.openTo, kLoopEnd, kFrame.openFrom);
    engine::Node* layout = layoutNode();
    setLabelTextById(dynamic_cast<engine::ui::Text*>(layout->findChildByName(stringTableEntry(kTitleTextEntry))), 17);
    engine::ui::Widget* collect = bindButton(layout->findChildByName(stringTableEntry(kCollectEntry)), 0);
    setLabelTextById(textLabelOf(collect), 310);
    return true;
}

void LayerDreamSaleComplete::show(int pack)
{
    engine::Node* layout = layoutNode();
    // Hides every slot first, so those outside the pack stay hidden and an unknown pack number
    // shows none.
    for (int slot = 1; slot <= kSlots; ++slot) {
        setVisibleIf(layout->findChildByName("node_tool_" + std::to_string(slot)), false);
    }
    if (pack < 0 || pack >= static_cast<int>(std::size(kPackSlots))) {
        return;
    }
    const PackSlots& shown = kPackSlots[pack];
    for (int i = 0; i < shown.used; ++i) {
        engine::Node* slot = layout->findChildByName("node_tool_" + std::to_string(shown.slots[i]));
        if (slot == nullptr) {
            continue;
        }
        slot->setVisible(true);
        // The place in the row follows i, not the slot number: in pack 1, slot 4 takes the second
        // of three places. The height comes from the layout.
        slot->setPosition(rowItemPosition(engine::Vec2(0.0f, slot->getPositionY()), i, shown.used, kSlotSpacing));
        setLabelText(textLabelOf(slot), "X" + std::to_string(shown.counts[i]));
    }
}

void LayerDreamSaleComplete::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // A second release while the popup is closing is dropped, so the sound and close do not run
    // twice.
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    playSound("tf_win_pet");
    close();
}

void LayerDreamSaleComplete::onClosed()
{
    // Sent even when no gift follows; addDice posts it again when one does.
    engine::NotificationCenter::getInstance()->postNotification("add_dice_num");
    // Widened to 64 bits so that the subtraction cannot overflow. A gift noted 86399 seconds ago
    // still blocks the next one, and 86400 lets it through. A clock set back before the noted time
    // gives a negative value and no gift.
    const std::int64_t since = static_cast<std::int64_t>(gameClockSeconds()) - getSavedInt("intervalFirstBuyTime", 0);
    if (since <= kGiftPause) {
        return;
    }
    {
        // The gift is paid in the write that notes it: the open screen only shows it, and a screen
        // busy showing another gift, or none at all, loses nothing.
        engine::UserDefault::Batch batch;
        setSavedInt("intervalFirstBuyTime", gameClockSeconds());
        LayerDreamDash::addDice(kGiftDice);
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const bool screenOpen =
        scene != nullptr && scene->getChildByName(stringTableEntry(LayerDreamDash::kNodeNameEntry)) != nullptr;
    // Written in both cases, so a flag left from an earlier gift is cleared when the screen is not
    // open. It is set before the notification, so an observer that reads it finds the new value.
    LayerDreamDash::bFirstBuy = screenOpen;
    if (screenOpen) {
        engine::NotificationCenter::getInstance()->postNotification("dream_dash_first_gift");
    }
}
