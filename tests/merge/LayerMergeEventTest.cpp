// The merge season's clock and reset, the home map's auto-open rule, the main layer and the hub
// icon.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeHelp.h"
#include "merge/NodeMergeChest.h"
#include "merge/NodeMergeEventIcon.h"
#include "stores/LayoutLookup.h"

namespace {

// Tests the season, which hangs on one saved number, merge_endtime: the time left, the pause and
// the reset are worked out from it and the game clock. LayerMergeEvent::seasonSecondsLeft() is
// more than a query, as it also starts a new season and wipes the old one when its rules call for
// it. The tests therefore set the end and the old state first, call it, and then look at the
// store. The same end decides whether the map opens the layer and what the hub icon shows.
class LayerMergeEventTest : public merge_test::MergeTest {
protected:
    static void setEnd(double end) { store()->setDoubleForKey("merge_endtime", end); }
    static double end() { return store()->getDoubleForKey("merge_endtime", 0.0); }
    // Some state of an old season, to see whether a reset wipes it.
    static void fillOldSeason()
    {
        store()->setStringForKey("merge_plate", merge_test::plateWith({{0, 0, kMergeFood, 3}}));
        store()->setStringForKey("merge_bubbles", "0*0*100");
        store()->setIntegerForKey("merge_build_index", 3);
        store()->setIntegerForKey("merge_build_all", 1);
        store()->setStringForKey("merge_build_finished2", "1*1");
        store()->setStringForKey("merge_order_datas", "14*4000*1*7*2*1");
        store()->setIntegerForKey("merge_order_end", 99);
        store()->setStringForKey("merge_item_unlock", "1*1");
        store()->setStringForKey("merge_item_claim", "1");
        store()->setStringForKey("merge_storage", "4*2*0*0*0*0");
        store()->setIntegerForKey("merge_storage_count", 7);
        store()->setIntegerForKey("merge_chest_count0", 9);
        store()->setIntegerForKey("merge_chest_count1", 4);
        store()->setIntegerForKey("merge_ticket", 12);
    }
    static bool wasReset()
    {
        // The -1 defaults make a missing key differ from a written 0, so the reset must really
        // store the zeros. A new season also starts with two chests of kind 0 and none of the
        // others. Tickets and bought storage slots are not looked at here, because a reset keeps
        // them.
        return saved("merge_plate").empty() && saved("merge_bubbles").empty() &&
               store()->getIntegerForKey("merge_build_index", -1) == 0 &&
               store()->getIntegerForKey("merge_build_all", -1) == 0 && saved("merge_build_finished2").empty() &&
               saved("merge_order_datas").empty() && store()->getIntegerForKey("merge_order_end", -1) == 0 &&
               saved("merge_item_unlock").empty() && saved("merge_item_claim").empty() && saved("merge_storage").empty() &&
               NodeMergeChest::chestCount(0) == 2 && NodeMergeChest::chestCount(1) == 0 &&
               NodeMergeChest::chestCount(2) == 0;
    }
};

TEST_F(LayerMergeEventTest, TheSeasonClockRunsSixtyDaysThenPausesFifteen)
{
    const int now = gameClockSeconds();
    struct Case {
        const char* what;
        double end;
        int left;
        bool reset;
    };
    // A season is 60 days, 5184000 s, and the pause 15 days, 1296000 s. The end itself already
    // belongs to the pause, which lasts through 1295999 s after it; one second later a new season
    // starts. An end more than 5184000 s ahead cannot come from a season begun now and is
    // replaced, while exactly 5184000 is kept. That last case returns the same number as a fresh
    // season, so wasReset() is needed to tell them apart.
    const Case cases[] = {
        {"no season yet", 0.0, LayerMergeEvent::kSeasonSeconds, true},
        {"running", now + 1000.0, 1000, false},
        {"the last second", now + 1.0, 1, false},
        {"at its end", static_cast<double>(now), -1, false},
        {"in the pause", now - 1295999.0, -1, false},
        {"the pause is over", now - 1296000.0, LayerMergeEvent::kSeasonSeconds, true},
        {"an end more than sixty days ahead", now + 5184001.0, LayerMergeEvent::kSeasonSeconds, true},
        {"exactly sixty days ahead", now + 5184000.0, LayerMergeEvent::kSeasonSeconds, false},
    };
    for (const Case& c : cases) {
        // A case that resets wipes the store, so the old state is written anew for the next one.
        fillOldSeason();
        setEnd(c.end);
        // This call does the reset, so it must come before wasReset() is asked.
        EXPECT_EQ(LayerMergeEvent::seasonSecondsLeft(), c.left) << c.what;
        EXPECT_EQ(wasReset(), c.reset) << c.what;
        if (c.reset) {
            EXPECT_EQ(end(), now + 5184000.0) << c.what;
            EXPECT_EQ(store()->getIntegerForKey("merge_storage_count", 0), 7) << "bought slots stay";
            EXPECT_EQ(NodeMergeChest::tickets(), 12) << "tickets stay";
        }
    }
}

TEST_F(LayerMergeEventTest, BelowLevelTwentyThreeNothingRunsAndNothingChanges)
{
    setLevel(22);
    fillOldSeason();
    EXPECT_EQ(LayerMergeEvent::seasonSecondsLeft(), -1);
    // The fixture starts no season, so the end is still 0. From level 23 on that would begin a new
    // one, but below it the call must not write anything.
    EXPECT_EQ(end(), 0.0);
    EXPECT_FALSE(wasReset());
    setLevel(23);
    EXPECT_EQ(LayerMergeEvent::seasonSecondsLeft(), LayerMergeEvent::kSeasonSeconds);
}

TEST_F(LayerMergeEventTest, TheMapOpensTheLayerWhenFiveChestsWaitAndNotTooOften)
{
    setEnd(gameClockSeconds() + 1000.0);
    struct Case {
        int chests;
        int tickets;
        int shownAgo; // 0: never shown
        bool shows;
    };
    // Every 15 tickets count as one more chest, rounded down: 3 + 30 / 15 = 5 opens the layer,
    // while 3 + 29 / 15 and 4 + 14 / 15 both stop at 4. After a showing, more than 540 s must
    // pass, so 541 opens and 540 does not.
    const Case cases[] = {{3, 30, 0, true}, {3, 29, 0, false}, {5, 0, 541, true}, {5, 0, 540, false}, {4, 14, 0, false}};
    for (const Case& c : cases) {
        store()->setIntegerForKey("merge_chest_count0", c.chests);
        store()->setIntegerForKey("merge_ticket", c.tickets);
        store()->setIntegerForKey("merge_showtime", c.shownAgo == 0 ? 0 : gameClockSeconds() - c.shownAgo);
        EXPECT_EQ(LayerMergeEvent::shouldShow(), c.shows) << c.chests << " " << c.tickets << " " << c.shownAgo;
    }
    setEnd(gameClockSeconds());
    store()->setIntegerForKey("merge_showtime", 0);
    EXPECT_FALSE(LayerMergeEvent::shouldShow()) << "not in the pause";
}

TEST_F(LayerMergeEventTest, TheLayerOpensWithItsWidgetsAndClosesBackToTheMap)
{
    setEnd(gameClockSeconds() + 1000.0);
    store()->setIntegerForKey("merge_guide", 1);
    int* chain = countPosts("check_show_layer");
    LayerMergeEvent* layer = LayerMergeEvent::create();
    scene->addChild(layer, 0, "SceneMerge");
    // Opening the layer stamps the time that shouldShow() measures its wait from.
    EXPECT_EQ(store()->getIntegerForKey("merge_showtime", 0), gameClockSeconds());
    EXPECT_EQ(MergeBoard::instance, layer->board());
    EXPECT_EQ(layer->board()->owner(), layer);
    EXPECT_NE(layer->infoBar(), nullptr);
    EXPECT_NE(layer->storageButton(), nullptr);
    EXPECT_NE(layer->coinCounterNode(), nullptr);
    auto* help = dynamic_cast<LayerMergeHelp*>(layer->getChildByName("LayerMergeHelp"));
    ASSERT_NE(help, nullptr) << "merge_guide 1 opens help";
    EXPECT_EQ(store()->getIntegerForKey("merge_guide", 0), 2);
    EXPECT_EQ(soundCount("tf_cha_associative"), 2) << "the layer and its help";
    tapNode(childByEntries(help->root(), {2, 4}));
    step(30);
    EXPECT_EQ(layer->getChildByName("LayerMergeHelp"), nullptr);

    tapNode(childByEntries(layer->contentNode(), {110, 4}));
    step(38);
    EXPECT_EQ(*chain, 0) << "the chain goes on 2/3 s after the close";
    step(1);
    EXPECT_EQ(*chain, 1);
    EXPECT_EQ(scene->getChildByName("SceneMerge"), nullptr);
    // The scene has already let go of the layer, but the static board pointer is looked at only
    // after one more step.
    step();
    EXPECT_EQ(MergeBoard::instance, nullptr);
}

TEST_F(LayerMergeEventTest, TheHubIconShowsDaysOrTheCountdownAndGreysOutInThePause)
{
    engine::Node* layout = engine::CSLoader::createNode("layouts/merge/event_icon.csb");
    scene->addChild(layout);
    NodeMergeEventIcon* icon = NodeMergeEventIcon::create();
    // The icon is built over a layout loaded separately, so it must be attached before refresh()
    // has a text and a button to work on.
    icon->attachToLayout(layout, scene);
    struct Case {
        double left;
        std::string text;
    };
    // Above one day the text gives days rounded up: 90000 s is a day and an hour and shows 2, and
    // so does 86401 s. From 86400 s down it is a clock, as 14400 s gives 04:00:00.
    const Case cases[] = {{90000.0, "2 " + getStringById(438)}, {86401.0, "2 " + getStringById(438)},
                          {86400.0, formatCountdown(86400)}, {14400.0, "04:00:00"}};
    for (const Case& c : cases) {
        setEnd(gameClockSeconds() + c.left);
        icon->refresh();
        EXPECT_EQ(icon->countdownText()->getString(), c.text) << c.left;
        EXPECT_TRUE(icon->button()->isEnabled());
    }
    setEnd(gameClockSeconds() - 10.0);
    // No refresh() is called this time: the icon must notice the end by itself while the steps
    // run. Ten seconds past the end is well inside the pause, so no new season starts and the
    // button goes off.
    step(60);
    EXPECT_FALSE(icon->button()->isEnabled());
    EXPECT_FALSE(icon->countdownText()->getParent()->isVisible());
    EXPECT_EQ(layout->getColor(), engine::Color3B(200, 200, 200));

    setEnd(gameClockSeconds() + 1000.0);
    // Leaving the pause has to switch the button on again, or the tap below would open nothing.
    icon->refresh();
    tapNode(icon->button());
    EXPECT_NE(dynamic_cast<LayerMergeEvent*>(scene->getChildByName("SceneMerge")), nullptr);
}

} // namespace
