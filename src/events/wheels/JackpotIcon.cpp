/*
 * Keeps the jackpot's home icon up to date and opens the board on a tap. attachToLayout must run
 * first: it binds the layout's nodes, exchanges tickets and starts the one-second tick that calls
 * refresh.
 */
#include "events/wheels/JackpotIcon.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Text.h"
#include "events/wheels/GameJackpot.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 785;
constexpr int kButtonEntry = 50;
constexpr int kTimerEntry = 493;
constexpr int kCountdownEntry = 354;
constexpr int kBadgeEntry = 346;
constexpr int kBadgeLabelEntry = 790;
constexpr float kFadeSeconds = 0.6f;
// Identifies the scheduled tick on this node.
constexpr const char* kTickKey = "JackpotIcon::onTimerTick";

} // namespace

bool JackpotIcon::init()
{
    return engine::Node::init();
}

void JackpotIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    // Set before anything else, so an icon without a running event is hidden from the start.
    setVisibleIf(layoutNode, GameJackpot::secondsLeft() > 0);
    _timeline = playLayoutTimeline(layoutNode, kTimelineEntry, 0, 0, false);
    if (holder != nullptr) {
        // The holder takes this node as a child under kNodeName, which lets others find it by
        // name.
        holder->addChild(this, 0, kNodeName);
    }
    engine::Node* button = childByEntry(layoutNode, kButtonEntry);
    bindTouch(button, [this](engine::Ref* sender, auto type) { onButton(sender, type); });
    _countdown = childByEntry<engine::ui::Text*>(childByEntry(button, kTimerEntry), kCountdownEntry);
    _badge = childByEntry(button, kBadgeEntry);
    _badgeLabel = childByEntry<engine::ui::Text*>(_badge, kBadgeLabelEntry);
    // Must precede refresh, so that the badge already counts a drop just gained from tickets.
    GameJackpot::exchangeTickets();
    refresh();
    schedule([this](float elapsed) { onTimerTick(elapsed); }, kRefreshInterval, kTickKey);
}

void JackpotIcon::refresh()
{
    const int drops = GameJackpot::freeDrops();
    setVisibleIf(_badge, drops > 0);
    setLabelText(_badgeLabel, std::to_string(drops));
    const int left = GameJackpot::secondsLeft();
    // The tick goes on while the icon is hidden, so it reappears by itself once time is left
    // again.
    setVisibleIf(_layoutNode.get(), left > 0);
    // Time past the end is shown as zero and not as a negative countdown.
    setLabelText(_countdown, formatCountdown(std::max(left, 0)));
}

void JackpotIcon::onTimerTick(float /*elapsed*/)
{
    // The time left is read afresh on each tick, so late ticks can't make the countdown drift.
    refresh();
}

void JackpotIcon::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_con_deduction");
    // When no scene could be made, the home map simply stays.
    if (engine::Scene* board = GameJackpot::createScene()) {
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, board));
    }
}
