/*
 * Fills in the treasure express part of the shared event icon: its timeline, remaining time, badge
 * and the popup it opens. The figures are read from LayerTreasureExpress on each call, so the icon
 * keeps no copy that could go stale.
 */
#include "events/minigames/NodeTreasureExpressIcon.h"

#include <string>

#include "common/LabelText.h"
#include "common/StringTable.h"
#include "events/minigames/LayerEventPopup.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/TreasureExpressRules.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kTimelineEntry = 2757;

} // namespace

void NodeTreasureExpressIcon::attachRootNode(engine::Node* layoutNode, engine::Node* holder)
{
    attachIcon(layoutNode, holder, {kTimelineEntry, 0, false, "TreasureExpressIcon"});
}

int NodeTreasureExpressIcon::secondsLeft() const
{
    return LayerTreasureExpress::remainingTime();
}

void NodeTreasureExpressIcon::refreshBadge()
{
    // Integer division drops a started spin: 27 tickets show 2, and 9 tickets give 0, which hides
    // the badge.
    const int spins = LayerTreasureExpress::ticket() / treasure_express::kSpinCost;
    setVisibleIf(_badge, spins > 0);
    setLabelText(_badgeLabel, std::to_string(spins));
}

void NodeTreasureExpressIcon::openEvent()
{
    openBeside(this, LayerTreasureExpress::create(), stringTableEntry(LayerTreasureExpress::kNameEntry));
}
