/*
 * Drives the jigsaw event's icon on a node of the home layout. bindRootNode looks up the parts,
 * binds the button and schedules a tick each second that calls refresh. Visibility, countdown and
 * badge come from LayerJigsawEvent on each refresh, so the icon keeps no event state of its own. A
 * tap adds the event screen to the icon's own parent.
 */
#include "events/dice/NodeJigsawIcon.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerJigsawEvent.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kNameEntry = 135;
constexpr int kButtonEntry = 50;
constexpr int kCountdownGroupEntry = 25;
constexpr int kBadgeEntry = 346;
constexpr const char* kTickKey = "jigsaw_icon_tick";
constexpr float kTickSeconds = 1.0f;

} // namespace

void NodeJigsawIcon::bindRootNode(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    setVisibleIf(layoutNode, LayerJigsawEvent::secondsLeft() > 0);
    // The timeline is stopped on its first frame, and a layout without one is accepted.
    if (engine::ActionTimeline* timeline = playLayoutTimeline(layoutNode, kTimelineEntry, 0, 0, false)) {
        timeline->gotoFrameAndPause(0);
    }
    if (parent != nullptr) {
        // Joining the parent is what lets onButton work, since the event screen is added to that
        // same parent.
        parent->addChild(this, 0, stringTableEntry(kNameEntry));
    }
    // The home layout is not the icon's and may outlive it: the handler holds the icon.
    bindTouch(childByEntry(layoutNode, kButtonEntry),
              holding(this, [](NodeJigsawIcon* self, engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                  self->onButton(sender, type);
              }));
    _countdownLabel = textLabelOf(childByEntry(layoutNode, kCountdownGroupEntry));
    _badge = childByEntry(layoutNode, kBadgeEntry);
    _badgeLabel = textLabelOf(_badge);
    // Shows current values straight away instead of waiting for the first tick.
    refresh();
    schedule([this](float delta) { tick(delta); }, kTickSeconds, kTickKey);
}

void NodeJigsawIcon::refresh()
{
    const int left = LayerJigsawEvent::secondsLeft();
    // Once the event is over the whole node is hidden, so the labels inside keep their last text
    // and need no update.
    if (left <= 0) {
        setVisibleIf(_layoutNode, false);
        return;
    }
    setVisibleIf(_layoutNode, true);
    setLabelText(_countdownLabel, formatCountdown(left));
    // Rolls as the screen will count them: ten tickets make two dice.
    setVisibleIf(_badge, LayerJigsawEvent::ticket() >= LayerJigsawEvent::kTicketsPerSet || LayerJigsawEvent::dice() >= 1);
    setLabelText(_badgeLabel, std::to_string(LayerJigsawEvent::readyDice()));
}

// The elapsed time is ignored because refresh asks for the time left anew; a late tick therefore
// adds no error to the countdown.
void NodeJigsawIcon::tick(float /*delta*/)
{
    refresh();
}

void NodeJigsawIcon::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || getParent() == nullptr) {
        return;
    }
    // The same name is used for the lookup and for adding the screen; if the two differed, a
    // second tap would open a second screen.
    const std::string name = stringTableEntry(LayerJigsawEvent::kNodeNameEntry);
    // One screen at a time: a second tap while it opens finds it.
    if (getParent()->getChildByName(name) == nullptr) {
        if (LayerJigsawEvent* screen = LayerJigsawEvent::create()) {
            getParent()->addChild(screen, 0, name);
        }
    }
}
