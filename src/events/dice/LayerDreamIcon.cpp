/*
 * Keeps a map icon in step with the saved event state by polling it once a second. Attaching
 * stores the layout, finds the labels in it and starts the tick. Every refresh rereads the dice
 * and the time left from LayerDreamDash, and a released touch hands over to its WsdlGame.
 */
#include "events/dice/LayerDreamIcon.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerDreamDash.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 351;
constexpr int kButtonEntry = 50;
constexpr int kTimerGroupEntry = 25;
constexpr int kCountdownEntry = 354;
constexpr int kBadgeEntry = 346;
constexpr const char* kTickKey = "dream_icon_tick";

} // namespace

LayerDreamIcon::~LayerDreamIcon()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void LayerDreamIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    // The label and badge pointers set below are raw and point into this layout, so the counted
    // reference has to last as long as they are used. A null layout ends here, before any timer
    // starts.
    _layoutNode = layoutNode;
    if (layoutNode == nullptr) {
        return;
    }
    layoutNode->setVisible(LayerDreamDash::secondsLeft() > 0);
    playLayoutTimeline(layoutNode, kTimelineEntry, 0, 0, false);
    if (holder != nullptr) {
        holder->addChild(this, 0, "LayerDreamIcon");
    }
    engine::Node* button = childByEntry(layoutNode, kButtonEntry);
    bindButtonTouch(button, this);
    _countdown = dynamic_cast<engine::ui::Text*>(childByEntries(layoutNode, {kTimerGroupEntry, kCountdownEntry}));
    _badge = childByEntry(layoutNode, kBadgeEntry);
    // Fills the countdown and badge now, so they do not wait for the first tick.
    refresh();
    schedule([this](float delta) { onTimerTick(delta); }, 1.0f, kTickKey);
}

void LayerDreamIcon::refresh()
{
    const int dice = LayerDreamDash::throwableDice();
    setVisibleIf(_badge, dice > 0);
    setLabelText(textLabelOf(_badge), std::to_string(dice));
    // At zero the layout hides but the tick goes on, so a new run brings the icon back without
    // another attach.
    const int left = LayerDreamDash::secondsLeft();
    setVisibleIf(_layoutNode.get(), left > 0);
    setLabelText(_countdown, formatCountdown(std::max(left, 0)));
}

void LayerDreamIcon::onTimerTick(float)
{
    refresh();
}

void LayerDreamIcon::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        playSound("tf_win_pet");
        LayerDreamDash::WsdlGame();
    }
}
