#include "level_flow/LayerGiveUpConfirm.h"

#include "stores/ItemLevelQuest.h"

namespace {

constexpr int kLayoutEntry = 2647;
constexpr int kCloseButtonEntry = 4;

} // namespace

bool LayerGiveUpConfirm::show()
{
    // The ticket counters of the merge, magic pair, wish wheel and treasure express events join
    // here when those events exist; the level quest's balance is the one counter so far.
    return ItemLevelQuest::tempCount > 0;
}

bool LayerGiveUpConfirm::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    return true;
}
