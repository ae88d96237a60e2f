/*
 * Runs one pre-level booster cell. attachToLayout finds the layout's nodes once, refresh redraws
 * them from ItemInventory, and a released tap changes the pick or buys a booster and then redraws.
 * The pick is not a member: it lives in LayerLevelStart::boosterPicked, so it outlasts the widget
 * and is seen by whatever else reads that array. The kind has to be set before attachToLayout,
 * which chooses the icon by it.
 */
#include "stores/ItemBoosterSelect.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerLevelStart.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 505;
constexpr int kButtonEntry = 50;
constexpr int kNormalFrameEntry = 20;
constexpr int kPickedFrameEntry = 687;
constexpr int kPriceTagEntry = 86;
constexpr int kCountBadgeEntry = 87;
constexpr int kPickedMarkEntry = 690;
constexpr int kUnlimitedPanelEntry = 691;
constexpr int kIconEntry = 692;
constexpr int kIconCount = 4;

constexpr std::uint8_t kLockedOpacity = 128;
constexpr float kPressedScale = 1.05f;
constexpr float kPressTime = 0.05f;

// The pick flag of a kind 3..6; null for any other kind, which has no flag.
bool* pickedFlag(int kind)
{
    const int index = kind - LayerLevelStart::kFirstPickedKind;
    if (index < 0 || index >= LayerLevelStart::kPickedCount) {
        return nullptr;
    }
    return &LayerLevelStart::boosterPicked[index];
}

} // namespace

void ItemBoosterSelect::useItem(GameItem kind)
{
    // Timed use costs nothing, so the stock stays as it is. The count test keeps a call with none
    // owned from saving a count and posting a change.
    if (ItemInventory::itemCount(kind) >= 1 && !ItemInventory::isUnlimited(kind)) {
        ItemInventory::addItem(kind, -1);
    }
}

bool ItemBoosterSelect::isPicked() const
{
    const bool* flag = pickedFlag(_kind);
    return flag != nullptr && *flag;
}

void ItemBoosterSelect::setPicked(bool picked)
{
    if (bool* flag = pickedFlag(_kind)) {
        *flag = picked;
    }
}

void ItemBoosterSelect::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    addToHolder(holder, this);
    _button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _normalFrame = childByEntry(layoutNode, kNormalFrameEntry);
    _pickedFrame = childByEntry(layoutNode, kPickedFrameEntry);
    _priceTag = childByEntry(layoutNode, kPriceTagEntry);
    _priceLabel = textLabelOf(_priceTag);
    _countBadge = childByEntry(layoutNode, kCountBadgeEntry);
    _countLabel = textLabelOf(_countBadge);
    _pickedMark = childByEntry(layoutNode, kPickedMarkEntry);
    _unlimitedPanel = childByEntry(layoutNode, kUnlimitedPanelEntry);
    _timerLabel = textLabelOf(_unlimitedPanel);

    const std::string iconName = stringTableEntry(kIconEntry);
    // Icon names end in 1 to 4 while the kinds run from 3 to 6, so kind 5 shows icon 3. The other
    // icons are hidden, and _icon stays null for a kind outside that range.
    for (int i = 1; i <= kIconCount; ++i) {
        engine::Node* icon = layoutNode != nullptr ? layoutNode->getChildByName(iconName + std::to_string(i)) : nullptr;
        setVisibleIf(icon, false);
        if (i + 2 == _kind) {
            _icon = icon;
            setVisibleIf(icon, true);
        }
    }
    refresh();
}

