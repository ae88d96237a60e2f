/*
 * Lets the player open a limited number of boxes, pays each one on opening, then reveals a collect
 * button that flies the opened icons to the counters and closes the popup. The contents are drawn
 * during init, before any touch, so a pick only reveals them. _picks carries the stage: it counts
 * the opened boxes and, after the last pick, becomes kPicksDone, which collect waits for. On
 * closing, a board that is the parent is told to refresh.
 */
#include "events/dice/LayerMonopolyPickThree.h"

#include <cstdlib>
#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerMonopoly.h"
#include "events/dice/RewardFlight.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr DicePopupFrame kFrame{2584, nullptr, 200, 0, 35, 182, 204, nullptr, 0.36666667f};
constexpr int kContentEntry = 219;
constexpr int kCaptionEntry = 215;
constexpr int kCounterEntry = 2589;
constexpr int kCollectEntry = 2580;
constexpr int kCaptionText = 311;
constexpr int kCollectText = 310;
constexpr int kBoxLayoutEntries[] = {2591, 2593, 2595, 2597};
constexpr int kBoxButtonEntry = 50;
constexpr int kIconHolderEntry = 111;
constexpr int kTagCollect = 5;

constexpr float kBoxScale = 0.9f;
constexpr float kIconScale = 1.15f;
constexpr float kBoxDelay = 0.2f;
constexpr float kBoxSoundAfter = 0.5f;
constexpr int kBoxShowEnd = 85;
constexpr int kBoxOpenStart = 200;
constexpr int kBoxOpenEnd = 240;
constexpr int kCollectShowStart = 35;
constexpr int kCollectShowEnd = 75;
const engine::Vec2 kBoxParticles(119.0f, 63.0f);

// Boxes hold one of the first eleven kinds: boosters one at a time, the timed ones for 10..15 minutes.
constexpr int kKinds = 11;
constexpr int kTimedMinutes = 10;
constexpr int kTimedSpread = 6;

constexpr float kFlightSpacing = 0.3f;
constexpr float kCloseAfter = 1.9f;
const engine::Vec2 kDiceTarget(575.0f, 150.0f);
const engine::Vec2 kItemTarget(55.0f, 1220.0f);
// The counters at the top stand 160 higher on a tall screen.
constexpr float kTallLift = 160.0f;

bool isTimed(GameItem kind)
{
    // Both ends count, so the timed kinds must stay side by side in GameItem.
    return kind >= kItemLightningTimed && kind <= kItemBoardBoostersTimed;
}

} // namespace

bool LayerMonopolyPickThree::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    _content = childByEntry(layoutNode(), kContentEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(_content, kCaptionEntry), kCaptionText);
    _counter = childByEntry<engine::ui::Text*>(_content, kCounterEntry);
    _collect = bindButton(childByEntry(_content, kCollectEntry), kTagCollect);
    if (_collect != nullptr) {
        setLabelTextById(dynamic_cast<engine::ui::Text*>(_collect->getChildByName("text")), kCollectText);
    }
    showPicks();

    for (int i = 0; i < kBoxes; ++i) {
        Box& box = _boxes[static_cast<std::size_t>(i)];
        // Each box draws on its own, so two boxes can hold the same kind. The draw comes before
        // the node check, so even a box without a node has its contents set.
        box.kind = static_cast<GameItem>(std::rand() % kKinds);
        // The second draw adds 0 to 5 to the base; a remainder of 3, for example, gives 13
        // minutes.
        box.count = isTimed(box.kind) ? kTimedMinutes + std::rand() % kTimedSpread : 1;
        box.node = _content != nullptr ? _content->getChildByName("Node_" + std::to_string(i + 1)) : nullptr;
        if (box.node == nullptr) {
            continue;
        }
        box.node->setScale(kBoxScale);
        const std::string file = stringTableEntry(kBoxLayoutEntries[i]);
        engine::Node* look = engine::CSLoader::createNode(file);
        box.node->addChild(look);
        box.timeline = engine::CSLoader::createTimeline(file);
        look->runAction(box.timeline.get());
        box.timeline->gotoFrameAndPause(0);
        // The index becomes the button's tag, which is how onButtonTouch tells pick which box was
        // pressed.
        box.button = bindButton(childByEntry(look, kBoxButtonEntry), i);
        if (engine::Node* icon = ItemInventory::itemIconNode(box.kind, box.count, 0, false)) {
            icon->setScale(kIconScale);
            // Inside the holder the icon moves with it; without a holder it hangs on the look
            // itself, so the contents can still be seen.
            if (engine::Node* holder = childByEntries(look, {kIconHolderEntry, kIconHolderEntry})) {
                holder->addChild(icon);
            } else {
                look->addChild(icon);
            }
        }
        if (engine::Node* copy = ItemInventory::itemIconNode(box.kind, box.count, 0, false)) {
            copy->setVisible(false);
            // The copy is a child of the popup, not of the box, so the box's position is converted
            // through world space first.
            copy->setPosition(convertToNodeSpace(box.node->getParent()->convertToWorldSpace(box.node->getPosition())));
            addChild(copy, 1);
            box.flightCopy = copy;
        }
        engine::ActionTimeline* timeline = box.timeline.get();
        // Boxes appear one after another: box 0 starts at 0.2 s, box 1 at 0.4 s, box 2 at 0.6 s,
        // each with its sound half a second later.
        box.node->runAction(engine::Sequence::create(
            engine::DelayTime::create(kBoxDelay + kBoxDelay * static_cast<float>(i)),
            engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(0, kBoxShowEnd, false); }),
            engine::DelayTime::create(kBoxSoundAfter), engine::CallFunc::create([] { playSound("tf_all_feature"); }),
            nullptr));
    }
    return true;
}

