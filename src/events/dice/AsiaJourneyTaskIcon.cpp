/*
 * Drives the task button on a layout that the owning screen has already loaded. Attaching finds
 * the button's nodes, starts its timeline, subscribes to the task notification and does a first
 * refresh. Each refresh reads count, target and time left from LayerAsiaJourney and redraws
 * everything, taking the expired look first and otherwise the running or complete one. The node
 * itself draws nothing: it joins the parent so that it lives, and is destroyed, with the screen.
 */
#include "events/dice/AsiaJourneyTaskIcon.h"

#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyTask.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr int kTimelineEntry = 1391;
constexpr int kHolderEntry = 111;
constexpr int kButtonEntry = 50;
constexpr int kPanelEntry = 1093;
constexpr int kExpiryMarkerEntry = 1395;
constexpr int kPictureEntry = 1396;
constexpr int kTitleEntry = 1397;
constexpr int kFrameEntry = 1398;
constexpr int kBarEntry = 53;
constexpr int kLabelEntry = 700;
constexpr int kExpiredLabelEntry = 1401;
constexpr int kTipAEntry = 1139;
constexpr int kTipBEntry = 1403;
constexpr int kTipTextEntry = 639;
constexpr int kTipLabelEntry = 1405;
constexpr int kTitleRow = 8;
constexpr int kCompleteRow = 13;
constexpr int kExpiredRow = 22;
constexpr int kWiggleEnd = 100;
// At least this many seconds lie between two showings of the completion tips; the expired tips do
// not wait for it.
constexpr int kTipPause = 61;
constexpr float kBlinkSeconds = 0.8333333f;
constexpr std::uint8_t kBlinkOpacity = 200;
constexpr float kTipPopSeconds = 0.2f;
constexpr float kExpiredTipDelay = 0.7f;
constexpr float kExpiredTipStay = 2.0f;
constexpr float kCompleteTipStay = 5.0f;
// The tips pop mirrored on both axes.
constexpr float kTipScale = -1.0f;
const engine::Color3B kRed(255, 0, 0);

} // namespace

AsiaJourneyTaskIcon::~AsiaJourneyTaskIcon()
{
    // The observer's callback holds a bare `this`, so it has to go before the object does.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Call this once after create(). A null layout node ends it early: the icon then joins no parent,
// observes nothing and is not refreshed.
void AsiaJourneyTaskIcon::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    _parent = parent;
    if (layoutNode == nullptr) {
        return;
    }
    _timeline = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
    layoutNode->runAction(_timeline.get());
    // Playing from 0 to 0 holds the button still on its first frame until a refresh starts the
    // wiggle.
    _timeline->gotoFrameAndPlay(0, 0, false);
    if (parent != nullptr) {
        parent->addChild(this, 0, "AsiaJourneyTaskIcon");
    }
    engine::Node* button = childByEntries(layoutNode, {kHolderEntry, kButtonEntry});
    if (engine::ui::Widget* widget = bindButtonTouch(button, this)) {
        widget->setTag(0);
    }
    engine::Node* panel = childByEntry(button, kPanelEntry);
    _expiryMarker = childByEntry(button, kExpiryMarkerEntry);
    (void)childByEntry(panel, kPictureEntry);
    (void)childByEntry(panel, kFrameEntry);
    setLabelText(childByEntry<engine::ui::Text*>(panel, kTitleEntry), TextTable::getString(kTexts, kTitleRow));
    _progressBar = childByEntry<engine::ui::LoadingBar*>(panel, kBarEntry);
    _progressLabel = childByEntry<engine::ui::Text*>(panel, kLabelEntry);
    _expiredLabel = childByEntry<engine::ui::Text*>(panel, kExpiredLabelEntry);
    const int tipEntries[] = {kTipAEntry, kTipBEntry};
    for (std::size_t i = 0; i < _tips.size(); ++i) {
        _tips[i] = childByEntry(layoutNode, tipEntries[i]);
        _tipLabels[i] = childByEntry<engine::ui::Text*>(childByEntry(_tips[i], kTipTextEntry), kTipLabelEntry);
    }
    engine::NotificationCenter::getInstance()->addObserver(this, "aisa_task_changed", [this](engine::Ref*) { refresh(); });
    // Zero clears the time of the last tips, so the first refresh measures the pause from zero and
    // not from an earlier showing.
    lastTipTime = 0;
    refresh();
}

