#pragma once

// Shared by the tests of the home map: the widget fixture of the stores (a running scene, a fresh
// saved game, the shipped layouts and texts, a fixed clock) with every static of the home map and
// of the features it asks put back to a new game's.

#include <string>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "build/LayerHomeBuild.h"
#include "build/LayerVilla.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/scene/Director.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeMonkeyRunTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerDailyFeature.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "hub/LayerGuide.h"
#include "hub/LayerInbox.h"
#include "hub/LayerRateUs.h"
#include "hub/LayerSettings.h"
#include "hub/SceneHome.h"
#include "level_flow/LayerLevelStart.h"
#include "merge/NodeMergeTicketCounter.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerWonderDeals.h"
#include "stores/EventScheduler.h"
#include "stores/ItemLevelQuest.h"
#include "stores/LayoutLookup.h"
#include "stores/StarProgressBar.h"
#include "stores/StoresTestSupport.h"
#include "stores/WidgetTestSupport.h"

namespace hub_test {

inline void resetHubStatics()
{
    SceneHome::fromType = kEnterAtStartUp;
    SceneHome::layerToShow = kLayerFarmPass;
    SceneHome::showLayerTimes = 0;
    LayerInbox::mails.clear();
    LayerRateUs::hasShow = false;
    LayerSettings::type = 0;
    LayerSettings::musicId = -1;
    StarProgressBar::starsCount = 0;
    StarProgressBar::score = 0;
    ItemLevelQuest::willReward = false;
    ItemLevelQuest::tempCount = 0;
    LayerMonkeyRun::isRestart = false;
    // The map's tests run as after the day's login reward was offered (it has tests of its own).
    LayerDailyFeature::hasShow = true;
    for (bool& picked : LayerLevelStart::boosterPicked) {
        picked = false;
    }
    LayerVilla::villaOpen = false;
    LayerVilla::villaIndex = 0;
    LayerHomeBuild::configs.clear();
    for (int* count : {&NodeMagicPairTickets::count, &NodeMonkeyRunTickets::count, &NodeTreasureExpressTicket::count,
                       &NodeWishWheelTicketCounter::count, &NodeMergeTicketCounter::count}) {
        *count = 0;
    }
    stores_test::resetEventStatics();
    LayerBubbleBoard::rands.clear();
    VideoAdBridge::reset();
}

class HubTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        resetHubStatics();
    }
    void TearDown() override
    {
        WidgetTest::TearDown();
        resetHubStatics();
    }

    // A home scene run the way the game runs it, entered at once.
    SceneHome* runHome(EnterLevelFromType from = kEnterAtStartUp)
    {
        SceneHome::fromType = from;
        SceneHome* home = SceneHome::createScene();
        engine::Director::getInstance()->replaceScene(home);
        step();
        return home;
    }

    static std::string name(int entry) { return stringTableEntry(entry); }
};

} // namespace hub_test
