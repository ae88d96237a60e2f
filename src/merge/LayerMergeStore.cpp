/*
 * Runs the merge store popup: a chest sold for coins, two offers and a timed discount passed on as
 * platform messages, and three tip buttons. init gives each button a tag, and onButtonTouch picks
 * the action by that tag alone. refresh takes the chest count from NodeMergeChest and the discount
 * time from discountSecondsLeft, which also begins a new discount when the old cycle is over.
 * buyCoinChest saves the purchase first and only then plays the flying chest, whose last steps
 * call refresh and remove the picture.
 */
#include "merge/LayerMergeStore.h"

#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PlatformMessages.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "merge/MergeTipBubble.h"
#include "merge/NodeMergeChest.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

// The end time is saved under exactly this string; with another one a running discount would not
// be found and a new one would begin.
constexpr const char* kDiscountKey = "merge_store_disconut";
constexpr const char* kTickKey = "mergeStoreTick";
constexpr int kLayoutEntry = 3564;
constexpr int kOpenLastFrame = 65;
constexpr int kContentEntry = 2;
constexpr int kCounterGroupEntry = 3568;
constexpr int kTopEntry = 3569;
constexpr int kOffersEntry = 3570;
constexpr int kCloseEntry = 4;
constexpr int kCoinChestEntry = 3572;
constexpr int kOfferOneEntry = 3574;
constexpr int kOfferTwoEntry = 3576;
constexpr int kBuyButtonEntry = 893;
constexpr int kCountdownEntry = 3579;
constexpr int kChestCounterEntry = 3580;
constexpr int kChestCountLabelEntry = 77;
constexpr int kDiscountOnEntry = 3584;
constexpr int kDiscountOffEntry = 3585;
constexpr int kTipHolderPrefixEntry = 634;
constexpr int kTipBubbleEntry = 3591;
constexpr int kChestLayoutEntry = 3590;
constexpr float kTallCounterLift = 160.0f;

// The three tip tags must stay consecutive: init counts up from kFirstTipTag, and showChestTip
// adds the tag to a text id.
enum Tag {
    kCloseTag = 0,
    kCoinChestTag = 1,
    kOfferOneTag = 2,
    kOfferTwoTag = 3,
    kFirstTipTag = 4,
    kLastTipTag = 6,
    kDiscountTag = 7,
};
constexpr int kFirstTipText = 413;

const engine::Vec2 kTipBubblePosition(0.0f, 175.0f);
const engine::Vec2 kChestLandingPoint(14.0f, 60.0f);
constexpr float kFlyStartScale = 0.5f;
constexpr float kJumpSeconds = 1.25f;
constexpr float kJumpHeight = 200.0f;
// Shrinking and vanishing together take 0.8 + 0.45 = 1.25 seconds, the length of the jump, so the
// chest is smallest as it lands.
constexpr float kShrinkSeconds = 0.8f;
constexpr float kShrinkScale = 0.4f;
constexpr float kVanishSeconds = 0.45f;
constexpr float kVanishScale = 0.1f;

} // namespace

int LayerMergeStore::discountSecondsLeft()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::int64_t end = store->getIntegerForKey(kDiscountKey, 0);
    const std::int64_t now = gameClockSeconds();
    // A cycle is kDiscountSeconds with the discount and as long without it. If that length were
    // 100 and the end 1000, a now of 950 would give 50, 1000 to 1099 would give 0, and 1100 would
    // start again with an end of 1200. An end further ahead than one full length also starts
    // again.
    if (end != 0 && now - end <= kDiscountSeconds - 1) {
        if (end <= now) {
            return 0;
        }
        if (end - now <= kDiscountSeconds) {
            return static_cast<int>(end - now);
        }
    }
    store->setIntegerForKey(kDiscountKey, static_cast<int>(now + kDiscountSeconds));
    return kDiscountSeconds;
}

LayerMergeStore::~LayerMergeStore() = default;

bool LayerMergeStore::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame)) {
        return false;
    }
    engine::Node* content = childByEntry(root(), kContentEntry);
    engine::Node* counterGroup = childByEntry(root(), kCounterGroupEntry);
    engine::Node* top = childByEntry(content, kTopEntry);
    engine::Node* offers = childByEntry(content, kOffersEntry);

    _closeButton = bindButton(childByEntry(top, kCloseEntry), kCloseTag);
    _coinChestButton = bindButton(childByEntries(offers, {kCoinChestEntry, kBuyButtonEntry}), kCoinChestTag);
    _offerButtons[0] = bindButton(childByEntries(offers, {kOfferOneEntry, kBuyButtonEntry}), kOfferOneTag);
    _offerButtons[1] = bindButton(childByEntries(offers, {kOfferTwoEntry, kBuyButtonEntry}), kOfferTwoTag);
    _discountButton = bindButton(childByEntry(top, kBuyButtonEntry), kDiscountTag);
    _countdown = textLabelOf(childByEntry(top, kCountdownEntry));
    engine::Node* chestCounter = childByEntry(counterGroup, kChestCounterEntry);
    if (chestCounter != nullptr && isTallScreen()) {
        chestCounter->setPositionY(chestCounter->getPositionY() + kTallCounterLift);
    }
    _chestCount = childByEntry<engine::ui::Text*>(chestCounter, kChestCountLabelEntry);
    _flyHolder = childByEntry(offers, kCoinChestEntry);
    _discountOn = childByEntry(top, kDiscountOnEntry);
    _discountOff = childByEntry(top, kDiscountOffEntry);

    const std::string tipPrefix = stringTableEntry(kTipHolderPrefixEntry);
    // Holders are named with a prefix and 1 to 3, while the array runs from 0 and the tags from 4,
    // so holder 2 is button 1 with tag 5.
    for (int k = 1; k <= 3; ++k) {
        engine::Node* holder = offers != nullptr ? offers->getChildByName(tipPrefix + std::to_string(k)) : nullptr;
        _tipButtons[static_cast<std::size_t>(k - 1)] =
            bindButton(childByEntries(holder, {111, 2, 50}), kFirstTipTag + k - 1);
    }
    // Called before the timer is set, so the labels are filled at once and not a second later.
    refresh();
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTickKey);
    return true;
}

