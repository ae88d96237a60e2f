/*
 * Shows the tournament's countdown and the player's place on a home map icon. attachToLayout binds
 * the widgets, then refresh runs from three sources: once directly, every second by schedule, and
 * on a notice. Both callbacks capture this, so the destructor ends them. The polling does not stop
 * when the layout node is hidden, which lets the icon return when a tournament starts.
 */
#include "events/wheels/TournamentIcon.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerTournament.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 1060;
constexpr int kNameEntry = 141;
constexpr int kButtonEntry = 50;
constexpr int kBadgeEntry = 346;
constexpr int kTimerEntry = 25;
constexpr const char* kTickKey = "TournamentIcon::refresh";

} // namespace

bool TournamentIcon::init()
{
    return engine::Node::init();
}

TournamentIcon::~TournamentIcon()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kTickKey);
}

void TournamentIcon::attachToLayout(engine::Node* iconNode, engine::Node* holder)
{
    _layoutNode = iconNode;
    _holder = holder;
    const bool running = LayerTournament::secondsLeft() > 0;
    setVisibleIf(iconNode, running);
    if (running) {
        // Ahead of the first refresh, which reads the player's place.
        LayerTournament::loadStars(false);
    }
    playLayoutTimeline(iconNode, kTimelineEntry, 0, 0, false);
    if (holder != nullptr) {
        holder->addChild(this, 0, stringTableEntry(kNameEntry));
    }
    engine::Node* button = childByEntry(iconNode, kButtonEntry);
    bindTouch(button, [this](engine::Ref* sender, auto type) { onButton(sender, type); });
    _badge = childByEntry(button, kBadgeEntry);
    _badgeLabel = textLabelOf(_badge);
    _countdown = textLabelOf(childByEntry(button, kTimerEntry));
    // The same notice name refreshes the monthly pass's icon, so one post updates both.
    engine::NotificationCenter::getInstance()->addObserver(this, "update_monthly_icon", [this](engine::Ref*) { refresh(); });
    schedule([this](float) { refresh(); }, 1.0f, kTickKey);
    // Draws at once instead of waiting a second for the first tick.
    refresh();
}

void TournamentIcon::refresh()
{
    const int left = LayerTournament::secondsLeft();
    setVisibleIf(_layoutNode, left > 0);
    const int place = LayerTournament::playerPlace();
    // Places count from 0: place 0 reads 1, and kLastShownPlace is itself still shown.
    setVisibleIf(_badge, place <= LayerTournament::kLastShownPlace);
    setLabelText(_badgeLabel, std::to_string(place + 1));
    setLabelText(_countdown, formatCountdown(left));
}

void TournamentIcon::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    SceneHome::requestLayer(kLayerTournament);
}
