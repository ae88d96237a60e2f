/*
 * Shows and pays the rewards handed in through addDrop(), on the schedule of RewardShow::run,
 * which calls back first display() and then claim(). Both walk the owed list, so a third drop is
 * kept but neither shown nor paid.
 */
#include "level_flow/LayerRewardList2.h"

#include "level_flow/RewardShow.h"
#include "level_flow/RewardSlots.h"

namespace {

constexpr int kLayoutEntry = 95;
constexpr RewardShow::Look kLook{100, 102, 3};

} // namespace

bool LayerRewardList2::init()
{
    if (!initWithLayout(kLayoutEntry, true, RewardShow::kOpeningEndFrame)) {
        return false;
    }
    RewardShow::run(this, timeline(), kLook, [this] { display(); }, [this] { claim(); });
    return true;
}

void LayerRewardList2::addDrop(GameItem kind, int amount, std::shared_ptr<PendingReward> owed)
{
    if (_drops.size() < kMaxDrops) {
        _drops.push_back({kind, amount});
        // Both lists grow from the front, so _owed[i] belongs to _drops[i]: three drops leave
        // _drops with 3 entries and _owed with 2. Nothing is owed after the claim, as no later
        // pass would pay it.
        if (_owed.size() < kPaidDrops && !_claimed) {
            _owed.push_back(owed != nullptr ? std::move(owed) : PendingReward::create(kind, amount));
        }
    }
}

void LayerRewardList2::display()
{
    for (std::size_t i = 0; i < _owed.size(); ++i) {
        showRewardInSlot(layoutNode(), static_cast<int>(i) + 1, _drops[i].kind, _drops[i].count);
    }
}

void LayerRewardList2::claim()
{
    if (_claimed) {
        return;
    }
    _claimed = true;
    const engine::Vec2 to = RewardShow::defaultTarget(this);
    for (std::size_t i = 0; i < _owed.size(); ++i) {
        // Paid now, in one write; the flight is only the look of it.
        _owed[i]->payRest();
        flyRewardFromSlot(this, static_cast<int>(i) + 1, _drops[i].kind, _drops[i].count, to);
    }
}
