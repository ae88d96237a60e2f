/*
 * Decides from the saved end time whether a season runs, pauses or has to start.
 * seasonSecondsLeft() is more than a query: it may call startSeason(), which wipes the merge
 * state, and shouldShow() goes through it before it counts chests.
 */
#include "merge/LayerMergeEvent.h"

#include "common/GameClock.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeOrders.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeBoard.h"
#include "merge/NodeMergeChest.h"

namespace {

constexpr const char* kEndTimeKey = "merge_endtime";
constexpr const char* kShowTimeKey = "merge_showtime";
constexpr int kChestsToOpenOnItsOwn = 5;
constexpr int kTicketsPerChest = 15;
constexpr int kReopenAfterSeconds = 540;

void startSeason(int now)
{
    // The new end and the reset reach the saved game together: a kill in between must not leave
    // a new season on the old season's board.
    engine::UserDefault::Batch batch;
    engine::UserDefault::getInstance()->setDoubleForKey(kEndTimeKey, static_cast<double>(now) + LayerMergeEvent::kSeasonSeconds);
    MergeBoard::clearSaved();
    LayerMergeBuild::reset();
    LayerMergeOrders::reset();
    LayerMergeCollection::reset();
    LayerMergeStorage::reset();
    NodeMergeChest::reset();
}

} // namespace

int LayerMergeEvent::seasonSecondsLeft()
{
    const double end = engine::UserDefault::getInstance()->getDoubleForKey(kEndTimeKey, 0.0);
    const int now = gameClockSeconds();
    // Checked before a season can start, so low levels reset nothing.
    if (LevelData::currentLevel() < kFirstLevel) {
        return -1;
    }
    // An end of 0 means no season yet. 100000 seconds past the end is still the pause; from
    // 1296000 on a new season starts.
    if (end != 0.0 && static_cast<double>(now) - end < kPauseSeconds) {
        if (static_cast<double>(now) >= end) {
            return -1;
        }
        const double left = end - now;
        // More time left than a full season, as after the clock was set back, also leads to a new
        // season.
        if (left <= kSeasonSeconds) {
            return static_cast<int>(left);
        }
    }
    startSeason(now);
    return kSeasonSeconds;
}

bool LayerMergeEvent::shouldShow()
{
    if (seasonSecondsLeft() <= 0) {
        return false;
    }
    // 3 chests and 30 tickets make 3 + 2 = 5 and pass; with 29 tickets it is 4.
    if (NodeMergeChest::chestCount(0) + NodeMergeChest::tickets() / kTicketsPerChest < kChestsToOpenOnItsOwn) {
        return false;
    }
    const int shown = engine::UserDefault::getInstance()->getIntegerForKey(kShowTimeKey, 0);
    // A stored 0 means not opened yet; exactly 540 seconds is still too soon.
    return shown == 0 || static_cast<long long>(gameClockSeconds()) - shown > kReopenAfterSeconds;
}
