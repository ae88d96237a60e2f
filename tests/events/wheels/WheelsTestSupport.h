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
#include "engine/ui/Text.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerDailyFeature.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "hub/SceneHome.h"
#include "stores/StoresTestSupport.h"
#include "stores/WidgetTestSupport.h"

namespace wheels_test {

inline void resetWheelStatics()
{
    stores_test::resetEventStatics();
    VideoAdBridge::reset();
    VideoAdBridge::isReady = false;
    LayerDailyFeature::hasShow = false;
    LayerMonthlyPass::collected.clear();
    LayerMonthlyPass::collectedVip.clear();
    LayerTournament::vectorStars.clear();
    LayerTournament::names.clear();
    NodeWishWheelTicketCounter::count = 0;
    SceneHome::layerToShow = kLayerFarmPass;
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

    // A popup of these screens opened on the running scene and past its opening.
    template <typename Popup>
    Popup* open()
    {
        Popup* popup = Popup::create();
        scene->addChild(popup, 0, popupName<Popup>());
        stepSeconds(0.4f);
        return popup;
    }
    template <typename Popup>
    static std::string popupName()
    {
        return "";
    }

    // A label found by the name of its entry anywhere under `root`.
    static engine::ui::Text* labelOf(const engine::Node* root, int entry)
    {
        return dynamic_cast<engine::ui::Text*>(root->findChildByName(stringTableEntry(entry)));
    }
    static std::string textOf(const engine::Node* root, int entry)
    {
        const engine::ui::Text* label = labelOf(root, entry);
        return label != nullptr ? label->getString() : "(missing)";
    }
    // A widget's "Text" label.
    static std::string buttonText(const engine::Node* button)
    {
        const auto* label = dynamic_cast<const engine::ui::Text*>(button != nullptr ? button->getChildByName("Text") : nullptr);
        return label != nullptr ? label->getString() : "(missing)";
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static void advance(double seconds) { engine::Clock::advance(seconds); }
};

} // namespace wheels_test
