/*
 * Builds and runs the pass screen. init binds the buttons, buildRows fills the tier rows with what
 * stays fixed, and updateLabels then sets everything that depends on claims and VIP ownership, so
 * it can be called again while the screen is open. Claiming hands the due items to a reward popup
 * and saves the new claimed counts; buying only sends a platform request. Closing is also the
 * moment when a pending season reset is carried out. Most layout lookups tolerate a missing node,
 * so a part absent from the layout is skipped.
 */
#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PlatformMessages.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerFarmPass.h"
#include "events/wheels/LayerFarmPassVipOffer.h"
#include "events/wheels/LayerRewardMulti.h"
#include "events/wheels/PassCloseButton.h"
#include "level_data/LevelData.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 1763;
constexpr int kOpenTo = 20;
constexpr int kHeaderEntry = 1768;
constexpr int kSeasonOverEntry = 1096;
constexpr int kCloseEntry = 4;
constexpr int kTitleEntry = 60;
constexpr int kNextLevelEntry = 1038;
constexpr int kProgressEntry = 700;
constexpr int kBarEntry = 53;
constexpr int kClaimGroupEntry = 1776;
constexpr int kClaimEntry = 1777;
// Looked up under both the claim group and the buy group, so the parent passed decides which
// button is found.
constexpr int kOfferEntry = 1778;
constexpr int kBuyGroupEntry = 1779;
constexpr int kVipPanelEntry = 1781;
constexpr int kVipShineEntry = 419;
constexpr int kVipPriceEntry = 926;
constexpr int kVipPriceLabelEntry = 1785;
constexpr int kVipOwnedEntry = 690;
constexpr int kScrollEntry = 6;
constexpr int kTipEntry = 663;
constexpr int kRowNameEntry = 277;
constexpr int kNormalSlotEntry = 1792;
// Same number as the VIP panel's entry: this one is searched inside a row, the other inside the
// buy group.
constexpr int kVipSlotEntry = 1781;
constexpr int kNormalFrameEntry = 1059;
constexpr int kRowGroupEntry = 1798;
constexpr int kRowLabelHolderEntry = 1799;
constexpr int kRowLabelEntry = 902;
constexpr int kOfferNameEntry = 3433;
constexpr int kOfferZ = 2;
constexpr int kClaimZ = 3;
constexpr float kTallLift = 80.0f;

enum Tag { kClose = 0, kClaim = 1, kOffer = 2, kBuy = 3, kVipPanel = 4 };

// The row list: 20 rows 162.52 points apart from the top of its inside.
constexpr float kRowsTop = 3254.0f;
constexpr float kRowPitch = 162.52f;
// Twenty rows end at 3254 - 20 x 162.52 = 3.6, just above the bottom. A change to the pitch or the
// tier count must change this height and the top as well.
constexpr float kRowsHeight = 3300.0f;
constexpr float kRowX = 300.0f;
const engine::Vec2 kNormalIconAt(100.5f, 76.5f);
const engine::Vec2 kVipIconAt(120.5f, 76.5f);
constexpr float kSlotIconScale = 0.5f;

const char* const kRowLight = "les_checked/les_building/edging_light_yellow/edging_light_yellow.skel";
const char* const kRowLightAtlas = "les_checked/les_building/edging_light_yellow/edging_light_yellow.atlas";

// With no second animation the first one loops; otherwise the first plays once and the second
// loops after it. A null parent gives null, so callers that use the result must check it.
engine::SkeletonAnimation* addSkeleton(engine::Node* parent, const std::string& base, const char* first,
                                       const char* then, float scale = 1.0f)
{
    if (parent == nullptr) {
        return nullptr;
    }
    auto* skeleton = engine::SkeletonAnimation::createWithBinaryFile(base + ".skel", base + ".atlas", scale);
    skeleton->setAnimation(0, first, then == nullptr);
    if (then != nullptr) {
        skeleton->addAnimation(0, then, true);
    }
    parent->addChild(skeleton);
    return skeleton;
}

engine::Node* named(const engine::Node* parent, const char* name)
{
    return parent != nullptr ? parent->getChildByName(name) : nullptr;
}

} // namespace

