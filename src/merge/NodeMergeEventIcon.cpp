/*
 * Turns the seconds left of the season into the icon's look: tint, button state and countdown
 * text. attachToLayout starts the looping timeline, binds the button and label, draws once and
 * then schedules a tick each second that calls refresh. The state is worked out afresh from
 * LayerMergeEvent, so a season that ends or starts while the icon is up shows on the next tick.
 */
#include "merge/NodeMergeEventIcon.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeEvent.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 3508;
constexpr int kLoopLastFrame = 110;
constexpr int kButtonEntry = 50;
constexpr int kTimerGroupEntry = 25;
constexpr const char* kIconName = "ItemMergeIcon";
constexpr const char* kLayerName = "SceneMerge";
constexpr int kDaysText = 438;
constexpr int kSecondsPerDay = 86400;
const engine::Color3B kPausedTint(200, 200, 200);
constexpr const char* kTickKey = "mergeIconTick";

} // namespace

NodeMergeEventIcon::~NodeMergeEventIcon() = default;

void NodeMergeEventIcon::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    _timeline = playLayoutTimeline(layoutNode, kTimelineEntry, 0, kLoopLastFrame, true);
    if (parent != nullptr) {
        parent->addChild(this, 0, kIconName);
    }
    _button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
    _countdownText = textLabelOf(childByEntry(_button, kTimerGroupEntry));
    refresh();
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTickKey);
}

void NodeMergeEventIcon::refresh()
{
    const int left = LayerMergeEvent::seasonSecondsLeft();
    // The timer is hidden through the label's parent, which takes along whatever else sits in that
    // group.
    engine::Node* timerGroup = _countdownText != nullptr ? _countdownText->getParent() : nullptr;
    const bool running = left >= 1;
    setVisibleIf(timerGroup, running);
    if (_layoutNode != nullptr) {
        _layoutNode->setColor(running ? engine::Color3B::WHITE : kPausedTint);
    }
    if (_button != nullptr) {
        _button->setEnabled(running);
    }
    if (!running) {
        return;
    }
    // A started day counts as a whole one: 90000 s gives 1 + 1 = 2 days. Exactly 86400 s is not
    // above the limit and goes to the countdown.
    if (left > kSecondsPerDay) {
        setLabelText(_countdownText, std::to_string(left / kSecondsPerDay + 1) + " " + getStringById(kDaysText));
    } else {
        setLabelText(_countdownText, formatCountdown(left));
    }
}

void NodeMergeEventIcon::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // The layer becomes a sibling of this node; without a parent the tap plays its sound and opens
    // nothing.
    if (engine::Node* parent = getParent()) {
        parent->addChild(LayerMergeEvent::create(), 0, kLayerName);
    }
}
