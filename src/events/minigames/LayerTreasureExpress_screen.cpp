/*
 * Builds the treasure express screen and answers its buttons. init adds the layout, bindNodes
 * looks up and keeps the nodes, and refreshView fills them from the saved list. Releases on the
 * five buttons arrive in onButtonTouch, which picks the action by the button's tag. The nodes only
 * mirror the saved slots, so code that changes a slot has to save it and call refreshView before
 * the screen shows it. A missing node is kept as null, and the code checks for that before using
 * it directly.
 */
#include "events/minigames/LayerTreasureExpress.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerEventPopup.h"
#include "events/minigames/LayerTreasureExpressHelp.h"
#include "events/minigames/TreasureExpressRules.h"
#include "hub/LayerGuide.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kTexts = "europe_treasure_express.csv";
constexpr int kTitleRow = 0;
constexpr int kSpinRow = 3;
constexpr int kFullRow = 9;
constexpr int kFreeRow = 11;
constexpr int kTicketsRow = 12;
constexpr int kTrainFullMessageRow = 14;
constexpr int kNoTicketsMessageRow = 15;
constexpr int kHintRow = 16;

constexpr int kLayoutEntry = 2681;
constexpr int kOpenTo = 35;
constexpr int kContentEntry = 2;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kSceneEntry = 2685;
constexpr int kSlotPrefixEntry = 277;
constexpr int kSlotCountEntry = 2708;
constexpr int kMarkerTimelineEntry = 2698;
constexpr int kRailEntry = 6;
constexpr int kTrainEntry = 2687;
constexpr int kTrainTimelineEntry = 2688;
constexpr int kHoldersEntry = 2689;
constexpr int kHolderPrefixEntry = 2690;
constexpr int kHolderIconEntry = 2691;
constexpr int kHolderCountEntry = 77;
constexpr int kTicketBoxEntry = 2716;
constexpr int kTicketCountEntry = 2719;
constexpr int kNoticeEntry = 2702;
constexpr int kMessageEntry = 2703;
constexpr int kHintEntry = 2042;
// The position in this array is the button's tag: close, spin, buy, continue, help. Reordering it
// would swap what the buttons do.
constexpr int kButtonEntries[5] = {4, 923, 893, 1735, 2710};
constexpr int kFreeLabelEntry = 2712;
constexpr int kFreeCountEntry = 2713;
constexpr int kCoinPriceEntry = 2714;
// Nodes the layout names itself.
constexpr const char* kMarkerName = "Marker";
constexpr const char* kTicketLabelName = "TicketLabel";

constexpr int kCloseFrom = 73;
constexpr int kCloseTo = 100;
constexpr float kCloseRemoval = 0.45f;
constexpr float kGuideDelay = 1.0f / 3.0f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kNoticeSeconds = 0.33f;
constexpr float kNoticeShown = 1.5f;
constexpr float kIconScale = 0.6f;
constexpr int kLabelGroupingFrom = 101;

// Coin rewards are written as a plain amount; other items get an x in front, as a number of
// pieces.
std::string amountLabel(int slot, int amount)
{
    if (treasure_express::isCoinSlot(slot)) {
        return TextTable::formatThousands(amount);
    }
    return "x" + TextTable::formatThousands(amount);
}

} // namespace

bool LayerTreasureExpress::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    _layout = addScreenLayout(this, kLayoutEntry, kTallScreenPopupLift, kOpenTo, _timeline);
    // The nodes must be bound before refreshView, which writes to the members that bindNodes
    // fills.
    bindNodes();
    refreshView();
    // The first visit's guide points at the spin button once the screen has opened.
    callLater(this, engine::CallFunc::create([this] {
                  if (LayerGuide::instance != nullptr) {
                      // The button is looked up when the delay ends, and only if a guide exists by
                      // then.
                      LayerGuide::instance->tryRelaxTreasureExpressSpinAuditorium(button(kSpinTag));
                  }
              }),
              kGuideDelay);
    return true;
}