bool LayerFarmPass::init()
{
    if (!initEventPopup(kLayoutEntry, kOpenTo)) {
        return false;
    }
    const bool tall = isTallScreen();
    engine::Node* content = panel();
    const int level = LevelData::currentLevel();
    const bool over = checkShowSeasonEnd();
    // The header and the season-over text exclude each other.
    setVisibleIf(childByEntry(content, kHeaderEntry), !over);
    auto* overLabel = childByEntry<engine::ui::Text*>(content, kSeasonOverEntry);
    setVisibleIf(overLabel, over);
    if (over) {
        setLabelTextById(overLabel, 141);
    }
    const std::string crossLight = "les_checked/les_building/Cross_light_square/Cross_light_square";
    addSkeleton(childByEntry(content, 1770), crossLight, "blue_light", nullptr);
    addSkeleton(childByEntry(content, 1771), crossLight, "purple_light", nullptr);

    // On tall screens the close button goes up by 80 and the claim group down by 80; updateLabels
    // makes the list 80 taller to match (625 against 545).
    if (engine::ui::Widget* close = bindButton(content, kCloseEntry, kClose); close != nullptr && tall) {
        close->setPositionY(close->getPositionY() + kTallLift);
    }
    setLabelTextById(childByEntry<engine::ui::Text*>(content, kTitleEntry), 129);
    // The last level of the current tier: level 47 gives 47 - 6 + 9 = 50, and level 50 itself also
    // gives 50.
    setLabelText(childByEntry<engine::ui::Text*>(content, kNextLevelEntry),
                 std::to_string(level - (level - 1) % kLevelsPerTier + 9));
    const int won = tierLevels();
    setLabelText(childByEntry<engine::ui::Text*>(content, kProgressEntry), std::to_string(won) + "/10");
    if (auto* bar = childByEntry<engine::ui::LoadingBar*>(content, kBarEntry)) {
        // Ten levels make a tier, so each is worth 10 percent: 6 won fills the bar to 60.
        bar->setPercent(static_cast<float>(won) * 10.0f);
    }

    engine::Node* claimGroup = childByEntry(content, kClaimGroupEntry);
    if (claimGroup != nullptr && tall) {
        claimGroup->setPositionY(claimGroup->getPositionY() - kTallLift);
    }
    _claimButton = bindButton(claimGroup, kClaimEntry, kClaim);
    setLabelTextById(textLabelOf(_claimButton), 131);
    _offerButton = bindButton(claimGroup, kOfferEntry, kOffer);
    setLabelTextById(textLabelOf(_offerButton), 132);
    addSkeleton(claimGroup, "les_checked/les_building/farm_pass_green/farm_pass_green", "animation1", "animation2");

    engine::Node* buyGroup = childByEntry(content, kBuyGroupEntry);
    _buyButton = bindButton(buyGroup, kOfferEntry, kBuy);
    setLabelTextById(textLabelOf(_buyButton), 132);
    _vipPanel = bindButton(buyGroup, kVipPanelEntry, kVipPanel);
    if (engine::SkeletonAnimation* gold = addSkeleton(childByEntry(_vipPanel, kVipShineEntry),
                                                      "les_checked/les_building/farm_pass_gold/farm_pass_gold",
                                                      "animation1", "animation2", 1.23f)) {
        gold->setTimeScale(0.9f);
    }
    _vipPrice = childByEntry(_vipPanel, kVipPriceEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(_vipPrice, kVipPriceLabelEntry), 133);
    _vipBadge = childByEntry(_vipPanel, kVipOwnedEntry);

    _rows = childByEntry<engine::ui::ScrollView*>(content, kScrollEntry);
    if (_rows != nullptr) {
        _rows->setScrollBarWidth(0.0f);
        _rows->setInnerContainerSize(engine::Size(_rows->getContentSize().width, kRowsHeight));
    }
    engine::Node* tip = childByEntry(content, kTipEntry);
    setVisibleIf(tip, false);
    setLabelTextLines(textLabelOf(tip), 134, 2);
    // buildRows has to come first: updateLabels moves the marker created there and reads the slot
    // visibility it sets.
    buildRows();
    updateLabels();
    return true;
}

// Row names count from 1 while tiers count from 0, so tier 0 is the row whose name ends in 1.
// Gives null when the list or the row is missing; callers skip such a row.
engine::Node* LayerFarmPass::row(int tier) const
{
    return _rows != nullptr ? _rows->getChildByName(stringTableEntry(kRowNameEntry) + std::to_string(tier + 1))
                            : nullptr;
}

