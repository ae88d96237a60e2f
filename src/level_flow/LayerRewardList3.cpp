#include "level_flow/LayerRewardList3.h"

#include "common/Sound.h"
#include "common/PopupSupport.h"

namespace {

constexpr int kLayoutEntry = 391;
constexpr int kCloseButtonEntry = 4;
constexpr int kClaimButtonEntry = 212;

} // namespace

bool LayerRewardList3::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    // Closing claims too: a reward the popup showed is never lost by dismissing it.
    bindPanelButton(kCloseButtonEntry, 0);
    bindPanelButton(kClaimButtonEntry, 1);
    return true;
}

void LayerRewardList3::addDrop(GameItem kind, int amount, const engine::Vec2& start)
{
    if (_drops.size() < kMaxDrops) {
        _drops.push_back({kind, amount, start, PendingReward::create(kind, amount)});
    }
}

void LayerRewardList3::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _claimed) {
        return;
    }
    _claimed = true;
    playSound("tf_win_pet");
    for (const Drop& drop : _drops) {
        drop.owed->payRest();
    }
    close();
}
