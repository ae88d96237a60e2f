#pragma once

#include <string>
#include <vector>

#include "common/CommonTestSupport.h"
#include "common/GameClock.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerWishWheel.h"
#include "level_data/LevelData.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerWonderDeals.h"
#include "stores/EventScheduler.h"

namespace stores_test {

using common_test::fixClockAt;

// The events' static copies of their end times and configurations outlive a test; a new save has
// none.
inline void resetEventStatics()
{
    for (int* endTime : {&LayerMonkeyRun::endTime, &LayerMagicPair::endTime, &LayerShellFloors::endTime,
                         &LayerMonopoly::endTime, &GameJackpot::endTime, &LayerDreamDash::endTime,
                         &LayerTreasureWheel::endTime, &LayerWishWheel::endTime, &LayerTreasureExpress::endTime,
                         &LayerMagicalSale::endTime, &LayerFlowerSale::endTime, &LayerJigsawEvent::endTime,
                         &LayerAsiaJourney::endTime, &LayerWonderDeals::endTime, &LayerTournament::endTime}) {
        *endTime = -1;
    }
    LayerAsiaJourney::configs.clear();
    LayerJigsawEvent::configs.clear();
    LayerTreasureExpress::configs.clear();
    EventScheduler::actives.clear();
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
        resetEventStatics();
        fixClockAt(2026, 6, 10, 12, 0, 0);
        LevelData::setCurrentLevel(40);
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static int now() { return gameClockSeconds(); }
    static void advance(double seconds) { engine::Clock::advance(seconds); }
};

} // namespace stores_test
