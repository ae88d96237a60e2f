#pragma once

// Shared by the tests of the dice-board events: the widget fixture (a running scene, a fresh
// saved game, the shipped layouts and texts, a fixed clock) with every static of the events and
// of the screens they call reset, and helpers to play through their timed animations.

#include <algorithm>
#include <string>
#include <vector>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerJigsawComplete.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTestSupport.h"

namespace dice_test {

// The asia journey's saved slots, as a string of 32 numbers with some of them set.
inline std::string asiaConfig(std::initializer_list<std::pair<int, int>> slots)
{
    std::vector<int> values(LayerAsiaJourney::kSlots, 0);
    for (const auto& [slot, value] : slots) {
        values[static_cast<std::size_t>(slot)] = value;
    }
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i > 0 ? "*" : "") + std::to_string(values[i]);
    }
    return text;
}

inline void resetDiceStatics()
{
    LayerAsiaJourney::configs.clear();
    LayerAsiaJourney::endTime = -1;
    LayerAsiaJourney::isRunning = false;
    LayerMonopoly::endTime = -1;
    LayerMonopoly::isMonopoly = false;
    LayerJigsawEvent::configs.clear();
    LayerJigsawEvent::endTime = -1;
    LayerJigsawEvent::rewardIndex = -1;
    LayerJigsawEvent::holderAngles = {230, 60, 96};
    LayerJigsawComplete::buyIndex = 0;
    LayerDreamDash::endTime = -1;
    SceneHome::layerToShow = static_cast<ELayers>(-1);
}

class DiceTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        resetDiceStatics();
    }
    void TearDown() override
    {
        WidgetTest::TearDown();
        resetDiceStatics();
    }

    // The asia journey runs for a day more, with these slots saved.
    void startAsia(std::initializer_list<std::pair<int, int>> slots)
    {
        engine::UserDefault::getInstance()->setStringForKey("asiajourney_config", asiaConfig(slots));
        engine::UserDefault::getInstance()->setDoubleForKey(LayerAsiaJourney::kEndTimeKey,
                                                            static_cast<double>(gameClockSeconds() + 86400));
        LayerAsiaJourney::configs.clear();
        LayerAsiaJourney::endTime = -1;
    }

    // Whether `node` is still a child of the test's scene; a node that went may be freed, so it
    // is only compared, never asked.
    bool inScene(const engine::Node* node) const
    {
        const auto& children = scene->getChildren();
        return std::find(children.begin(), children.end(), node) != children.end();
    }

    static int now() { return gameClockSeconds(); }
    static void advance(double seconds) { engine::Clock::advance(seconds); }

    static int slot(std::size_t index)
    {
        LayerAsiaJourney::loadConfigs();
        return LayerAsiaJourney::configs[index];
    }

    // The process ends and starts again: the store is read back from its file and every
    // in-memory copy of the events' state is gone.
    void restartProcess()
    {
        restartSavedGame();
        resetDiceStatics();
    }
};

} // namespace dice_test