void ItemBoosterSelect::refresh()
{
    const GameItem kind = static_cast<GameItem>(_kind);
    const bool unlocked = ItemInventory::isUnlocked(kind);
    const bool unlimited = ItemInventory::isUnlimited(kind);
    // The lock is tested before the timed use, so a locked booster looks locked even while its
    // timed twin runs.
    if (!unlocked) {
        setVisibleIf(_normalFrame, true);
        if (_normalFrame != nullptr) {
            _normalFrame->setOpacity(kLockedOpacity);
        }
        if (_icon != nullptr) {
            _icon->setOpacity(kLockedOpacity);
        }
        for (engine::Node* node : {_pickedFrame, _priceTag, _countBadge, _pickedMark, _unlimitedPanel}) {
            setVisibleIf(node, false);
        }
        if (_button != nullptr) {
            _button->setEnabled(false);
        }
        return;
    }
    // The same nodes serve every state, so the dimming done for a locked booster has to be undone
    // here once it unlocks.
    if (_normalFrame != nullptr) {
        _normalFrame->setOpacity(255);
    }
    if (_icon != nullptr) {
        _icon->setOpacity(255);
    }
    if (unlimited) {
        setVisibleIf(_normalFrame, false);
        setVisibleIf(_pickedFrame, true);
        setVisibleIf(_priceTag, false);
        setVisibleIf(_countBadge, false);
        setVisibleIf(_pickedMark, false);
        setVisibleIf(_unlimitedPanel, true);
        setLabelText(_timerLabel, formatCountdownShort(ItemInventory::unlimitedSecondsLeft(kind)));
        // Here refresh changes the shared pick and not only the look: the booster counts as picked
        // without a tap, and the disabled button keeps the player from unpicking it.
        setPicked(true);
        if (_button != nullptr) {
            _button->setEnabled(false);
        }
        return;
    }
    if (_button != nullptr) {
        _button->setEnabled(true);
    }
    setVisibleIf(_unlimitedPanel, false);
    const int count = ItemInventory::itemCount(kind);
    const bool picked = isPicked();
    setVisibleIf(_normalFrame, !picked);
    setVisibleIf(_pickedFrame, picked);
    setVisibleIf(_pickedMark, picked);
    // Mark, price tag and count badge exclude one another. A picked booster shows the mark, an
    // unpicked one with none owned shows its price, and an unpicked one with 2 owned shows the
    // badge with 2.
    if (picked) {
        setVisibleIf(_priceTag, false);
        setVisibleIf(_countBadge, false);
    } else if (count < 1) {
        setVisibleIf(_priceTag, true);
        if (_priceLabel != nullptr) {
            _priceLabel->setString(std::to_string(ItemInventory::boosterPrice(kind)));
        }
        setVisibleIf(_countBadge, false);
    } else {
        setVisibleIf(_priceTag, false);
        setVisibleIf(_countBadge, true);
        setLabelText(_countLabel, std::to_string(count));
    }
}

void ItemBoosterSelect::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The button's parent is scaled rather than the button, so whatever else sits in that node
    // grows along with it.
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* frame = button != nullptr ? button->getParent() : nullptr;
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        if (frame != nullptr) {
            frame->runAction(engine::ScaleTo::create(kPressTime, kPressedScale));
        }
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    playSound("tf_win_pet");
    if (frame != nullptr) {
        frame->runAction(engine::ScaleTo::create(kPressTime, 1.0f));
    }
    const GameItem kind = static_cast<GameItem>(_kind);
    const int count = ItemInventory::itemCount(kind);
    const bool picked = isPicked();
    // Picking an owned booster does not spend it; the count goes down only in useItem.
    if (count >= 1) {
        setPicked(!picked);
    } else if (picked) {
        setPicked(false);
    } else {
        const int price = ItemInventory::boosterPrice(kind);
        // addCoins stops at 0 instead of refusing, so the balance must be checked first. At a
        // price of 800, 799 coins only ask for the coin store, while 800 coins buy one booster and
        // leave 0.
        if (ItemCoins::coins() < price) {
            engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
        } else {
            // The pick is set before addCoins and addItem post their notices, so a listener that
            // reads the flag then finds it set.
            setPicked(true);
            ItemCoins::addCoins(-price);
            ItemInventory::addItem(kind, 1);
        }
    }
    refresh();
}
