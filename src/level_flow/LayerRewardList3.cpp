#include "level_flow/LayerRewardList3.h"

#include "common/Sound.h"
#include "common/PopupSupport.h"
#include "level_flow/RewardSlots.h"
#include "level_flow/RewardShow.h"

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
    RewardShow::run(this, 3, [this] { display(); }, [this] { claim(); });
    return true;
}

void LayerRewardList3::addDrop(GameItem kind, int amount, const engine::Vec2& start, std::shared_ptr<PendingReward> owed)
{
    if (_drops.size() < kMaxDrops) {
        _drops.push_back({kind, amount, start, owed != nullptr ? std::move(owed) : PendingReward::create(kind, amount)});
    }
}

void LayerRewardList3::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        claim();
    }
}

void LayerRewardList3::display()
{
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        showRewardInSlot(layoutNode(), static_cast<int>(i) + 1, _drops[i].kind, _drops[i].amount);
    }
}

void LayerRewardList3::claim()
{
    if (_claimed) {
        return;
    }
    _claimed = true;
    playSound("tf_sel_room");
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        const Drop& drop = _drops[i];
        // Paid now, in one write; the flight is only the look of it.
        drop.owed->payRest();
        const engine::Vec2 to = drop.start == kDefaultTarget ? RewardShow::defaultTarget(this) : drop.start;
        flyRewardFromSlot(this, static_cast<int>(i) + 1, drop.kind, drop.amount, to);
    }
    close();
}
