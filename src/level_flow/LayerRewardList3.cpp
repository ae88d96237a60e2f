/*
 * Shows and pays the rewards queued by the two add methods, on the schedule of RewardShow::run,
 * which calls back display() and later claim(). Slots are numbered from 1, so _drops[0] fills slot
 * 1.
 */
#include "level_flow/LayerRewardList3.h"

#include "level_flow/RewardShow.h"
#include "level_flow/RewardSlots.h"

namespace {

constexpr int kLayoutEntry = 391;
constexpr RewardShow::Look kLook{396, 398, 3};

} // namespace

bool LayerRewardList3::init()
{
    if (!initWithLayout(kLayoutEntry, true, RewardShow::kOpeningEndFrame)) {
        return false;
    }
    RewardShow::run(this, timeline(), kLook, [this] { display(); }, [this] { claim(); });
    return true;
}

void LayerRewardList3::addDrop(GameItem kind, int amount, const engine::Vec2& start, std::shared_ptr<PendingReward> owed)
{
    if (_drops.size() < kMaxDrops) {
        _drops.push_back({kind, amount, start, owed != nullptr ? std::move(owed) : PendingReward::create(kind, amount)});
    }
}

void LayerRewardList3::addPaidDrop(GameItem kind, int amount, const engine::Vec2& start)
{
    if (_drops.size() < kMaxDrops) {
        // The null debt is what claim() looks for: such a drop still flies to its counter but is
        // not paid a second time.
        _drops.push_back({kind, amount, start, nullptr});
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
    // Set before the loop, so that another call cannot pay or fly the rewards again.
    _claimed = true;
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        const Drop& drop = _drops[i];
        // Paid now, in one write; the flight is only the look of it.
        if (drop.owed) {
            drop.owed->payRest();
        }
        // An exact comparison suffices because the marker is a constant passed through unchanged;
        // a real target at (-1000, -1000) would be taken for the default.
        const engine::Vec2 to = drop.start == kDefaultTarget ? RewardShow::defaultTarget(this) : drop.start;
        flyRewardFromSlot(this, static_cast<int>(i) + 1, drop.kind, drop.amount, to);
    }
}
