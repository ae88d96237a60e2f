/*
 * Builds the pass screen and handles its claims. init() creates the fixed parts and one row per
 * tier, then refresh() sets whatever depends on the claimed flags, the reached tiers and VIP.
 * Button tags carry the tier, and onButtonReleased() turns them into a claim, the VIP offer, a
 * purchase message or closing. claim() pays through a reward popup, saves the flag and calls
 * refresh() again, so the rows follow the saved state.
 */
#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PlatformMessages.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "events/wheels/LayerMonthlyPassVipOffer.h"
#include "events/wheels/LayerRewardMulti.h"
#include "events/wheels/PassCloseButton.h"
#include "hub/LayerGuide.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 3022;
constexpr int kRowLayoutEntry = 3045;
constexpr int kOfferNameEntry = 3435;
constexpr int kFreeSlotEntry = 1792;
constexpr int kVipSlotEntry = 1781;
constexpr int kClaimedEntry = 690;
constexpr int kVipClaimEntry = 1807;
constexpr int kFreeClaimEntry = 2287;
constexpr int kRowGroupEntry = 1798;
constexpr int kRowLabelHolderEntry = 1799;
constexpr int kRowLabelEntry = 902;
constexpr int kOfferZ = 2;
constexpr int kFreeClaimZ = 3;
// Equals kTiers times kLevelsPerTier, the limit showsEndText() uses, and has to change along with
// them.
constexpr int kAllTiersLevels = 300;

// Each track takes kTiers tags from its first value: 10 to 39 for VIP claims and 50 to 79 for free
// ones. The ranges must not overlap, or a press would claim on the wrong track.
enum Tag { kClose = 0, kBuy = 3, kVipClaimFirst = 10, kFreeClaimFirst = 50 };

constexpr float kRowX = 236.0f;
// Rows go downwards from here: tier index 0 lies at y 3828 and index 29 at 3828 - 29 * 129 = 87,
// inside the height of 3900.
constexpr float kRowsTop = 3828.0f;
constexpr float kRowPitch = 129.0f;
constexpr float kRowsHeight = 3900.0f;
const engine::Vec2 kSlotIconAt(82.0f, 64.0f);
constexpr float kSlotIconScale = 0.55f;
const engine::Color3B kNotReached(200, 200, 200);

const char* const kRowLight = "les_checked/les_building/edging_light_yellow/edging_light_yellow.skel";
const char* const kRowLightAtlas = "les_checked/les_building/edging_light_yellow/edging_light_yellow.atlas";

// Passes a null parent on as a null result, so lookups can be nested without a check.
engine::Node* named(const engine::Node* parent, const char* name)
{
    return parent != nullptr ? parent->getChildByName(name) : nullptr;
}

} // namespace

