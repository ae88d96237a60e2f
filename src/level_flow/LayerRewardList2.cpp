#include "level_flow/LayerRewardList2.h"

#include <algorithm>

#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "stores/ItemInventory.h"

namespace {

constexpr int kLayoutEntry = 95;
constexpr int kCloseButtonEntry = 4;
constexpr int kClaimButtonEntry = 212;

} // namespace

bool LayerRewardList2::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    bindPanelButton(kClaimButtonEntry, 1);
    return true;
}

void LayerRewardList2::addDrop(GameItem kind, int amount)
{
    if (_drops.size() < kMaxDrops) {
        _drops.push_back({kind, amount});
    }
}

void LayerRewardList2::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _claimed) {
        return;
    }
    _claimed = true;
    playSound("tf_win_pet");
    const std::size_t paid = std::min(_drops.size(), kPaidDrops);
    for (std::size_t i = 0; i < paid; ++i) {
        ItemInventory::addItem(_drops[i].kind, _drops[i].count);
    }
    close();
}
