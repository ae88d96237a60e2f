/*
 * Runs a booster button from the rules, price and use animation that its subclass supplies.
 * attachToLayout looks up the parts and calls refresh, which picks one of three looks: locked,
 * priced or in stock. A touch spends one item or the price in coins, plays the use and refreshes,
 * so the look follows the new stock. The timeline kept at attach serves the later animations.
 */
#include "stores/LevelBoosterButton.h"

#include <string>

#include "common/LabelText.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kPanelEntry = 2;
constexpr int kButtonEntry = 50;
constexpr int kCountBadgeEntry = 87;
constexpr int kPriceTagEntry = 86;
constexpr std::uint8_t kLockedOpacity = 128;
constexpr int kSlideInTo = 15;
constexpr int kSlideOutFrom = 50;
constexpr int kSlideOutTo = 65;

} // namespace

void LevelBoosterButton::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    const Rules& booster = rules();
    // Purchases are counted per attach, so a newly attached button starts again from zero.
    _buyCount = 0;
    _layoutNode = layoutNode;
    _timeline = playLayoutTimeline(layoutNode, booster.layoutEntry, booster.restFrame, booster.restFrame, false);
    addToHolder(holder, this);
    engine::Node* panel = childByEntry(layoutNode, kPanelEntry);
    _button = bindLayoutButtonTouch(childByEntry(panel, kButtonEntry), this);
    // The count badge hangs directly under the layout, while the button and the price tag sit
    // inside the panel.
    _countBadge = childByEntry(layoutNode, kCountBadgeEntry);
    _countLabel = textLabelOf(_countBadge);
    _priceLabel = textLabelOf(childByEntry(panel, kPriceTagEntry));
    refresh();
}

void LevelBoosterButton::refresh()
{
    const Rules& booster = rules();
    const int stock = ItemInventory::itemCount(booster.kind);
    // The tag is reached through its label; if the label is missing, the tag is null and is simply
    // left alone.
    engine::Node* priceTag = _priceLabel != nullptr ? _priceLabel->getParent() : nullptr;
    // With an unlock level of 13, level 12 is locked and level 13 is not. onButtonTouch does not
    // look at the level, so disabling the button here is what holds a locked booster back.
    if (LevelData::currentLevel() < booster.unlockLevel) {
        if (_button != nullptr) {
            _button->setOpacity(kLockedOpacity);
            _button->setEnabled(false);
        }
        setVisibleIf(priceTag, false);
        setVisibleIf(_countBadge, false);
        return;
    }
    // Undoes the locked look, which an earlier refresh may have left on the same button.
    if (_button != nullptr) {
        _button->setEnabled(true);
        _button->setOpacity(255);
    }
    if (stock < 1) {
        setVisibleIf(_countBadge, false);
        setVisibleIf(priceTag, true);
        if (_priceLabel != nullptr) {
            _priceLabel->setString(TextTable::formatThousands(price()));
        }
    } else {
        setVisibleIf(_countBadge, true);
        setLabelText(_countLabel, std::to_string(stock));
        setVisibleIf(priceTag, false);
    }
}

// Stock goes first and coins are touched only when it is empty. Each accepted release uses at most
// one booster.
void LevelBoosterButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    const GameItem kind = rules().kind;
    if (ItemInventory::itemCount(kind) < 1) {
        // Read once, so the amount checked is the amount taken even if a subclass's price depends
        // on the buy count raised below.
        const int cost = price();
        // Coins equal to the price are enough. With fewer, nothing is spent or used, and the coin
        // store is requested instead.
        if (ItemCoins::coins() < cost) {
            playSound("tf_win_pet");
            engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
        } else {
            playSound("tf_sal_rpc");
            ItemCoins::addCoins(-cost);
            if (countsPurchases()) {
                ++_buyCount;
            }
            playUse();
        }
    } else {
        playSound("tf_sal_rpc");
        ItemInventory::addItem(kind, -1);
        playUse();
    }
    // Using the last item changes the count badge to the price tag here.
    refresh();
    playSound("tf_win_pet");
}

bool LevelBoosterButton::isButtonVisible() const
{
    return _button != nullptr && _button->isVisible();
}

void LevelBoosterButton::playFrames(int from, int to) const
{
    playRange(_timeline.get(), from, to, false);
}

// Does nothing while the button is on show, so repeated calls don't restart the entrance. A
// missing button counts as hidden, and the frames still play.
void LevelBoosterButton::slideIn()
{
    if (!isButtonVisible()) {
        refresh();
        playFrames(0, kSlideInTo);
    }
}

void LevelBoosterButton::slideOut()
{
    if (isButtonVisible()) {
        playFrames(kSlideOutFrom, kSlideOutTo);
    }
}
