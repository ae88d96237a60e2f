/*
 * Shows a chest popup in two presses, the first opening the chest and the second claiming what was
 * in it. init draws the rewards and puts their icons in the layout while the popup waits on its
 * first frame; setChestKind then builds the chest and starts the entrance, which ends by showing
 * the button. onButtonTouch calls open and later pay, steered by _opened and _paid. Rewards are
 * fixed before the chest opens, so pay hands out the same arrays the icons were made from.
 */
#include "level_flow/LayerChestOpen.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_flow/RewardShow.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 1535;
constexpr int kContentEntry = 2;
constexpr int kButtonEntry = 50;
constexpr int kChestHolderEntry = 634;
constexpr int kSlotRowEntry = 1541;
constexpr int kSlotEntry = 1542;
constexpr int kIconHolderEntry = 1543;
// Frame ranges on the layout's timeline: 0 to 20 brings the popup in, 30 to 196 plays the opening
// show, and 300 to 320 takes the popup away.
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 20;
constexpr int kTextOpen = 35;
constexpr int kTextClaim = 36;
constexpr int kShowFrom = 30;
constexpr int kShowTo = 196;
constexpr int kLeaveFrom = 300;
constexpr int kLeaveTo = 320;
constexpr float kChestScale = 0.6f;
constexpr float kIconScale = 0.6f;
const engine::Vec2 kIconPosition(45.0f, 80.0f);
// The middle of the 720 by 1280 design. On a tall screen pay adds kTallLift, so the coins start at
// a height of 800.
const engine::Vec2 kCoinsFrom(360.0f, 640.0f);
constexpr float kTallLift = 160.0f;

struct ChestLook {
    const char* skeleton;
    const char* atlas;
};
constexpr ChestLook kStarChestLook{"les_checked/les_magic/chest_purple.skel", "les_checked/les_magic/chest_purple.atlas"};
constexpr ChestLook kLevelChestLook{"les_checked/les_simplifying/chest_blue.skel",
                                    "les_checked/les_simplifying/chest_blue.atlas"};

// A step of a timed show: the wait before it, and what it does.
engine::FiniteTimeAction* after(float seconds, const std::function<void()>& what)
{
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(what), nullptr);
}

} // namespace

bool LayerChestOpen::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    // The popup waits hidden on its first frame until it knows which chest it opens.
    playRange(timeline(), kOpenFrom, kOpenFrom, false);
    _button = bindTouch(childByEntries(layoutNode(), {kContentEntry, kButtonEntry}),
                        [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
    // The button stays hidden until the entrance shows it, and onButtonTouch ignores a hidden
    // button, so the chest cannot be opened before it has a skeleton.
    setVisibleIf(_button, false);
    setLabelTextById(textLabelOf(_button), kTextOpen);
    drawRewards();
    return true;
}

void LayerChestOpen::drawRewards()
{
    // The remainder runs from 0 to 9, so the amount lies between 1000 and 1450 in steps of 50: a
    // remainder of 7 gives 1350.
    amounts[0] = 1000 + 50 * (std::rand() % 10);
    // Picks one of five neighbouring items, which needs the four GameItem values after
    // kItemBlueBall to stay valid rewards.
    items[1] = static_cast<GameItem>(kItemBlueBall + std::rand() % 5);
    // The values 0 to 19 out of 100, about one draw in five, replace that pick with GameItem 0 or
    // 1. Each of the five items is left with about 16 percent and these two get about 10 percent
    // each.
    if (std::rand() % 100 <= 19) {
        items[1] = static_cast<GameItem>(std::rand() % 2);
    }
    amounts[1] = 1;
    amounts[2] = 1000 + 50 * (std::rand() % 10);
    engine::Node* row = childByEntries(layoutNode(), {kContentEntry, kSlotRowEntry});
    for (int i = 0; i < kRewards; ++i) {
        // The layout numbers its slots from 1, so reward 0 goes to the slot whose name ends in 1.
        engine::Node* slot = row != nullptr ? row->getChildByName(stringTableEntry(kSlotEntry) + std::to_string(i + 1)) : nullptr;
        engine::Node* holder = childByEntry(slot, kIconHolderEntry);
        if (engine::Node* icon = holder != nullptr ? ItemInventory::itemIconNode(items[i], amounts[i], -15, false) : nullptr) {
            icon->setPosition(kIconPosition);
            icon->setScale(kIconScale);
            holder->addChild(icon);
        }
    }
}

// Starts the entrance and has to be called once the popup is initialised. Any kind other than
// kStarChest gets the level chest's look.
void LayerChestOpen::setChestKind(int kind)
{
    _kind = kind;
    const ChestLook& look = kind == kStarChest ? kStarChestLook : kLevelChestLook;
    if (_chestSkeleton != nullptr) {
        _chestSkeleton->removeFromParent();
    }
    _chestSkeleton = engine::SkeletonAnimation::createWithBinaryFile(look.skeleton, look.atlas, 1.0f);
    engine::Node* holder = childByEntries(layoutNode(), {kContentEntry, kChestHolderEntry});
    (holder != nullptr ? holder : layoutNode())->addChild(_chestSkeleton);
    _chestSkeleton->setScale(kChestScale);
    _chestSkeleton->setAnimation(0, "init", false);
    playRange(timeline(), kOpenFrom, kOpenTo, false);
    // Each wait counts from the step before: the chest moves at 0.5 seconds, the button appears at
    // 1.4 and the standby loop begins at about 1.77.
    runAction(engine::Sequence::create(after(0.5f,
                                             [this] {
                                                 playSound("tf_pre_takeaway");
                                                 _chestSkeleton->setAnimation(0, "whereabouts", false);
                                             }),
                                       after(0.9f, [this] { setVisibleIf(_button, !_paid); }),
                                       after(0.36667f, [this] { _chestSkeleton->setAnimation(0, "standby", true); }),
                                       nullptr));
}

void LayerChestOpen::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The visibility test also covers the opening show, during which open keeps the button hidden.
    if (!buttonTouchReleased(sender, type) || _paid || _button == nullptr || !_button->isVisible()) {
        return;
    }
    playSound("tf_win_pet");
    if (_opened) {
        pay();
    } else {
        open();
    }
}