void LayerMonopolyPickThree::showPicks()
{
    setLabelText(_counter, "(" + std::to_string(_picks < kPicks ? _picks : kPicks) + "/3)");
}

void LayerMonopolyPickThree::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!buttonTouchReleased(sender, type) || widget == nullptr) {
        return;
    }
    // The collect tag is tested first, so a box index must not reach 5, or that box would act as
    // the collect button.
    if (widget->getTag() == kTagCollect) {
        collect();
    } else {
        pick(widget->getTag());
    }
}

void LayerMonopolyPickThree::pick(int index)
{
    // Refuses tags outside the boxes and picks past the limit; the opened check that follows makes
    // each box pay only once.
    if (index < 0 || index >= kBoxes || _picks >= kPicks) {
        return;
    }
    Box& box = _boxes[static_cast<std::size_t>(index)];
    if (box.opened) {
        return;
    }
    box.opened = true;
    // Paid as the box opens: a board closed, or a game ended, before the collect loses nothing.
    ItemInventory::addItem(box.kind, box.count);
    playSound("tf_sea_cow");
    for (const char* file : {"option/pla_ino_recursion.plist", "option/pla_gat_high.plist",
                             "option/pla_lib_modeling.plist"}) {
        addParticleEffect(box.node, file, kBoxParticles, engine::Vec2(0.5f, 0.5f), 1.0f);
    }
    playRange(box.timeline.get(), kBoxOpenStart, kBoxOpenEnd, false);
    if (box.button != nullptr) {
        box.button->setTouchEnabled(false);
    }
    ++_picks;
    showPicks();
    // The counter has been shown while _picks still held a real count. Now the marker replaces it,
    // and the part of the popup's timeline for the collect button plays.
    if (_picks == kPicks) {
        _picks = kPicksDone;
        playRange(timeline(), kCollectShowStart, kCollectShowEnd, false);
    }
}

void LayerMonopolyPickThree::collect()
{
    // A press before the last pick, or a second press, does nothing.
    if (_picks != kPicksDone || _collected) {
        return;
    }
    _collected = true;
    playSound("tf_win_pet");
    if (_collect != nullptr) {
        _collect->setTouchEnabled(false);
    }
    // The delay grows only for opened boxes: with box 1 left closed, box 2 follows box 0 after 0.3
    // s, without a gap.
    float delay = 0.0f;
    for (const Box& box : _boxes) {
        if (!box.opened) {
            continue;
        }
        const engine::Vec2 target =
            box.kind == kItemMonopolyDice
                ? kDiceTarget
                : (isTallScreen() ? kItemTarget + engine::Vec2(0.0f, kTallLift) : kItemTarget);
        // Copied into locals so that the delayed callback holds its own values instead of a
        // reference to the box.
        const GameItem kind = box.kind;
        const int count = box.count;
        engine::Node* copy = box.flightCopy;
        const engine::Vec2 from = copy != nullptr ? copy->getPosition() : engine::Vec2();
        callLater(this, engine::CallFunc::create([this, kind, count, from, target, copy] {
                      playSound("tf_sel_room");
                      if (copy != nullptr) {
                          copy->removeFromParent();
                      }
                      flyRewardIcon(kind, count, this, from, target, 1.0f);
                  }),
                  delay);
        delay += kFlightSpacing;
    }
    // Counted from the press, not from the last flight: with three boxes the last flight starts at
    // 0.6 s and has 1.3 s left.
    callLater(this, engine::CallFunc::create([this] { close(); }), kCloseAfter);
}

void LayerMonopolyPickThree::onClosed()
{
    if (auto* board = dynamic_cast<LayerMonopoly*>(getParent())) {
        board->refreshAfterPopup();
    }
}
