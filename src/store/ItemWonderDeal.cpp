/*
 * Draws one step of the wonder deals ladder and handles the tap that takes it. attachToLayout
 * collects the parts of two faces of the row, and refresh fills both with the step's price and
 * reward icons. A tap on a priced step sends a purchase request, while a free step goes to
 * claimFree, which saves the rewards and the progress first and then flies the icons. The arrival
 * of the first icon moves the ladder on. The ladder must be set by attachToLayout before a tap has
 * any effect.
 */
#include "store/ItemWonderDeal.h"

#include <cstdio>
#include <string>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "hub/LayerQuestReward.h"
#include "store/LayerWonderDeals.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 1575;
constexpr int kFaceEntries[] = {1576, 1585};
constexpr int kGroupHolderEntry = 1577;
constexpr const char* kGroupNames[] = {"Node1", "Node2", "Node4"};
// Runs parallel to kGroupNames and bounds the slot loops, so the two tables have to change
// together.
constexpr int kGroupSizes[] = {1, 2, 4};
constexpr int kClaimEntry = 893;
constexpr int kPriceEntry = 1581;
constexpr int kClaimPriceHolderEntry = 1591;
constexpr int kOpenFrame = 150;
constexpr const char* kTextTable = "europe_treasure_wheel.csv";
constexpr int kFreeRow = 22;

// Picks the index of the slot group that fits the rewards: 1 reward gives 0 (Node1), 2 give 1
// (Node2) and 4 give 2 (Node4).
int groupOf(int rewardCount)
{
    return rewardCount >= 4 ? 2 : (rewardCount == 2 ? 1 : 0);
}

} // namespace

bool ItemWonderDeal::init()
{
    return engine::Node::init();
}

ItemWonderDeal::~ItemWonderDeal()
{
    // The button is part of the row's layout, not a child of this node, so the listener that calls
    // back into this node is dropped here.
    if (_claimButton != nullptr) {
        _claimButton->addTouchEventListener(nullptr);
    }
}

// A null row or ladder returns before anything is bound. Groups and slots that are not found are
// stored as null, and the later code checks for that.
void ItemWonderDeal::attachToLayout(engine::Node* rowNode, LayerWonderDeals* ladder)
{
    if (rowNode == nullptr || ladder == nullptr) {
        return;
    }
    _ladder = ladder;
    _rowNode = rowNode;
    _timeline = playLayoutTimeline(rowNode, kTimelineEntry, 0, 0, false);
    ladder->addChild(this, 0, kNodeName);
    for (int f = 0; f < kFaces; ++f) {
        engine::Node* holder = childByEntries(rowNode, {kFaceEntries[f], kGroupHolderEntry});
        for (int g = 0; g < kGroups; ++g) {
            engine::Node* group = holder != nullptr ? holder->getChildByName(kGroupNames[g]) : nullptr;
            _faces[f].groups[g] = group;
            for (int i = 0; i < kGroupSizes[g]; ++i) {
                _faces[f].slots[g][i] = group != nullptr ? group->getChildByName("Slot" + std::to_string(i)) : nullptr;
            }
        }
        // The faces differ: the first has its price label directly in the holder, while the second
        // has the claim button, with its price label nested inside it.
        if (f == 0) {
            _priceLabels[0] = childByEntry<engine::ui::Text*>(holder, kPriceEntry);
        } else {
            _claimButton = bindButtonTouch(childByEntry(holder, kClaimEntry), this);
            if (_claimButton != nullptr) {
                _claimButton->setTag(0);
            }
            _priceLabels[1] = childByEntry<engine::ui::Text*>(childByEntry(_claimButton, kClaimPriceHolderEntry), kPriceEntry);
        }
    }
}

void ItemWonderDeal::refresh()
{
    const int cents = LayerWonderDeals::price(_step);
    std::string priceText;
    // The price is in cents, so 499 becomes $4.99. A price of 0 marks a free step and takes its
    // wording from the text table.
    if (cents != 0) {
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(cents) / 100.0);
        priceText = text;
    } else {
        priceText = TextTable::getString(kTextTable, kFreeRow);
    }
    for (engine::ui::Text* label : _priceLabels) {
        setLabelText(label, priceText);
    }
    const int count = LayerWonderDeals::rewardCount(_step);
    const int shown = groupOf(count);
    // Both faces get the same content, so turning from one to the other needs no refill.
    for (Face& face : _faces) {
        for (int g = 0; g < kGroups; ++g) {
            setVisibleIf(face.groups[g], g == shown);
        }
        for (int i = 0; i < kGroupSizes[shown]; ++i) {
            engine::Node* slot = face.slots[shown][i];
            if (slot == nullptr) {
                continue;
            }
            // refresh can run again on the same slots, so the old icons go first or the new ones
            // would pile up on them.
            slot->removeAllChildren();
            const Item item = LayerWonderDeals::reward(_step, i);
            if (engine::Node* icon = ItemInventory::itemIconNode(item.kind, item.count, 5, false)) {
                slot->addChild(icon);
            }
        }
    }
    if (_timeline != nullptr) {
        // Start and end are the same frame, so the row jumps to its open or closed look and stays
        // there without an animation.
        const int frame = _top ? kOpenFrame : 0;
        _timeline->gotoFrameAndPlay(frame, frame, false);
    }
}

