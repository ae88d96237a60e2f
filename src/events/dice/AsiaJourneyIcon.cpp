/*
 * Keeps the event's icon on the home scene up to date and opens the event screen from it. Binding
 * stores the icon's nodes, picks its animation, refreshes at once and schedules a refresh every
 * second. A tap adds the event screen beside this node, under the same parent.
 */
#include "events/dice/AsiaJourneyIcon.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "stores/EventClock.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 1422;
constexpr int kButtonEntry = 50;
constexpr int kTimerGroupEntry = 25;
constexpr int kBadgeEntry = 346;
constexpr int kDecoEntry = 88;
constexpr int kIdleEnd = 180;
constexpr const char* kTickKey = "asia_icon_tick";

// A full set of stars counts even with no dice in hand.
bool hasDiceToShow()
{
    return LayerAsiaJourney::stars() >= LayerAsiaJourney::kStarsPerSet || LayerAsiaJourney::dice() >= 1;
}

} // namespace

void AsiaJourneyIcon::bindRootNode(engine::Node* iconNode, engine::Node* homeScene)
{
    _iconNode = iconNode;
    if (iconNode == nullptr) {
        return;
    }
    iconNode->setVisible(LayerAsiaJourney::secondsLeft() > 0);
    _timeline = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
    iconNode->runAction(_timeline.get());
    // The animation is chosen once, at binding: looping if there is something to throw, otherwise
    // resting on frame 0. Later refreshes change the badge but not the animation.
    if (hasDiceToShow()) {
        _timeline->gotoFrameAndPlay(0, kIdleEnd, true);
    } else {
        _timeline->gotoFrameAndPlay(0, 0, false);
    }
    if (homeScene != nullptr) {
        homeScene->addChild(this, 0, "AsiaJourneyIcon");
    }
    engine::Node* button = childByEntry(iconNode, kButtonEntry);
    bindButtonTouch(button, this);
    _countdown = textLabelOf(childByEntry(button, kTimerGroupEntry));
    _badge = childByEntry(button, kBadgeEntry);
    _badgeLabel = textLabelOf(_badge);
    (void)childByEntry(button, kDecoEntry);
    refresh();
    schedule([this](float delta) { onTimerTick(delta); }, 1.0f, kTickKey);
}

// A negative time hides the icon and leaves the countdown text as it was. The badge and its number
// are updated in either case.
void AsiaJourneyIcon::refresh()
{
    const int left = LayerAsiaJourney::secondsLeft();
    if (left < 0) {
        setVisibleIf(_iconNode.get(), false);
    } else {
        setVisibleIf(_iconNode.get(), true);
        setLabelText(_countdown, formatCountdown(left));
    }
    setVisibleIf(_badge, hasDiceToShow());
    setLabelText(_badgeLabel, std::to_string(LayerAsiaJourney::throwableDice()));
}

void AsiaJourneyIcon::onTimerTick(float)
{
    refresh();
}

void AsiaJourneyIcon::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Without a parent there is nowhere to put the screen, so a tap does nothing until binding has
    // been given a home scene.
    if (!buttonTouchReleased(sender, type) || getParent() == nullptr) {
        return;
    }
    const std::string name = stringTableEntry(LayerAsiaJourney::kNodeNameEntry);
    // One screen at a time: a second tap while it opens finds it.
    if (getParent()->getChildByName(name) == nullptr) {
        getParent()->addChild(LayerAsiaJourney::create(), 0, name);
    }
}