bool LayerMonthlyPass::init()
{
    const int f = finishedLevels();
    if (!initEventPopup(kLayoutEntry, 20)) {
        return false;
    }
    engine::Node* content = panel();
    setVisibleIf(childByEntry(content, 1768), f < kAllTiersLevels);
    auto* endLabel = childByEntry<engine::ui::Text*>(content, 1096);
    setVisibleIf(endLabel, f >= kAllTiersLevels);
    // From 300 levels on the end text takes the place of node 1768, which is hidden by the same
    // limit.
    if (f >= kAllTiersLevels) {
        setLabelTextById(endLabel, 141);
    }
    setLabelText(childByEntry<engine::ui::Text*>(content, 3029), std::to_string(currentMonth()) + " " + getStringById(147));
    // Today is not counted: on the 28th of a 30-day month this shows 2, and on the last day 0.
    setLabelText(childByEntry<engine::ui::Text*>(content, 3030),
                 std::to_string(daysInCurrentMonth() - currentDayOfMonth()) + " " + getStringById(125));
    setLabelTextById(childByEntry<engine::ui::Text*>(content, 3031), 148);
    bindButton(content, 4, kClose);
    // Progress inside the current tier: 25 levels give 5, so the texts show 5 to go and "5/10" and
    // the bar stands at 50 percent. At 30 levels it is back to 0 with 10 to go. The lower limit
    // keeps a negative count from giving a negative remainder.
    const int won = std::max(f, 0) % kLevelsPerTier;
    setLabelText(childByEntry<engine::ui::Text*>(content, 1038),
                 getStringById(145) + " " + std::to_string(kLevelsPerTier - won) + " " + getStringById(146));
    setLabelText(childByEntry<engine::ui::Text*>(content, 700), std::to_string(won) + "/10");
    if (auto* bar = childByEntry<engine::ui::LoadingBar*>(content, 53)) {
        bar->setPercent(static_cast<float>(won) * 10.0f);
    }
    // The tiers at both ends of the bar: 2 and 3 for 25 levels.
    setLabelText(childByEntry<engine::ui::Text*>(content, 3038), std::to_string(f / kLevelsPerTier));
    setLabelText(childByEntry<engine::ui::Text*>(content, 3039), std::to_string(f / kLevelsPerTier + 1));
    _buyArea = childByEntry(content, 1779);
    bindButton(_buyArea, 1778, kBuy);
    setLabelTextById(childByEntry<engine::ui::Text*>(content, 3042), 143);
    _rows = childByEntry<engine::ui::ScrollView*>(content, 6);
    setLabelTextLines(textLabelOf(childByEntry(content, 663)), 134, 2);

    if (_rows != nullptr) {
        _rows->setInnerContainerSize(engine::Size(_rows->getContentSize().width, kRowsHeight));
    }
    for (int tier = 0; tier < kTiers; ++tier) {
        engine::Node* line = engine::CSLoader::createNode(stringTableEntry(kRowLayoutEntry));
        line->setPosition(kRowX, kRowsTop - kRowPitch * static_cast<float>(tier));
        if (_rows != nullptr) {
            _rows->addChild(line);
        }
        // Added in tier order, because row() and refresh() use the tier as index.
        _rowNodes.push_back(line);
        const struct {
            int entry;
            int kind;
            int amount;
        } slots[2] = {{kFreeSlotEntry, noramlRewards[tier], normalCounts[tier]},
                      {kVipSlotEntry, vipRewards[tier], vipCounts[tier]}};
        for (const auto& slot : slots) {
            engine::Node* holder = childByEntry(line, slot.entry);
            // A kind of -1 marks a tier without a reward on this track: the slot is hidden and
            // gets no icon.
            setVisibleIf(holder, slot.kind != -1);
            engine::Node* icon = slot.kind != -1 ? ItemInventory::itemIconNode(static_cast<GameItem>(slot.kind), slot.amount, 15, true)
                                                 : nullptr;
            if (icon != nullptr && holder != nullptr) {
                icon->setPosition(kSlotIconAt);
                icon->setScale(kSlotIconScale);
                if (engine::Node* amount = icon->getChildByName("Text")) {
                    // Makes up for part of the icon's small scale: 1.5 * 0.55 leaves the amount at
                    // about 0.83 of its size.
                    amount->setScale(1.5f);
                }
                holder->addChild(icon);
            }
        }
        // Only the free button gets its text here; the VIP button's text depends on VIP and is set
        // in refresh().
        bindButton(line, kVipClaimEntry, kVipClaimFirst + tier);
        setLabelTextById(textLabelOf(childByEntry(line, kFreeClaimEntry)), 144);
        bindButton(line, kFreeClaimEntry, kFreeClaimFirst + tier);
        setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(line, {kRowGroupEntry, kRowLabelHolderEntry, kRowLabelEntry})),
                     std::to_string(tier + 1));
    }
    if (f >= 50 && _rows != nullptr) {
        // Moves the list on by one row pitch per tier reached, from -3225 at 50 levels to 0 at
        // 300, as 3870 is 30 rows of 129. Below 50 levels the list keeps its starting position.
        _rows->setInnerContainerPosition(engine::Vec2(0.0f, kRowPitch * static_cast<float>(f / kLevelsPerTier) - 3870.0f));
    }
    engine::Node* layout = layoutNode();
    // Runs a third of a second later and looks the guide up only then, since it may be absent at
    // that time.
    callLater(this, engine::CallFunc::create([layout] {
                  if (LayerGuide::instance != nullptr) {
                      LayerGuide::instance->tryShowCheckinProgressNice(layout);
                  }
              }),
              1.0f / 3.0f);
    // Has to follow the loop above: refresh() skips tiers that have no row yet.
    refresh();
    return true;
}

engine::Node* LayerMonthlyPass::row(int tier) const
{
    // Null for a tier out of range, and for every tier before init() has built the rows.
    return tier >= 0 && tier < static_cast<int>(_rowNodes.size()) ? _rowNodes[tier] : nullptr;
}

