/*
 * Shows how long a building's reward timer still has to run and explains the prizes in a tip.
 * Attaching wires the layout, fills the tip's three prize slots once and starts a one-second tick.
 * The tick rewrites both countdown texts, hides the layout when the time is up and sets the chest
 * moving after the guides. A released tap only replays the tip.
 */
#include "events/dice/AsiaJourneyChestCountdown.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyBuilding.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 1301;
constexpr int kNameEntry = 1284;
constexpr int kHolderEntry = 111;
constexpr int kGroupEntry = 1245;
constexpr int kLidEntry = 1246;
constexpr int kBaseEntry = 1247;
constexpr int kButtonEntry = 50;
constexpr int kCaptionEntry = 1196;
constexpr int kLabelEntry = 594;
constexpr int kTipEntry = 1309;
constexpr int kTipLabelEntry = 1310;
constexpr int kSlotPrefixEntry = 103;
constexpr int kIdleLoopEnd = 220;
constexpr int kGuidedLoopEnd = 150;
// The chest starts moving once the journey's guides are all done.
constexpr int kLastGuideStep = 5;
constexpr float kPrizeScale = 0.39f;
constexpr float kTipPopSeconds = 0.2f;
constexpr float kTipStay = 2.0f;
constexpr const char* kTickKey = "asia_chest_countdown_tick";

} // namespace

// With a null layout nothing is looked up or scheduled, and the label and tip pointers stay null.
void AsiaJourneyChestCountdown::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    if (layoutNode == nullptr) {
        return;
    }
    _timeline = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
    layoutNode->runAction(_timeline.get());
    // Up to and including guide step 5 the chest rests on frame 0; from step 6 on it loops.
    // Resting on frame 0 matters, because the tick recognises a chest that has not started by that
    // frame.
    if (LayerAsiaJourney::guideStep() <= kLastGuideStep) {
        _timeline->gotoFrameAndPlay(0, 0, false);
    } else {
        _timeline->gotoFrameAndPlay(0, kIdleLoopEnd, true);
    }
    if (parent != nullptr) {
        parent->addChild(this, 0, stringTableEntry(kNameEntry));
    }
    engine::Node* group = childByEntries(layoutNode, {kHolderEntry, kGroupEntry});
    (void)childByEntry(group, kLidEntry);
    (void)childByEntry(group, kBaseEntry);
    if (engine::ui::Widget* button = bindButtonTouch(childByEntry(layoutNode, kButtonEntry), this)) {
        button->setTag(0);
    }
    _countdown = childByEntry<engine::ui::Text*>(childByEntry(layoutNode, kCaptionEntry), kLabelEntry);
    _tip = childByEntry(layoutNode, kTipEntry);
    if (_tip != nullptr) {
        _tip->setScale(0.0f);
    }
    _tipLabel = childByEntry<engine::ui::Text*>(_tip, kTipLabelEntry);
    const int building = LayerAsiaJourneyBuilding::clampedBuilding();
    const std::string prefix = stringTableEntry(kSlotPrefixEntry);
    // The slots are named by the prefix and 0, 1 or 2. An icon is placed only if both it and its
    // slot exist, so a missing slot costs just that prize. Icons are not refreshed by the tick.
    for (int i = 0; i < 3; ++i) {
        const Item prize = LayerAsiaJourneyBuilding::prize(building, i);
        engine::Node* slot = _tip != nullptr ? _tip->getChildByName(prefix + std::to_string(i)) : nullptr;
        engine::Node* icon = ItemInventory::itemIconNode(prize.kind, prize.count, 20, true);
        if (slot != nullptr && icon != nullptr) {
            icon->setScale(kPrizeScale);
            slot->addChild(icon);
        }
    }
    onTimerTick(0.0f);
    schedule([this](float delta) { onTimerTick(delta); }, 1.0f, kTickKey);
}

void AsiaJourneyChestCountdown::onTimerTick(float)
{
    const int left = LayerAsiaJourney::buildingTimerSecondsLeft(LayerAsiaJourneyBuilding::buildingIndex);
    // Starts a chest that was attached during the guides, once they are over. The frame check
    // keeps the tick from restarting the animation every second while it is under way.
    if (LayerAsiaJourney::guideStep() > kLastGuideStep && _timeline != nullptr && _timeline->getCurrentFrame() == 0) {
        _timeline->gotoFrameAndPlay(0, kGuidedLoopEnd, true);
    }
    // A negative time is written as zero: -5 seconds left formats 0, and the layout is hidden
    // below because -5 is not above zero. One text serves both the countdown and the tip, so they
    // cannot disagree.
    const std::string text = formatCountdownShort(left > 0 ? left : 0);
    setLabelText(_countdown, text);
    setLabelText(_tipLabel, TextTable::getString("europe_asia_journey.csv", 14) + text);
    if (_layoutNode != nullptr) {
        _layoutNode->setVisible(left > 0);
    }
}

void AsiaJourneyChestCountdown::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    if (_tip == nullptr) {
        return;
    }
    // Clearing the scale and the old actions must come before the new sequence: stopping actions
    // afterwards would cancel it too. The tip grows for 0.2 seconds, stays for 2 and shrinks for
    // 0.2.
    _tip->setScale(0.0f);
    _tip->stopAllActions();
    _tip->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipPopSeconds, 1.0f),
                                             engine::DelayTime::create(kTipStay),
                                             engine::ScaleTo::create(kTipPopSeconds, 0.0f), nullptr));
}
