#pragma once

// Shared by the tests of the wheels and passes: the widget fixture of the stores (a running scene,
// a fresh saved game, the shipped layouts and texts, a fixed clock) with every static of these
// events put back to a new game's.

#include <cstdlib>
#include <string>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/wheels/GameJackpot.h"
#include "stores/StoresTestSupport.h"
#include "stores/WidgetTestSupport.h"

namespace wheels_test {

inline void resetWheelStatics()
{
    stores_test::resetEventStatics();
    VideoAdBridge::reset();
    VideoAdBridge::isReady = false;
}

class WheelsTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        resetWheelStatics();
        setLevel(40);
    }
    void TearDown() override
    {
        WidgetTest::TearDown();
        resetWheelStatics();
    }

    // The jackpot's board scene run as the home map or the popup chain runs it, entered at once.
    GameJackpot* openJackpot()
    {
        engine::Scene* board = GameJackpot::createScene();
        engine::Director::getInstance()->replaceScene(board);
        step();
        return jackpotOf(board);
    }

    static GameJackpot* jackpotOf(const engine::Node* scene)
    {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* jackpot = dynamic_cast<GameJackpot*>(child)) {
                return jackpot;
            }
        }
        return nullptr;
    }

    // A jackpot run with `left` seconds to go.
    void startJackpot(int left = 100000)
    {
        GameJackpot::endTime = gameClockSeconds() + left;
    }

    static std::string name(int entry) { return stringTableEntry(entry); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static void advance(double seconds) { engine::Clock::advance(seconds); }
};

} // namespace wheels_test