void LayerMonthlyPass::refresh()
{
    // Reads the saved flags again and ensures at least kTiers entries in both lists, which the
    // indexing below needs.
    loadCollected();
    const bool vip = isVip();
    const int reached = tiersReached();
    setVisibleIf(_buyArea, !vip);
    for (int tier = 0; tier < kTiers; ++tier) {
        engine::Node* line = row(tier);
        if (line == nullptr) {
            continue;
        }
        engine::Node* freeSlot = childByEntry(line, kFreeSlotEntry);
        engine::Node* vipSlot = childByEntry(line, kVipSlotEntry);
        auto* vipClaim = childByEntry<engine::ui::Widget*>(line, kVipClaimEntry);
        auto* freeClaim = childByEntry<engine::ui::Widget*>(line, kFreeClaimEntry);
        const bool isReached = tier < reached;
        setVisibleIf(childByEntry(freeSlot, kClaimedEntry), collected[tier]);
        // White takes the grey tint off once the tier is reached.
        line->setColor(isReached ? engine::Color3B::WHITE : kNotReached);
        setVisibleIf(freeClaim, isReached && !collected[tier]);
        // Shown without VIP too: the button then carries text 133 instead of the claim text 144,
        // and pressing it opens the offer.
        setVisibleIf(vipClaim, isReached && !collectedVip[tier]);
        if (isReached) {
            setLabelTextById(textLabelOf(vipClaim), vip ? 144 : 133);
        }
        // Looking the light up by name keeps repeated refreshes from stacking a second one; it is
        // added when the reward becomes open and removed once it is claimed.
        engine::Node* light = vipSlot != nullptr ? vipSlot->getChildByName("light") : nullptr;
        const bool lit = isReached && !collectedVip[tier];
        if (lit && light == nullptr && vipSlot != nullptr) {
            auto* skeleton = engine::SkeletonAnimation::createWithBinaryFile(kRowLight, kRowLightAtlas, 1.0f);
            skeleton->setAnimation(0, "animation", true);
            skeleton->setScale(1.15f);
            vipSlot->addChild(skeleton, 1, "light");
        } else if (!lit && light != nullptr) {
            light->removeFromParent();
        }
        // Unlike the button and the light, the VIP claimed mark also needs VIP.
        setVisibleIf(childByEntry(vipSlot, kClaimedEntry), isReached && collectedVip[tier] && vip);
        setVisibleIf(named(line, "Reached"), isReached);
    }
}

void LayerMonthlyPass::onButtonReleased(int tag)
{
    if (tag == kClose) {
        closeScreen();
    } else if (tag == kBuy) {
        // Only sends the request; VIP is not set here.
        sendPlatformMessage(kMessageMonthlyPassVip);
    } else if (tag >= kVipClaimFirst && tag < kVipClaimFirst + kTiers) {
        // Without VIP nothing is claimed: the offer opens beside this screen, under the same
        // parent.
        if (!isVip()) {
            playSound("tf_win_pet");
            if (getParent() != nullptr) {
                getParent()->addChild(LayerMonthlyPassVipOffer::create(), kOfferZ, stringTableEntry(kOfferNameEntry));
            }
            return;
        }
        claim(tag - kVipClaimFirst, true);
    } else if (tag >= kFreeClaimFirst && tag < kFreeClaimFirst + kTiers) {
        claim(tag - kFreeClaimFirst, false);
    }
}

void LayerMonthlyPass::onCloseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    onPassCloseButton(sender, type, [this] { closeScreen(); });
}

void LayerMonthlyPass::claim(int tier, bool vip)
{
    // Makes the check below work on the saved flags and ensures that the list is long enough for
    // the tier.
    loadCollected();
    std::vector<bool>& flags = vip ? collectedVip : collected;
    // A tier pays once, and only once reached: a stale button of a redrawn screen claims nothing.
    if (tier >= tiersReached() || flags[tier]) {
        return;
    }
    LayerRewardMulti* popup = LayerRewardMulti::create();
    if (getParent() != nullptr) {
        getParent()->addChild(popup, vip ? 0 : kFreeClaimZ);
    }
    const int kind = vip ? vipRewards[tier] : noramlRewards[tier];
    // A tier without a reward is still marked as claimed, only with no drop in the popup.
    if (kind != -1) {
        popup->addDrop(static_cast<GameItem>(kind), vip ? vipCounts[tier] : normalCounts[tier]);
    }
    {
        // The flag and the items are saved in one step (the popup pays when shown).
        engine::UserDefault::Batch batch;
        // flags refers to the static list itself, so saveCollected() writes this change; a copy
        // would be lost.
        flags[tier] = true;
        saveCollected();
        popup->show();
    }
    // Sent after the flag is saved, so a listener that calls claimableCount() no longer counts
    // this reward.
    engine::NotificationCenter::getInstance()->postNotification("update_monthly_icon");
    // Hides the button just used, takes a claimed VIP light away and shows the claimed mark.
    refresh();
}

void LayerMonthlyPass::closeScreen()
{
    // The first notice is handed to closeWith() as a callback, while the one for the pass icon is
    // posted right here.
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame,
              [] { engine::NotificationCenter::getInstance()->postNotification("check_show_layer"); });
    engine::NotificationCenter::getInstance()->postNotification("update_farm_pass_icon");
}