void LayerTreasureExpress::bindNodes()
{
    engine::Node* content = childByEntry(_layout, kContentEntry);
    showEventTitle(childByEntry(content, kTitlePictureEntry), childByEntry<engine::ui::Text*>(content, kTitleLabelEntry),
                   TextTable::getString(kTexts, kTitleRow));
    engine::Node* scene = childByEntry(content, kSceneEntry);
    const std::string slotPrefix = stringTableEntry(kSlotPrefixEntry);
    for (int i = 0; i < treasure_express::kTrackSlots; ++i) {
        // The track nodes are named by a shared prefix and a number from 0 to 11, which is also
        // their index in _slots.
        _slots[i] = scene != nullptr ? scene->getChildByName(slotPrefix + std::to_string(i)) : nullptr;
    }
    _marker = scene != nullptr ? scene->getChildByName(kMarkerName) : nullptr;
    _markerTimeline = playLayoutTimeline(_marker, kMarkerTimelineEntry, 0, 0, false);
    _train = childByEntries(scene, {kRailEntry, kTrainEntry});
    _trainTimeline = playLayoutTimeline(_train, kTrainTimelineEntry, 0, 0, false);
    engine::Node* holders = childByEntry(_train, kHoldersEntry);
    const std::string holderPrefix = stringTableEntry(kHolderPrefixEntry);
    for (int i = 0; i < treasure_express::kTrainHolders; ++i) {
        _holders[i] = holders != nullptr ? holders->getChildByName(holderPrefix + std::to_string(i)) : nullptr;
    }
    _ticketLabel = content != nullptr ? content->getChildByName<engine::ui::Text*>(kTicketLabelName) : nullptr;
    _ticketCount = dynamic_cast<engine::ui::Text*>(childByEntries(content, {kTicketBoxEntry, kTicketCountEntry}));
    _notice = childByEntry(content, kNoticeEntry);
    _message = childByEntry(content, kMessageEntry);
    // The message stays hidden until showMessage gives it a text, while the notice has one fixed
    // text for a full train.
    setVisibleIf(_message, false);
    setLabelTextLinesFromString(textLabelOf(_notice), TextTable::getString(kTexts, kFullRow), 3);
    auto* hint = childByEntry<engine::ui::Text*>(content, kHintEntry);
    setLabelTextLinesFromString(hint, TextTable::getString(kTexts, kHintRow), 2);
    setVisibleIf(hint, false);

    for (int tag = 0; tag < 5; ++tag) {
        _buttons[tag] = bindTouch(childByEntry(content, kButtonEntries[tag]),
                                  [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
        if (_buttons[tag] != nullptr) {
            // All five buttons share one handler, and the tag is how it tells them apart.
            _buttons[tag]->setTag(tag);
        }
    }
    setLabelText(textLabelOf(_buttons[kSpinTag]), TextTable::getString(kTexts, kSpinRow));
    // This text is written once; refreshView later only shows or hides it, depending on the free
    // emptyings left.
    setLabelText(childByEntry<engine::ui::Text*>(_buttons[kContinueTag], kFreeLabelEntry),
                 TextTable::getString(kTexts, kFreeRow));
    if (_buttons[kSpinTag] != nullptr) {
        // The spin button pulses without end, one second for each shrink and growth between 0.98
        // and 1.02.
        _buttons[kSpinTag]->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseSeconds, 0.98f), engine::ScaleTo::create(kPulseSeconds, 1.02f), nullptr)));
    }
    writeTrackLabels();
}

engine::Node* LayerTreasureExpress::trackSlot(int slot) const
{
    // Any number outside the track gives null, so callers can pass a computed slot and test the
    // result.
    return slot >= 0 && slot < treasure_express::kTrackSlots ? _slots[slot] : nullptr;
}

engine::ui::Widget* LayerTreasureExpress::button(int tag) const
{
    return tag >= 0 && tag < 5 ? _buttons[tag] : nullptr;
}