// Meant to run once per screen: a second run would add another icon to each filled slot and
// another marker.
void LayerFarmPass::buildRows()
{
    // Subtracting 1 first keeps a block's last level inside it: level 200 gives 1, level 201 gives
    // 201.
    const int firstLevel = kLevelsPerSeason * ((LevelData::currentLevel() - 1) / kLevelsPerSeason) + 1;
    for (int tier = 0; tier < kTiers; ++tier) {
        engine::Node* line = row(tier);
        if (line == nullptr) {
            continue;
        }
        // The half pitch puts each row at the centre of its band: tier 0 at y = 3172.74, tier 19
        // at 84.86.
        line->setPosition(kRowX, kRowsTop - kRowPitch * (static_cast<float>(tier) + 0.5f));
        const struct {
            int entry;
            int kind;
            engine::Vec2 at;
        } slots[2] = {{kNormalSlotEntry, noramlRewards[tier], kNormalIconAt}, {kVipSlotEntry, vipRewards[tier], kVipIconAt}};
        for (const auto& slot : slots) {
            engine::Node* holder = childByEntry(line, slot.entry);
            setVisibleIf(holder, slot.kind != -1);
            // A gap in the table leaves its slot hidden, and on the normal track the frame too.
            // updateLabels later relies on that hidden slot to keep the ready mark off.
            if (slot.kind == -1) {
                if (slot.entry == kNormalSlotEntry) {
                    setVisibleIf(childByEntry(line, kNormalFrameEntry), false);
                }
                continue;
            }
            if (engine::Node* icon = ItemInventory::itemIconNode(static_cast<GameItem>(slot.kind), 1, 0, false);
                icon != nullptr && holder != nullptr) {
                icon->setScale(kSlotIconScale);
                icon->setPosition(slot.at);
                holder->addChild(icon);
            }
        }
        // The label is the tier's last level: in the block starting at 201, tier 0 shows 210 and
        // tier 19 shows 400.
        setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(line, {kRowGroupEntry, kRowLabelHolderEntry, kRowLabelEntry})),
                     std::to_string(firstLevel + 9 + kLevelsPerTier * tier));
    }
    if (_rows != nullptr) {
        _marker = engine::Sprite::create("wheels/farm_pass_marker.png");
        _rows->addChild(_marker);
    }
}

// Safe to repeat, since positions are set to absolute values and the row lights are added or
// removed only when their state changes.
void LayerFarmPass::updateLabels()
{
    const int t = tiersCompleted();
    const bool tall = isTallScreen();
    // The line between the last completed tier and the next, cut to a whole number: 4 tiers give
    // 3254 - 650.08 - 3.5 = 2600.42, so 2600.
    const float markerY = static_cast<float>(static_cast<int>(kRowsTop - kRowPitch * static_cast<float>(t) - 3.5f));
    if (_marker != nullptr) {
        _marker->setPosition(kRowX, markerY);
        // With no tier completed, or exactly 20, there is no border between done and open rows to
        // mark.
        _marker->setVisible(t != 0 && t != kTiers);
    }
    if (_rows != nullptr) {
        _rows->setContentSize(engine::Size(_rows->getContentSize().width, tall ? 625.0f : 545.0f));
        const int won = LevelData::currentLevel() - kLevelsPerSeason * seasonIndex() - 1;
        // Below 40 levels won the list keeps its position. From 40 on it is shifted so that the
        // marker's y plus the shift is 53, or 133 on tall screens: a marker at 2600 gives -2547 or
        // -2467. From 200 on the shift is 0.
        if (won > 39) {
            const float y = won > 199 ? 0.0f : (tall ? 80.0f : 0.0f) - markerY + 53.0f;
            _rows->setInnerContainerPosition(engine::Vec2(0.0f, y));
        }
    }
    const bool vip = isVip();
    if (_claimButton != nullptr) {
        // Passing false makes VIP items count only if the track is owned, so the button is not
        // enabled by rewards that claim() would refuse.
        _claimButton->setEnabled(hasUnclaimedReward(false));
        // The offer button beside it is hidden for VIP owners, so the claim button takes a fixed
        // place of its own.
        if (vip) {
            _claimButton->setPositionX(362.0f);
        }
    }
    setVisibleIf(_offerButton, !vip);
    setVisibleIf(_buyButton, !vip);
    setVisibleIf(_vipPrice, !vip);
    if (_vipPanel != nullptr) {
        _vipPanel->setEnabled(!vip);
    }
    setVisibleIf(_vipBadge, vip);

    const int claimed = claimedTiers();
    const int vipClaimed = vipClaimedTiers();
    for (int tier = 0; tier < kTiers; ++tier) {
        engine::Node* line = row(tier);
        if (line == nullptr) {
            continue;
        }
        const bool reached = tier < t;
        setVisibleIf(named(line, "Reached"), reached);
        setVisibleIf(named(line, "Claimed"), tier < claimed);
        const engine::Node* normalSlot = childByEntry(line, kNormalSlotEntry);
        // Ready needs a reached, unclaimed tier with a visible normal slot, so tiers without a
        // normal item never show it.
        setVisibleIf(named(line, "Ready"), claimed <= tier && reached && normalSlot != nullptr && normalSlot->isVisible());
        setVisibleIf(named(line, "VipLock"), !vip);
        setVisibleIf(named(line, "VipClaimed"), reached && tier < vipClaimed && vip);
        engine::Node* light = line->getChildByName("light");
        // The light follows the VIP count alone, owned or not: with 4 tiers completed and 2 VIP
        // tiers claimed, tiers 2 and 3 are lit. A saved -1 lights every reached tier.
        const bool lit = reached && tier >= vipClaimed;
        // The lookup by name keeps a repeated update from stacking a second light on the row.
        if (lit && light == nullptr) {
            auto* skeleton = engine::SkeletonAnimation::createWithBinaryFile(kRowLight, kRowLightAtlas, 1.0f);
            skeleton->setAnimation(0, "animation", true);
            line->addChild(skeleton, 1, "light");
        } else if (!lit && light != nullptr) {
            light->removeFromParent();
        }
    }
}