void LayerChestOpen::open()
{
    _opened = true;
    // Hidden until the opening show ends: a second press cannot pay in the middle of it.
    _button->setVisible(false);
    // The button can be pressed before the entrance's last step has run, and that step would put
    // the standby loop over the opening. It has to come before the new actions start, as it stops
    // whatever runs on this node.
    stopAllActions();
    if (_chestSkeleton != nullptr) {
        _chestSkeleton->setTimeScale(1.3f);
        _chestSkeleton->setAnimation(0, "oppen1", false);
    }
    playSound("tf_mee_beeper");
    // The sounds fall at 0.7, about 1.57 and 2.4 seconds; the last one meets the claim button's
    // return.
    for (float at : {0.7f, 0.7f + 0.33333f + 0.53333f, 0.7f + 2 * 0.33333f + 0.53333f + 0.5f}) {
        callLater(this, engine::CallFunc::create([] { playSound("tf_rim_clique"); }), at);
    }
    // The steps below capture this lambda by value, because they run after open has returned.
    auto chest = [this](float scale, const char* name, bool loop) {
        if (_chestSkeleton != nullptr) {
            _chestSkeleton->setTimeScale(scale);
            _chestSkeleton->setAnimation(0, name, loop);
        }
    };
    // The first two waits add up to 0.8718 seconds, which at the speed of 1.3 covers about 1.1333
    // seconds of the first animation. Changing that speed means changing these waits too. The
    // button returns after about 2.41 seconds.
    runAction(engine::Sequence::create(after(0.15385f, [this] { playRange(timeline(), kShowFrom, kShowTo, false); }),
                                       after(0.71795f, [chest] { chest(1.0f, "oppen2", false); }),
                                       after(0.76667f, [chest] { chest(1.0f, "oppen2", false); }),
                                       after(0.76667f,
                                             [this, chest] {
                                                 setLabelTextById(textLabelOf(_button), kTextClaim);
                                                 _button->setVisible(true);
                                                 chest(1.0f, "box", true);
                                             }),
                                       nullptr));
}

void LayerChestOpen::pay()
{
    // Set before anything is paid, so a further press ends at the check in onButtonTouch.
    _paid = true;
    _button->setEnabled(false);
    // Coin rewards are summed for a single credit and a single flight: 1350 and 1100 become 2450.
    // Other items are added one by one.
    int coins = 0;
    {
        // Everything in one saved step, before the coins' flight: a screen or process that goes
        // during it loses nothing and pays nothing twice.
        engine::UserDefault::Batch batch;
        for (int i = 0; i < kRewards; ++i) {
            if (items[i] == kItemCoins) {
                coins += amounts[i];
            } else {
                ItemInventory::addReward(items[i], amounts[i]);
            }
        }
        ItemCoins::addCoins(coins);
    }
    // The coins fly on the parent because this popup is about to close. Without a parent the
    // flight is left out, and the balance has already been credited.
    if (engine::Node* parent = getParent()) {
        const engine::Vec2 from = kCoinsFrom + engine::Vec2(0.0f, isTallScreen() ? kTallLift : 0.0f);
        ItemCoins::showCoinsFlyEffect(parent, from, RewardShow::defaultTarget(this), coins, false);
    }
    // The press's sound is its only one.
    close(nullptr, kLeaveFrom, kLeaveTo, nullptr);
}