void LayerTreasureExpress::writeTrackLabels()
{
    for (int slot = 0; slot < treasure_express::kTrackSlots; ++slot) {
        // Amounts depend on the event's cycle, so these labels have to be rewritten when the cycle
        // changes. Up to 100 an amount reads x100; from 101 on it is grouped by thousands and has
        // no x.
        const int amount = rewardCount(slot);
        setLabelText(childByEntry<engine::ui::Text*>(_slots[slot], kSlotCountEntry),
                     amount < kLabelGroupingFrom ? "x" + std::to_string(amount) : TextTable::formatThousands(amount));
    }
}

void LayerTreasureExpress::setButtons(std::initializer_list<int> tags, bool enabled)
{
    for (int tag : tags) {
        if (engine::ui::Widget* widget = button(tag)) {
            widget->setEnabled(enabled);
        }
    }
}

void LayerTreasureExpress::showTickets()
{
    const int tickets = ticket();
    // The whole total is shown, not the remainder: 27 tickets read 27/10 here, while the level-won
    // panel shows 7/10 and a badge.
    setLabelText(_ticketLabel, TextTable::getString(kTexts, kTicketsRow) + std::to_string(tickets) + "/10");
    setLabelText(_ticketCount, "x" + std::to_string(tickets));
}

// Redraws everything that depends on the saved list. It can be called repeatedly, because it
// replaces icons and labels instead of adding to them, and it changes no saved value.
void LayerTreasureExpress::refreshView()
{
    showTickets();
    // Zero steps ask for the place where the marker already stands. The marker stays put if that
    // place has no node.
    if (engine::Node* at = trackSlot(treasure_express::landing(index(), 0)); at != nullptr && _marker != nullptr) {
        _marker->setPosition(at->getPosition());
    }
    const int loaded = loadedCount();
    const bool full = loaded >= treasure_express::kTrainHolders;
    // A full train swaps the choices: buying and emptying are enabled only at four loaded holders,
    // spinning only below four.
    setButtons({kBuyTag, kContinueTag}, full);
    setButtons({kSpinTag}, !full);
    const int free = freeEmptyings();
    engine::ui::Widget* continueButton = button(kContinueTag);
    // With a free emptying left, the continue button shows its free label and count; otherwise it
    // shows the coin price. Testing below 1 also covers a negative count.
    setVisibleIf(childByEntry(continueButton, kCoinPriceEntry), free < 1);
    setVisibleIf(childByEntry(continueButton, kFreeLabelEntry), free > 0);
    auto* freeCount = childByEntry<engine::ui::Text*>(continueButton, kFreeCountEntry);
    setVisibleIf(freeCount, free > 0);
    setLabelText(freeCount, std::to_string(free) + "/1");

    for (int i = 0; i < treasure_express::kTrainHolders; ++i) {
        engine::Node* iconHolder = childByEntry(_holders[i], kHolderIconEntry);
        if (iconHolder != nullptr) {
            // The old icon goes first, or each refresh would stack another one on the holder.
            iconHolder->removeAllChildren();
        }
        auto* count = childByEntry<engine::ui::Text*>(_holders[i], kHolderCountEntry);
        const int slot = loadedSlot(i);
        const GameItem item = treasure_express::rewardItem(slot);
        // Emptying the train resets only the count, so a holder can still name the track slot of
        // an earlier load. Comparing with the count keeps such leftovers hidden.
        if (i >= loaded || item == kItemNone) {
            setVisibleIf(count, false);
            continue;
        }
        if (engine::Node* icon = ItemInventory::itemIconNode(item, rewardCount(slot), 0, false)) {
            // The holder has its own count label, so the icon's text is hidden to avoid showing
            // the amount twice.
            setVisibleIf(icon->getChildByName("Text"), false);
            icon->setScale(kIconScale);
            addToHolder(iconHolder, icon);
        }
        setVisibleIf(count, true);
        setLabelText(count, amountLabel(slot, rewardCount(slot)));
    }
    writeTrackLabels();
    setLabelText(textLabelOf(button(kBuyTag)), treasure_express::priceText(eventCycle()));
    // Scale 0 keeps the notice out of sight until the train is full; then it grows in and stays.
    if (!full) {
        if (_notice != nullptr) {
            _notice->setScale(0.0f);
        }
    } else {
        showNotice(_notice, false);
    }
}

