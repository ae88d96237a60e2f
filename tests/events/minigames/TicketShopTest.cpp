/*
 * Checks that a bought bundle of tickets, coins and boosters reaches the event from whose shop it
 * was requested. A press in a shop sends a message to the host and sets the shared static type;
 * the delivery comes later as a separate call with a bundle number. Since the two shops share one
 * popup class, the tests mix presses, deliveries and a restart to show that the route is kept per
 * bundle and not just in the static.
 */
#include "events/minigames/LayerMonkeyRunBuyComplete.h"

#include "MiniGamesTestSupport.h"
#include "common/SavedSettings.h"
#include "events/minigames/LayerMagicPairShop.h"
#include "events/minigames/LayerMonkeyRunShop.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

class TicketShopTest : public minigames_test::MiniGameTest {
protected:
    // Bundles count from 1. In these tests button k sends message 75 + k and is delivered as
    // bundle 25 + k, so button 1 gives 76 and then 26.
    void pressBundle(LayerEventPopup* shop, int k)
    {
        engine::Node* bundles = childByEntries(shop->layoutNode(), {2, 111});
        tapNode(named(bundles->getChildByName("Node" + std::to_string(k)), 893));
    }
};

TEST_F(TicketShopTest, EachBundleGoesToTheEventWhoseShopAskedForIt)
{
    auto* monkeyShop = LayerMonkeyRunShop::create();
    scene->addChild(monkeyShop);
    pressBundle(monkeyShop, 1);
    EXPECT_EQ(host->messages(), std::vector<int>{76});
    EXPECT_EQ(LayerMonkeyRunBuyComplete::type, LayerMonkeyRunBuyComplete::kMonkeyRun);
    EXPECT_EQ(soundCount("tf_win_pet"), 1);

    auto* pairShop = LayerMagicPairShop::create();
    scene->addChild(pairShop);
    pressBundle(pairShop, 2);
    // The host keeps the messages of both shops in order, and type now follows the second press.
    EXPECT_EQ(host->messages(), (std::vector<int>{76, 77}));
    EXPECT_EQ(LayerMonkeyRunBuyComplete::type, LayerMonkeyRunBuyComplete::kMagicPair);

    // The first bundle is delivered after the other shop was used: it still goes to the monkey run.
    const int coins = ItemCoins::coins();
    const int boosters = ItemInventory::itemCount(kItemExtraMoves);
    // At this point type says kMagicPair, so only a route remembered for bundle 26 can send its
    // tickets to the monkey run.
    LayerMonkeyRunBuyComplete* shown = LayerMonkeyRunBuyComplete::deliverBundle(26, scene);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), 10);
    EXPECT_EQ(LayerMonkeyRun::ticket(), 30 + 75);
    EXPECT_EQ(LayerMagicPair::ticket(), 30);
    EXPECT_EQ(ItemCoins::coins(), coins + 20000);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves), boosters + 3);
    EXPECT_EQ(shown->boosterCount(), 3);
    EXPECT_EQ(shown->coins(), 20000);
    EXPECT_EQ(shown->tickets(), 75);
    engine::Node* goods = childByEntries(shown->panel(), {20});
    // Each of the three goods holders must have received exactly one child.
    EXPECT_EQ(named(goods, 323)->getChildrenCount(), 1u);
    EXPECT_EQ(named(goods, 2209)->getChildrenCount(), 1u);
    EXPECT_EQ(named(goods, 2210)->getChildrenCount(), 1u);

    LayerMonkeyRunBuyComplete::deliverBundle(27, scene);
    EXPECT_EQ(LayerMagicPair::ticket(), 30 + 150);
    EXPECT_EQ(LayerMonkeyRun::ticket(), 105);
    // No bundle has the number 29, so there is no popup to return.
    EXPECT_EQ(LayerMonkeyRunBuyComplete::deliverBundle(29, scene), nullptr);
}

TEST_F(TicketShopTest, ADeliveryAfterARestartOfTheAppKeepsItsEvent)
{
    auto* monkeyShop = LayerMonkeyRunShop::create();
    scene->addChild(monkeyShop);
    pressBundle(monkeyShop, 3);
    restartSavedGame();
    minigames_test::resetMiniGameStatics();
    // A precondition of the test: the static has lost the press, so a later kMonkeyRun can only
    // come from the saved data.
    ASSERT_EQ(LayerMonkeyRunBuyComplete::type, LayerMonkeyRunBuyComplete::kMagicPair);

    // A delivery that shows the popup first and reads the event after the counts goes right too.
    LayerMonkeyRunBuyComplete* shown = LayerMonkeyRunBuyComplete::create();
    scene->addChild(shown, 10);
    shown->setCounts(6, 40000, 240);
    EXPECT_EQ(LayerMonkeyRunBuyComplete::type, LayerMonkeyRunBuyComplete::kMonkeyRun);
    EXPECT_EQ(LayerMonkeyRunBuyComplete::routeOf(28), LayerMonkeyRunBuyComplete::kMonkeyRun);
    // A bundle nobody asked for yet follows the last press.
    EXPECT_EQ(LayerMonkeyRunBuyComplete::routeOf(26), LayerMonkeyRunBuyComplete::type);
}

TEST_F(TicketShopTest, TheShopClosesWithItsOwnFrames)
{
    auto* shop = LayerMagicPairShop::create();
    scene->addChild(shop);
    tapNode(childByEntries(shop->layoutNode(), {2, 4}));
    EXPECT_EQ(soundCount("tf_con_deduction"), 1);
    // The two steps bracket the closing: still in the scene after 0.3 s, gone by 0.4 s.
    stepSeconds(0.3f);
    EXPECT_EQ(shop->getParent(), scene);
    stepSeconds(0.1f);
    EXPECT_EQ(countOfType<LayerMagicPairShop>(scene), 0);
}

} // namespace