void AsiaJourneyTaskIcon::popTips(float delay, float stay)
{
    for (engine::Node* tip : _tips) {
        if (tip == nullptr) {
            continue;
        }
        tip->setScale(0.0f);
        tip->stopAllActions();
        tip->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                engine::ScaleTo::create(kTipPopSeconds, kTipScale),
                                                engine::DelayTime::create(stay),
                                                engine::ScaleTo::create(kTipPopSeconds, 0.0f), nullptr));
    }
}

// Safe to repeat at each notification, since labels, colours and frames are set anew from the
// stored task. Absent nodes are skipped one by one, so a layout without a tip or marker still
// shows the rest.
void AsiaJourneyTaskIcon::refresh()
{
    const int count = LayerAsiaJourney::taskCount();
    const int target = LayerAsiaJourney::taskTarget();
    const bool expired = LayerAsiaJourney::taskSecondsLeft() < 1;
    setLabelText(_progressLabel, std::to_string(count) + "/" + std::to_string(target));
    if (_progressBar != nullptr) {
        // Both numbers become floats before the division, as whole numbers would give 0 until the
        // task is complete. A count of 3 with a target of 12 gives 25 per cent.
        _progressBar->setPercent(static_cast<float>(count) / static_cast<float>(target) * 100.0f);
    }
    setVisibleIf(_expiredLabel, expired);
    setVisibleIf(_expiryMarker, expired);
    for (engine::Node* tip : _tips) {
        if (tip != nullptr) {
            tip->setScale(0.0f);
        }
    }
    if (expired) {
        if (_expiryMarker != nullptr) {
            _expiryMarker->setColor(kRed);
            // Without this stop each refresh of an expired task would add another endless blink to
            // the marker.
            _expiryMarker->stopAllActions();
            _expiryMarker->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeTo::create(kBlinkSeconds, 0),
                                         engine::FadeTo::create(kBlinkSeconds, kBlinkOpacity), nullptr)));
        }
        for (engine::ui::Text* label : _tipLabels) {
            setLabelText(label, TextTable::getString(kTexts, kExpiredRow));
        }
        if (_timeline != nullptr) {
            _timeline->gotoFrameAndPlay(0, kWiggleEnd, true);
        }
        popTips(kExpiredTipDelay, kExpiredTipStay);
        if (_progressLabel != nullptr) {
            _progressLabel->setColor(kRed);
        }
        // Expiry wins over completion: a task that is both full and expired ends here and does not
        // reach the completion tips.
        return;
    }
    // The clock is widened to 64 bits before the subtraction. With the last tips at second 1000, a
    // refresh at 1060 finds 60 and stays still, while one at 1061 finds 61 and pops them again.
    const std::int64_t sinceTips = static_cast<std::int64_t>(gameClockSeconds()) - lastTipTime;
    if (count < target || sinceTips < kTipPause) {
        if (_timeline != nullptr) {
            _timeline->gotoFrameAndPlay(0, 0, false);
        }
    } else {
        if (_timeline != nullptr) {
            _timeline->gotoFrameAndPlay(0, kWiggleEnd, true);
        }
        lastTipTime = gameClockSeconds();
        popTips(0.0f, kCompleteTipStay);
    }
    // The colours are set back to white here because an earlier refresh may have turned them red
    // for an expired task.
    if (_expiryMarker != nullptr) {
        _expiryMarker->setColor(engine::Color3B::WHITE);
    }
    for (engine::ui::Text* label : _tipLabels) {
        setLabelText(label, TextTable::getString(kTexts, kCompleteRow));
    }
    if (_progressLabel != nullptr) {
        _progressLabel->setColor(engine::Color3B::WHITE);
    }
}

void AsiaJourneyTaskIcon::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // The task screen becomes a sibling of the screen that holds the icon, hence the parent's
    // parent. Without one the tap makes its sound and opens nothing.
    engine::Node* target = _parent != nullptr ? _parent->getParent() : nullptr;
    if (target != nullptr) {
        target->addChild(LayerAsiaJourneyTask::create(), 0, "LayerAsiaJourneyTask");
    }
}
