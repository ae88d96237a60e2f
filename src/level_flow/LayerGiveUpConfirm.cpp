#include "level_flow/LayerGiveUpConfirm.h"

#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/ItemLevelQuest.h"

namespace {

constexpr int kLayoutEntry = 2647;
constexpr int kCloseButtonEntry = 4;

} // namespace

bool LayerGiveUpConfirm::show()
{
    return ItemLevelQuest::tempCount > 0 || NodeMagicPairTickets::count > 0 || NodeMergeTicketCounter::count > 0 ||
           NodeWishWheelTicketCounter::count > 0 || NodeTreasureExpressTicket::count > 0;
}

bool LayerGiveUpConfirm::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    return true;
}
