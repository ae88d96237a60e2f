/*
 * Shows the reward chest of one collection item as locked, claimable or claimed, and pays the
 * reward when it is tapped. setItem gives the type and level that claim later uses to look up the
 * saved state in LayerMergeCollection, so it has to come before any tap. The look is chosen from
 * outside through the show methods, and claim itself switches to the claimed one. Those methods
 * use the timeline and button that init sets up, so init must run first.
 */
#include "merge/ItemMergeCollectionChest.h"

#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/ShaderEffectInbox.h"
#include "common/Sound.h"
#include "common/SpriteShaderEffect.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "merge/MergeLayouts.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "level_flow/LayerChestReward.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeEvent.h"
#include "merge/MergeBoard.h"
#include "merge/MergePayouts.h"
#include "merge/NodeMergeChest.h"
#include "stores/GameItem.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 3687;
constexpr int kButtonEntry = 50;
constexpr int kPictureEntry = 88;
constexpr int kRestFrame = 1;
constexpr int kClaimableFirstFrame = 10;
constexpr int kClaimableLastFrame = 60;
constexpr int kChestRewardLevel = 5;
constexpr const char* kRewardName = "LayerChestReward1";
constexpr const char* kChangedNotice = "merge_chest_count_change";
constexpr float kTargetDrop = -22.0f;
constexpr float kTallTargetLift = 160.0f;

} // namespace

ItemMergeCollectionChest::~ItemMergeCollectionChest() = default;

bool ItemMergeCollectionChest::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    _layoutNode = addLayoutAtFirstFrame(this, kLayoutEntry, _timeline);
    _button = bindButtonTouch(childByEntry(_layoutNode, kButtonEntry), this);
    if (auto* picture = childByEntry<engine::Sprite*>(_layoutNode, kPictureEntry)) {
        // The copy joins the picture's own parent, so it shares the picture's coordinates and can
        // be shown or hidden without touching the original.
        _shadedCopy = SpriteShaderEffect::createInboxCopy(picture);
        if (_shadedCopy != nullptr) {
            picture->getParent()->addChild(_shadedCopy);
        }
    }
    return true;
}

void ItemMergeCollectionChest::setItem(int itemType, int itemLevel)
{
    type = itemType;
    level = itemLevel;
    // The tag lets a parent find this chest by its level.
    setTag(itemLevel);
}

void ItemMergeCollectionChest::showLocked()
{
    // Locked and claimed rest on the same frame with the button off; the visible shaded copy is
    // what tells them apart.
    setVisibleIf(_shadedCopy, true);
    _timeline->gotoFrameAndPause(kRestFrame);
    if (_button != nullptr) {
        _button->setEnabled(false);
    }
}

void ItemMergeCollectionChest::showClaimable()
{
    setVisibleIf(_shadedCopy, false);
    // The last argument loops frames 10 to 60 until another look is set.
    _timeline->gotoFrameAndPlay(kClaimableFirstFrame, kClaimableLastFrame, true);
    if (_button != nullptr) {
        _button->setEnabled(true);
    }
}

void ItemMergeCollectionChest::showClaimed()
{
    setVisibleIf(_shadedCopy, false);
    _timeline->gotoFrameAndPause(kRestFrame);
    if (_button != nullptr) {
        _button->setEnabled(false);
    }
}

void ItemMergeCollectionChest::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType touchType)
{
    if (buttonTouchReleased(sender, touchType)) {
        claim();
    }
}

void ItemMergeCollectionChest::claim()
{
    // A reward is claimed once: a second tap before the look changes finds the bit set.
    if (LayerMergeCollection::isClaimed(type, level) || !LayerMergeCollection::isDiscovered(type, level)) {
        showClaimed();
        return;
    }
    playSound("tf_win_pet");
    LayerMergeEvent* owner = MergeBoard::instance != nullptr ? MergeBoard::instance->owner() : nullptr;
    // The popup goes on the merge event layer when a board exists and has an owner, otherwise on
    // the running scene this node belongs to.
    engine::Node* holder = owner != nullptr ? static_cast<engine::Node*>(owner) : static_cast<engine::Node*>(getScene());
    LayerChestReward* reward = LayerChestReward::create();
    if (holder != nullptr) {
        holder->addChild(reward, 0, kRewardName);
    }
    {
        // The claim and what it pays are one saved step; the popup only shows the reward.
        engine::UserDefault::Batch batch;
        LayerMergeCollection::setClaimed(type, level, true);
        // Level 5 pays one chest; other levels pay the coins that rewardCoins gives for the level.
        if (level == kChestRewardLevel) {
            reward->addReward(kItemReward32, 1);
            NodeMergeChest::addChests(1, 0);
        } else {
            const int coins = LayerMergeCollection::rewardCoins(level);
            reward->addReward(kItemCoins, coins);
            if (owner != nullptr) {
                // This node's position goes through world space into the owner's space, because
                // the coins fly as part of the owner.
                const engine::Vec2 from = owner->convertToNodeSpace(convertToWorldSpaceAR(engine::Vec2::ZERO));
                // The target shift is -22 on a normal screen and -22 + 160 = 138 on a tall one.
                payCoinsWithFly(owner, from, owner->coinTarget(kTargetDrop + (isTallScreen() ? kTallTargetLift : 0.0f)), coins);
            } else {
                // Without an owner there is nowhere to fly, but the coins are still paid.
                payCoinsWithFly(nullptr, engine::Vec2::ZERO, engine::Vec2::ZERO, coins);
            }
        }
    }
    // Posted after the batch's scope has ended, so observers that read the claim or the chest
    // count see the finished step.
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
    showClaimed();
}
