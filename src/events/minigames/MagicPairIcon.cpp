/*
 * Supplies the shared event icon with the magic pair's timeline, remaining time, badge number and
 * screen, all read from LayerMagicPair's static functions.
 */
#include "events/minigames/MagicPairIcon.h"

#include <string>

#include "common/LabelText.h"
#include "events/minigames/LayerMagicPair.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kTimelineEntry = 2057;
constexpr int kIdleTo = 110;

} // namespace

void MagicPairIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    attachIcon(layoutNode, holder, {kTimelineEntry, kIdleTo, true, "MagicPairIcon"});
}

int MagicPairIcon::secondsLeft() const
{
    return LayerMagicPair::secondsLeft();
}

void MagicPairIcon::refreshBadge()
{
    const bool enough = LayerMagicPair::hasEnoughTickets();
    setVisibleIf(_badge, enough);
    // A hidden badge keeps its old text, which is rewritten when it is shown again.
    if (enough) {
        setLabelText(_badgeLabel, std::to_string(LayerMagicPair::ticketProgress().levels));
    }
}

void MagicPairIcon::openEvent()
{
    LayerMagicPair::openOn(getParent());
}
