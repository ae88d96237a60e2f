/*
 * Supplies the shared event icon with the monkey run's timeline, remaining time, badge number and
 * screen, all read from LayerMonkeyRun's static functions.
 */
#include "events/minigames/MonkeyRunIcon.h"

#include <string>

#include "common/LabelText.h"
#include "common/Sound.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kTimelineEntry = 2139;
constexpr int kIdleTo = 110;

} // namespace

void MonkeyRunIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    attachIcon(layoutNode, holder, {kTimelineEntry, kIdleTo, true, "MonkeyRunIcon"});
}

int MonkeyRunIcon::secondsLeft() const
{
    return LayerMonkeyRun::secondsLeft();
}

void MonkeyRunIcon::refreshBadge()
{
    const bool enough = LayerMonkeyRun::hasEnoughTickets();
    setVisibleIf(_badge, enough);
    // The text is written only while the badge shows; a hidden one keeps its last number.
    if (enough) {
        setLabelText(_badgeLabel, std::to_string(LayerMonkeyRun::playableSteps().levels));
    }
}

void MonkeyRunIcon::openEvent()
{
    playSound("tf_win_pet");
    LayerMonkeyRun::openOn(getParent());
}
