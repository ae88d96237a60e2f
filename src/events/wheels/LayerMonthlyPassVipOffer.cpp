/*
 * Sums the VIP reward tables by item kind and lays the sums out as icons. init() builds the popup
 * and fills two panels, one from all tiers and one from the tiers still ahead. Each slot gets a
 * button that is remembered under its item kind, and showTip() uses that entry to place the one
 * shared tip. Buying only sends a platform message; the pass's state is not changed here.
 */
#include "events/wheels/LayerMonthlyPassVipOffer.h"

#include <string>

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PlatformMessages.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 3056;
constexpr int kOpenTo = 26;
constexpr int kTipEntry = 663;
constexpr int kBuyEntry = 893;
constexpr int kCoinTotalEntry = 2268;
constexpr int kAmountLabelEntry = 216;
constexpr float kSlotScale = 0.43f;
// 60 points, a finger's width, at the slot's scale.
constexpr float kTipButtonSide = 140.0f;
constexpr int kTipTagBase = 100;
// The tip range follows the enum values from the coin perk to the star chest perk. Buttons of
// kinds outside it get tags that onButtonReleased() ignores.
constexpr int kFirstTipTag = kTipTagBase + kItemPerkCoins;
constexpr int kLastTipTag = kTipTagBase + kItemPerkStarChest;
constexpr GameItem kPerks[4] = {kItemPerkCoins, kItemPerkLives, kItemPerkLevelChest, kItemPerkStarChest};

} // namespace

std::map<int, int> LayerMonthlyPassVipOffer::summary(bool comingOnly)
{
    std::map<int, int> items;
    // With 25 finished levels the sum starts at tier index 2, the first one not reached. From 300
    // levels on the loop does not run and the map stays empty.
    const int from = comingOnly ? std::max(LayerMonthlyPass::finishedLevels() / LayerMonthlyPass::kLevelsPerTier, 0) : 0;
    for (int tier = from; tier < LayerMonthlyPass::kTiers; ++tier) {
        const int kind = LayerMonthlyPass::vipRewards[tier];
        const int amount = LayerMonthlyPass::vipCounts[tier];
        if (kind == -1) {
            continue;
        }
        if (comingOnly && kind == kItemPerkAll) {
            for (GameItem perk : kPerks) {
                items[perk] += amount;
            }
        } else {
            // A kind that is new to the map starts at 0, so repeated rewards add up: kind 35 comes
            // with 10 and with 15, which makes 25 in the full summary.
            items[kind] += amount;
        }
    }
    return items;
}

engine::Node* LayerMonthlyPassVipOffer::itemNode(GameItem kind, int amount)
{
    engine::Node* icon = ItemInventory::itemIconNode(kind, amount, 0, true);
    if (engine::Node* label = childByEntry(icon, kAmountLabelEntry)) {
        // Anchored at the middle of its left edge, so a longer amount grows to the right.
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(0.0f, -30.0f);
        label->setScale(1.5f);
    }
    return icon;
}

bool LayerMonthlyPassVipOffer::init()
{
    if (!initEventPopup(kLayoutEntry, kOpenTo)) {
        return false;
    }
    engine::Node* content = panel();
    _tip = childByEntry(content, kTipEntry);
    if (_tip != nullptr) {
        // Scaled to nothing, the tip stays hidden until showTip() grows it.
        _tip->setScale(0.0f);
    }
    bindButton(content, 4, 0);
    // Tag 1 falls in the range that onButtonReleased() treats as buying. The price is fixed text
    // in the label.
    setLabelText(textLabelOf(bindButton(content, kBuyEntry, 1)), getStringById(133) + " $3.99");
    setLabelTextLines(childByEntry<engine::ui::Text*>(content, 1038), 70, 2);
    setLabelTextLines(childByEntry<engine::ui::Text*>(content, 363), 71, 2);
    setLabelTextById(textLabelOf(childByEntry(content, 9)), 72);
    setLabelTextById(textLabelOf(childByEntry(content, 3067)), 68);
    setLabelTextById(textLabelOf(childByEntry(content, 3070)), 69);
    fillPanel(115, 3067, summary(false));
    fillPanel(113, 3070, summary(true));
    return true;
}

void LayerMonthlyPassVipOffer::fillPanel(int panelEntry, int captionEntry, const std::map<int, int>& items)
{
    engine::Node* holder = childByEntry(panel(), panelEntry);
    engine::Node* slots = holder != nullptr ? holder->getChildByName("Node") : nullptr;
    int slot = 0;
    for (const auto& [kind, amount] : items) {
        // Coins use no slot; their sum goes beside the panel's caption instead.
        if (kind == kItemCoins) {
            if (engine::Node* total = childByEntry(childByEntry(panel(), captionEntry), kCoinTotalEntry)) {
                total->addChild(itemNode(kItemCoins, amount));
            }
            continue;
        }
        // The map runs in ascending order of kind, so when there are more kinds than slots the
        // highest ones are left out.
        if (amount < 1 || slot >= kSlots) {
            continue;
        }
        engine::Node* place = slots != nullptr ? slots->getChildByName("Node_" + std::to_string(slot)) : nullptr;
        // Counted before the null check, so a missing place skips one item only; otherwise every
        // later item would try the same missing node.
        ++slot;
        if (place == nullptr) {
            continue;
        }
        place->setScale(kSlotScale);
        if (engine::Node* icon = itemNode(static_cast<GameItem>(kind), amount)) {
            place->addChild(icon);
        }
        engine::ui::Button* tipButton = engine::ui::Button::create("twelfth/away_class.png");
        // At the slot's small scale the tip button is laid out large enough for a finger, and
        // behind the icon so that the icon's amount reads over it.
        tipButton->ignoreContentAdaptWithSize(false);
        tipButton->setContentSize(engine::Size(kTipButtonSide, kTipButtonSide));
        tipButton->setTag(kTipTagBase + kind);
        tipButton->addTouchEventListener([this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
        place->addChild(tipButton, -1);
        // Indexed by kind, which showTip() gets back by taking kTipTagBase off the tag.
        _tipPoints[kind] = tipButton;
    }
}

void LayerMonthlyPassVipOffer::onButtonReleased(int tag)
{
    if (tag == 0) {
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
    } else if (tag >= 1 && tag <= 99) {
        sendPlatformMessage(kMessageMonthlyPassVip);
    } else if (tag >= kFirstTipTag && tag <= kLastTipTag) {
        showTip(tag);
    }
}

void LayerMonthlyPassVipOffer::showTip(int tag)
{
    // The index stays within the perk kinds because onButtonReleased() passes on only tags of the
    // tip range. The entry is null when no slot was made for that kind.
    const engine::Node* button = _tipPoints[tag - kTipTagBase];
    if (_tip == nullptr || button == nullptr || _tip->getParent() == nullptr) {
        return;
    }
    // The button sits inside a scaled slot and the tip under another parent, so the point goes
    // through world space.
    _tip->setPosition(_tip->getParent()->convertToNodeSpace(button->convertToWorldSpace(engine::Vec2(0.0f, 20.0f))));
    // A tip still running from an earlier tap would otherwise shrink the new one too early. A full
    // run takes 0.2 + 2.0 + 0.2 = 2.4 seconds.
    _tip->stopAllActions();
    _tip->setScale(0.0f);
    _tip->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(2.0f),
                                             engine::ScaleTo::create(0.2f, 0.0f), nullptr));
    // The text number is the tag less 60, so tag 133 shows text 73.
    setLabelTextLines(textLabelOf(_tip), tag - 60, tag == kTipTagBase + kItemPerkLives ? 1 : 2);
}