void LayerFarmPass::onButtonReleased(int tag)
{
    switch (tag) {
    case kClose:
        closeScreen();
        break;
    case kClaim:
        claim();
        break;
    case kOffer:
        playSound("tf_win_pet");
        // The offer is added beside this screen rather than inside it, so nothing opens while the
        // screen has no parent.
        if (getParent() != nullptr) {
            getParent()->addChild(LayerFarmPassVipOffer::create(), kOfferZ, stringTableEntry(kOfferNameEntry));
        }
        break;
    // The buy button and the whole VIP panel send the same request; the screen itself changes
    // nothing until it is updated.
    case kBuy:
    case kVipPanel:
        sendPlatformMessage(kMessageSeasonPassVip);
        break;
    default:
        break;
    }
}

void LayerFarmPass::onCloseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    onPassCloseButton(sender, type, [this] { closeScreen(); });
}

// Collects the unclaimed items of both tracks. With 4 tiers completed, 1 normal and 2 VIP tiers
// claimed and VIP owned, the popup gets the VIP items of tiers 2 and 3 and the normal item of tier
// 2; tiers 1 and 3 have no normal item.
void LayerFarmPass::claim()
{
    LayerRewardMulti* popup = LayerRewardMulti::create();
    if (getParent() != nullptr) {
        getParent()->addChild(popup, kClaimZ);
    }
    // The claimed tiers and their items are saved in one step (the popup pays when shown).
    engine::UserDefault::Batch batch;
    // Both counts are read before the loop because the loop overwrites them. Reading them again
    // inside it would stop the claim after the first due tier.
    const int claimed = claimedTiers();
    const int vipClaimed = vipClaimedTiers();
    bool added = false;
    // Bounded by the tables and not by the completed tiers, which can exceed 20.
    for (int tier = 0; tier < kTiers; ++tier) {
        const int t = tiersCompleted();
        if (tier < t && tier >= vipClaimed && isVip()) {
            if (vipRewards[tier] != -1) {
                popup->addDrop(static_cast<GameItem>(vipRewards[tier]), 1);
            }
            setVipClaimedTiers(t);
            added = true;
        }
        if (tier < t && tier >= claimed) {
            if (noramlRewards[tier] != -1) {
                popup->addDrop(static_cast<GameItem>(noramlRewards[tier]), 1);
                added = true;
            }
            // Saved for gap tiers too, so they count as claimed although they add no item.
            setClaimedTiers(t);
        }
    }
    // show() must stay in this function, while the batch is still open, so that the payment is
    // saved with the counts. With nothing to pay, the popup already added to the parent is taken
    // out again.
    if (added) {
        popup->show();
    } else {
        popup->removeFromParent();
    }
}

// Both close handlers end here. Besides closing, it moves the pass to the next season if the
// new-season popup has marked that.
void LayerFarmPass::closeScreen()
{
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame,
              [] { engine::NotificationCenter::getInstance()->postNotification("check_show_layer"); });
    // The flag is cleared in the same batch that raises the index and zeroes the counts, so a
    // later close cannot advance the season again and the new season is not saved with the old
    // counts.
    if (isResetPending()) {
        engine::UserDefault::Batch batch;
        setResetPending(false);
        setSeasonIndex(seasonIndex() + 1);
        setClaimedTiers(0);
        setVipClaimedTiers(0);
    }
    // Posted after the reset, so that whoever redraws the icon reads the new season's values.
    engine::NotificationCenter::getInstance()->postNotification("update_farm_pass_icon");
}
