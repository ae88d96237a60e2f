#pragma once

#include <string>
#include <vector>

#include "common/CommonTestSupport.h"
#include "common/GameClock.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "stores/EventScheduler.h"
#include "stores/ItemLevelChest.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemStarChest.h"
#include "stores/ItemVillaButton.h"
#include "stores/StarProgressBar.h"

namespace stores_test {

using common_test::fixClockAt;

// The events' copies of their end times and configurations, as a new save has them.
inline void resetEventStatics()
{
    EventScheduler::forgetRunState();
}

// The statics the stores keep for the current run, as a fresh run has them: every fixture of the
// stores' tests starts from here, so that no test depends on what an earlier one left set.
inline void resetStoreStatics()
{
    ItemStarChest::starNeeded = ItemStarChest::kBaseNeed;
    ItemLevelChest::levelNeeded = ItemLevelChest::kBaseNeed;
    ItemLevelQuest::tempCount = 0;
    ItemLevelQuest::willReward = false;
    ItemVillaButton::showVillaGift = false;
    StarProgressBar::score = 0;
    StarProgressBar::starsCount = 0;
    resetEventStatics();
}

// The notices the stores post, in the order they came.
class NoticeRecorder {
public:
    explicit NoticeRecorder(std::vector<std::string> names)
    {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance()->addObserver(
                this, name, [this, name](engine::Ref*) { posted.push_back(name); });
        }
    }
    ~NoticeRecorder() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    std::vector<std::string> posted;
};

// A fresh saved game on a fixed clock (noon, 10 June 2026) at level 40.
class StoresTest : public common_test::CommonTest {
protected:
    void SetUp() override
    {
        common_test::CommonTest::SetUp();
        resetStoreStatics();
        fixClockAt(2026, 6, 10, 12, 0, 0);
        LevelData::setCurrentLevel(40);
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static int now() { return gameClockSeconds(); }
    static void advance(double seconds) { engine::Clock::advance(seconds); }
};

} // namespace stores_test
