/*
 * Runs the life of a home-map icon, leaving the event's own answers to the subclass. attachIcon()
 * binds the layout nodes and starts a repeating timer; each tick goes through refresh(), which
 * asks secondsLeft() again and updates visibility, countdown and badge.
 */
#include "events/minigames/NodeEventIcon.h"

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kButtonEntry = 50;
constexpr int kCountdownEntry = 25;
constexpr int kBadgeEntry = 346;
constexpr float kRefreshInterval = 1.0f;
constexpr const char* kTickKey = "event_icon_tick";

} // namespace

NodeEventIcon::~NodeEventIcon()
{
    // The timer's callback holds a bare pointer to this icon, so it is cancelled under the same
    // key it was scheduled with.
    unschedule(kTickKey);
}

void NodeEventIcon::attachIcon(engine::Node* layoutNode, engine::Node* holder, const Setup& setup)
{
    _layoutNode = layoutNode;
    setVisibleIf(_layoutNode, secondsLeft() > 0);
    playLayoutTimeline(_layoutNode, setup.timelineEntry, 0, setup.playTo, setup.loop);
    if (holder != nullptr) {
        holder->addChild(this, 0, setup.name);
    }
    // The placeholder is the home map's, not the icon's: its button holds the icon.
    engine::Node* button = bindLayoutButtonTouch(childByEntry(_layoutNode, kButtonEntry), this);
    // Has to come before refresh(), which writes to the labels found here.
    bindLabels(button);
    refresh();
    schedule([this](float elapsed) { onTimerTick(elapsed); }, kRefreshInterval, kTickKey);
}

void NodeEventIcon::bindLabels(engine::Node* button)
{
    _countdownLabel = textLabelOf(childByEntry(button, kCountdownEntry));
    _badge = childByEntry(button, kBadgeEntry);
    _badgeLabel = textLabelOf(_badge);
}

void NodeEventIcon::refresh()
{
    const int left = secondsLeft();
    // At 0 the placeholder is hidden but the timer goes on, so the icon returns if secondsLeft()
    // rises above 0 again.
    setVisibleIf(_layoutNode, left > 0);
    if (left > 0) {
        setLabelText(_countdownLabel, formatCountdown(left));
    }
    refreshBadge();
}

void NodeEventIcon::onTimerTick(float /*elapsed*/)
{
    refresh();
}

void NodeEventIcon::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        openEvent();
    }
}