void ItemWonderDeal::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _ladder == nullptr) {
        return;
    }
    playSound("tf_win_pet");
    // A priced step pays nothing out here: the request goes to the platform and the step is noted
    // as pending.
    if (LayerWonderDeals::price(_step) != 0) {
        sendPlatformMessage(LayerWonderDeals::kRequest);
        LayerWonderDeals::setPendingStep(_step);
        return;
    }
    claimFree();
}

void ItemWonderDeal::claimFree()
{
    // A claim made while the ladder is still moving is dropped before anything is paid.
    if (_ladder->isAdvancing()) {
        return;
    }
    // The ladder starts to move only when the first icon lands, so the disabled button holds off
    // further taps during the flight.
    if (_claimButton != nullptr) {
        _claimButton->setEnabled(false);
    }
    const int count = LayerWonderDeals::rewardCount(_step);
    {
        // Paid and claimed in one saved step, before anything flies: a close or a kill during
        // the flight neither loses the step nor lets it be claimed again.
        engine::UserDefault::Batch batch;
        for (int i = 0; i < count; ++i) {
            const Item item = LayerWonderDeals::reward(_step, i);
            ItemInventory::addItem(item.kind, item.count);
        }
        LayerWonderDeals::advanceProgress();
    }
    const bool tall = isTallScreen();
    const engine::Vec2 end(70.0f, tall ? 1280.0f : 1200.0f);
    const Face& open = _faces[1];
    const int group = groupOf(count);
    // The callbacks below capture the ladder instead of this item, so they do not read the item's
    // fields when they run later.
    LayerWonderDeals* ladder = _ladder;
    for (int i = 0; i < count; ++i) {
        // Looked up by _step again, not by the progress just advanced, so the icons match what was
        // paid.
        const Item item = LayerWonderDeals::reward(_step, i);
        engine::Node* icon = ItemInventory::itemRewardNode(item.kind, item.count, 5, true);
        if (icon == nullptr) {
            // The first reward's arrival moves the ladder on; without an icon it moves at once.
            if (i == 0) {
                ladder->advanceLadder();
            }
            continue;
        }
        engine::Node* slot = open.slots[group][i];
        // Start, jump and end points are worked out in world space and converted to the row's
        // space, where the icons live. A missing slot falls back to a fixed start point.
        const engine::Vec2 start = slot != nullptr ? slot->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2(360, 640);
        _rowNode->addChild(icon, 10);
        icon->setScale(0.6f);
        icon->setPosition(_rowNode->convertToNodeSpace(start));
        const engine::Vec2 jumpEnd(LayerQuestReward::layoutRewards(count, i).x, tall ? 720.0f : 640.0f);
        engine::BezierConfig path;
        path.endPosition = _rowNode->convertToNodeSpace(end);
        path.controlPoint_1 = _rowNode->convertToNodeSpace(ItemInventory::controlPointRight(jumpEnd, end));
        path.controlPoint_2 = path.controlPoint_1;
        // The icons fly side by side, but the first alone lifts the blocking and advances the
        // ladder; otherwise four rewards would move it four times.
        const bool first = i == 0;
        // An icon takes 1.9 s in all: a 0.8 s jump while it grows from 0.6 to 0.8, a 0.5 s rest,
        // and a 0.6 s curve to the end point while it shrinks to 0.5.
        icon->runAction(engine::Sequence::create(
            engine::CallFunc::create([ladder] { ladder->showBlocking(true); }),
            engine::Spawn::create(engine::JumpTo::create(0.8f, _rowNode->convertToNodeSpace(jumpEnd), 150.0f, 1),
                                  engine::ScaleTo::create(0.8f, 0.8f), nullptr),
            engine::DelayTime::create(0.5f), engine::CallFunc::create([] { playSound("tf_sel_room"); }),
            engine::Spawn::create(engine::BezierTo::create(0.6f, path), engine::ScaleTo::create(0.6f, 0.5f), nullptr),
            engine::CallFunc::create([ladder, first] {
                if (first) {
                    ladder->showBlocking(false);
                    ladder->advanceLadder();
                }
            }),
            engine::RemoveSelf::create(), nullptr));
    }
}