void LayerMergeStore::refresh()
{
    setLabelText(_chestCount, "x" + std::to_string(NodeMergeChest::chestCount(0)));
    const int left = discountSecondsLeft();
    setLabelText(_countdown, formatCountdown(left));
    // The discount is on or off as a whole: its button shows only together with the on picture,
    // and the off picture only at exactly 0.
    setVisibleIf(_discountOn, left > 0);
    setVisibleIf(_discountButton, left > 0);
    setVisibleIf(_discountOff, left == 0);
}

void LayerMergeStore::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Touches that arrive while the popup is closing are dropped, so none of them can buy or send
    // a message.
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    auto* button = static_cast<engine::Node*>(sender);
    const int tag = button->getTag();
    if (tag == kCloseTag) {
        closePopup();
        return;
    }
    playSound("tf_win_pet");
    switch (tag) {
    case kCoinChestTag:
        buyCoinChest();
        break;
    case kOfferOneTag:
        // The two offers and the discount use three consecutive message numbers from
        // kMessageMergeStoreFirst on, so their order has to match the receiving side.
        sendPlatformMessage(kMessageMergeStoreFirst);
        break;
    case kOfferTwoTag:
        sendPlatformMessage(kMessageMergeStoreFirst + 1);
        break;
    case kDiscountTag:
        sendPlatformMessage(kMessageMergeStoreFirst + 2);
        break;
    default:
        if (tag >= kFirstTipTag && tag <= kLastTipTag) {
            showChestTip(button, tag);
        }
        break;
    }
}

void LayerMergeStore::buyCoinChest()
{
    // Having exactly the price is enough. With less, nothing is charged and the coins store is
    // asked for instead.
    if (ItemCoins::coins() < kCoinChestPrice) {
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
        return;
    }
    playSound("tf_sel_room");
    {
        // The coins and the chest change hands in one saved step; the chest that flies is a picture.
        engine::UserDefault::Batch batch;
        ItemCoins::addCoins(-kCoinChestPrice);
        NodeMergeChest::addChests(1, 0);
    }
    // The purchase is already done here, so a missing holder costs only the animation; the count
    // is refreshed at once.
    if (_flyHolder == nullptr) {
        refresh();
        return;
    }
    engine::Node* chest = engine::CSLoader::createNode(stringTableEntry(kChestLayoutEntry));
    chest->setScale(kFlyStartScale);
    _flyHolder->addChild(chest);
    engine::Vec2 landing = engine::Vec2::ZERO;
    if (_chestCount != nullptr) {
        // The chest is a child of the holder, so the point on the count label goes through world
        // coordinates into the holder's space. Without a label it lands on the holder's origin.
        landing = _flyHolder->convertToNodeSpace(_chestCount->convertToWorldSpace(kChestLandingPoint));
    }
    // The jump and the two scalings run side by side; refresh and the removal wait until both are
    // finished.
    chest->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, landing, kJumpHeight, 1),
                              engine::Sequence::create(engine::ScaleTo::create(kShrinkSeconds, kShrinkScale),
                                                       engine::ScaleTo::create(kVanishSeconds, kVanishScale), nullptr),
                              nullptr),
        engine::CallFunc::create([this] { refresh(); }), engine::RemoveSelf::create(), nullptr));
}

void LayerMergeStore::showChestTip(engine::Node* tipButton, int tag)
{
    engine::Node* parent = tipButton->getParent();
    if (parent == nullptr) {
        return;
    }
    const std::string name = stringTableEntry(kTipBubbleEntry);
    // The bubble sits beside the button under a fixed name, so a second tap finds it again and
    // only the text is set anew.
    auto* bubble = dynamic_cast<MergeTipBubble*>(parent->getChildByName(name));
    if (bubble == nullptr) {
        bubble = MergeTipBubble::create();
        bubble->setPosition(kTipBubblePosition);
        parent->addChild(bubble, 1, name);
    }
    // Tags 4 to 6 select texts 417 to 419.
    bubble->showText(getStringById(kFirstTipText + tag));
}
