/*
 * Shows the first queued drop in a middle slot, then sends its icon flying to a target. Both
 * steps, display and finish, are callbacks handed to RewardShow::run in init, so addReward has to
 * be called before they run.
 */
#include "level_flow/LayerChestReward.h"

#include "common/PlatformBridge.h"
#include "level_flow/RewardShow.h"
#include "level_flow/RewardSlots.h"

namespace {

constexpr int kLayoutEntry = 1015;
constexpr RewardShow::Look kLook{396, 398, 1};
// The one reward stands in the middle slot.
constexpr int kSlot = 2;
constexpr float kTallLift = 160.0f;

} // namespace

bool LayerChestReward::init()
{
    if (!initWithLayout(kLayoutEntry, true, RewardShow::kOpeningEndFrame)) {
        return false;
    }
    RewardShow::run(this, timeline(), kLook, [this] { display(); }, [this] { finish(); });
    return true;
}

void LayerChestReward::addReward(GameItem kind, int count)
{
    if (_rewards.size() < kMaxDrops) {
        _rewards.push_back({kind, count});
    }
}

engine::Vec2 LayerChestReward::defaultTarget(GameItem kind)
{
    // Only the two targets near the top move on a tall screen: the default one goes from 1230 to
    // 1390, while the dice target stays at 170.
    const float lift = isTallScreen() ? kTallLift : 0.0f;
    if (kind == kItemDreamDice) {
        return {600.0f, 170.0f};
    }
    if (kind == kItemDreamStars) {
        return {552.0f, 1212.59f + lift};
    }
    return {50.0f, 1230.0f + lift};
}

void LayerChestReward::display()
{
    if (!_rewards.empty()) {
        showRewardInSlot(layoutNode(), kSlot, _rewards.front().kind, _rewards.front().count);
    }
}

void LayerChestReward::finish()
{
    // The flag lets the flight start once; with no drop queued nothing flies.
    if (_finished || _rewards.empty()) {
        return;
    }
    _finished = true;
    if (flyTarget == engine::Vec2(-1.0f, -1.0f)) {
        flyTarget = defaultTarget(_rewards.front().kind);
    }
    // Paid by the opener already: the flight is only the look of it.
    flyRewardFromSlot(this, kSlot, _rewards.front().kind, _rewards.front().count, flyTarget);
}
