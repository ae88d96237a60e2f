/*
 * Hooks one map icon into NodeEventIcon: it supplies the countdown label, the seconds left and the
 * marker state, and a tap adds the floors layer to the icon's parent.
 */
#include "events/minigames/LayerShellIcon.h"

#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerShellFloors.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kTimelineEntry = 491;
constexpr int kCountdownGroupEntry = 493;
constexpr int kCountdownEntry = 354;
constexpr int kFullMarkerEntry = 346;
constexpr int kScreenZOrder = 1;

} // namespace

void LayerShellIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    attachIcon(layoutNode, holder, {kTimelineEntry, 0, false, "LayerShellIcon"});
}

void LayerShellIcon::bindLabels(engine::Node* /*button*/)
{
    _countdownLabel = dynamic_cast<engine::ui::Text*>(childByEntries(layoutNode(), {kCountdownGroupEntry, kCountdownEntry}));
    _badge = childByEntry(layoutNode(), kFullMarkerEntry);
}

int LayerShellIcon::secondsLeft() const
{
    return LayerShellFloors::secondsLeft();
}

// With nothing saved under the key, the fallback is the full count itself, so the marker shows.
void LayerShellIcon::refreshBadge()
{
    // The marker counts the saved tickets as they are, up to the ten a run needs.
    setVisibleIf(_badge, getSavedInt("shell_ticket", LayerShellFloors::kFullTickets) >= LayerShellFloors::kFullTickets);
}

void LayerShellIcon::openEvent()
{
    playSound("tf_win_pet");
    // The new layer becomes a sibling of the icon, so without a parent only the sound plays.
    if (getParent() != nullptr) {
        getParent()->addChild(LayerShellFloors::create(), kScreenZOrder);
    }
}