void LayerTreasureExpress::showNotice(engine::Node* notice, bool thenHide)
{
    if (notice == nullptr) {
        return;
    }
    // Earlier actions are stopped and the notice set back to hidden at scale 0, so a quick second
    // call starts the animation afresh instead of running two at once.
    notice->stopAllActions();
    notice->setVisible(false);
    notice->setScale(0.0f);
    engine::FiniteTimeAction* grow = engine::EaseBackOut::create(engine::ScaleTo::create(kNoticeSeconds, 1.0f));
    // A passing message takes 0.33 s to grow, stays for 1.5 s and shrinks for another 0.33 s
    // before it is hidden. Without thenHide nothing follows the delay, so the notice remains.
    if (thenHide) {
        notice->runAction(engine::Sequence::create(
            engine::Show::create(), grow, engine::DelayTime::create(kNoticeShown),
            engine::EaseBackOut::create(engine::ScaleTo::create(kNoticeSeconds, 0.0f)), engine::Hide::create(), nullptr));
    } else {
        notice->runAction(engine::Sequence::create(engine::Show::create(), grow, engine::DelayTime::create(kNoticeShown),
                                                   nullptr));
    }
}

void LayerTreasureExpress::showMessage(int row)
{
    // The one message node serves several texts, so its text is replaced before it appears.
    setLabelTextLinesFromString(textLabelOf(_message), TextTable::getString(kTexts, row), 3);
    showNotice(_message, true);
}

void LayerTreasureExpress::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // The load is read at the moment of release, so the choice below follows the saved state and
    // not what the buttons last showed.
    const int loaded = loadedCount();
    const bool full = loaded >= treasure_express::kTrainHolders;
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kCloseTag:
        // Disabling the button first keeps a second release from starting the closing frames and
        // the removal again.
        setButtons({kCloseTag}, false);
        playRange(_timeline.get(), kCloseFrom, kCloseTo, false);
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseRemoval), engine::RemoveSelf::create(), nullptr));
        playSound("tf_con_deduction");
        break;
    case kSpinTag:
        playSound("tf_win_pet");
        // Exactly ten tickets are enough for a spin. A full train is tested in every branch, so it
        // is the reason given even when tickets are short as well.
        if (!full && ticket() >= treasure_express::kSpinCost) {
            spin();
        } else if (!full) {
            showMessage(kNoTicketsMessageRow);
        } else {
            showMessage(kTrainFullMessageRow);
        }
        break;
    case kBuyTag:
        playSound("tf_win_pet");
        // This only sends the request. The train stays loaded until LayerTreasureExpressComplete
        // pays the rewards and empties it.
        sendPlatformMessage(treasure_express::purchaseRequest(eventCycle()));
        break;
    case kContinueTag: {
        // The batch covers the coin payment and the emptied train together, up to the end of this
        // case.
        engine::UserDefault::Batch batch;
        if (freeEmptyings() < 1) {
            // Exactly the price pays it.
            if (ItemCoins::coins() < treasure_express::kEmptyingPrice) {
                // Too few coins open the coin store and leave the case before anything has
                // changed: the train stays loaded and no coins are taken.
                engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
                break;
            }
            ItemCoins::addCoins(-treasure_express::kEmptyingPrice);
        }
        playSound("tf_act_const");
        setSlot(kLoadedSlot, 0);
        // Paid emptyings lower the counter too, from 1 to 0 and on to -1. Values below 1 all mean
        // that none is free, and the saturating sum keeps a long run from overflowing.
        setSlot(kFreeSlot, saturatingAdd(freeEmptyings(), -1));
        saveConfigs();
        // Redrawing after the save clears the holders and enables the spin button again.
        refreshView();
        break;
    }
    case kHelpTag:
        playSound("tf_win_pet");
        openBeside(this, LayerTreasureExpressHelp::create(), "LayerSaleTreasureExpressHelp");
        break;
    default:
        break;
    }
}
