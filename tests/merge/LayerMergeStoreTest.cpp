// The merge shop: its day-long discount, the coin chest, the host app's offers and the popup
// that confirms a delivered purchase.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeStore.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/MergeTipBubble.h"
#include "merge/NodeMergeChest.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

// Fixture for the shop, which is hung straight on the scene here, with no merge layer around it.
// The steps in openShop let it finish opening before anything is tapped.
class LayerMergeStoreTest : public merge_test::MergeTest {
protected:
    LayerMergeStore* openShop()
    {
        LayerMergeStore* shop = LayerMergeStore::create();
        scene->addChild(shop, 0, "LayerMergeStore");
        step(66);
        return shop;
    }
    static engine::Node* offers(LayerMergeStore* shop) { return childByEntries(shop->root(), {2, 3570}); }
    // The key must stay spelled exactly like this, as the shop saves under it; with another
    // spelling the tests would read an entry that nobody writes.
    static int discountEnd() { return store()->getIntegerForKey("merge_store_disconut", 0); }
};

TEST_F(LayerMergeStoreTest, TheDiscountRunsADayAndRestsAtLeastADay)
{
    // The clock is read once, so all ends in the table are measured from the same second.
    const int now = gameClockSeconds();
    struct Case {
        const char* what;
        int end; // 0: none yet
        int left;
        int endAfter;
    };
    // An end up to a day ahead is running. One that passed less than a day ago rests: 86399
    // seconds ago gives 0 and keeps the end, while 86400 seconds ago starts a new day. An end
    // 86401 seconds ahead cannot come from a normal start and is replaced too.
    const Case cases[] = {
        {"first opening", 0, 86400, now + 86400},
        {"running", now + 500, 500, now + 500},
        {"a day ahead exactly", now + 86400, 86400, now + 86400},
        {"ended a second ago", now - 1, 0, now - 1},
        {"ended just under a day ago", now - 86399, 0, now - 86399},
        {"ended a day ago", now - 86400, 86400, now + 86400},
        {"more than a day ahead", now + 86401, 86400, now + 86400},
    };
    for (const Case& c : cases) {
        store()->setIntegerForKey("merge_store_disconut", c.end);
        // Asking for the time left may itself start a new discount and save its end, so the saved
        // end is checked after the call.
        EXPECT_EQ(LayerMergeStore::discountSecondsLeft(), c.left) << c.what;
        EXPECT_EQ(discountEnd(), c.endAfter) << c.what;
    }
}

TEST_F(LayerMergeStoreTest, TheDiscountOfferShowsOnlyWhileItRuns)
{
    store()->setIntegerForKey("merge_store_disconut", gameClockSeconds() - 1);
    LayerMergeStore* shop = openShop();
    EXPECT_FALSE(shop->discountButton()->isVisible());
    EXPECT_TRUE(shop->discountOffNode()->isVisible());
    EXPECT_EQ(shop->countdownText()->getString(), formatCountdown(0));
    // The discount ended one second before, so a day later it is 86401 seconds past its end and
    // may start again. The open shop picks this up while it steps, without being reopened.
    advance(86400.0);
    step(60);
    EXPECT_TRUE(shop->discountButton()->isVisible());
    EXPECT_TRUE(shop->discountOnNode()->isVisible());
    EXPECT_FALSE(shop->discountOffNode()->isVisible());
    EXPECT_EQ(shop->countdownText()->getString(), formatCountdown(86400));
}

TEST_F(LayerMergeStoreTest, TheCoinChestChangesHandsAtTheTapAndSurvivesAClose)
{
    // Exactly the price of the chest, so the purchase must bring the coins down to 0.
    store()->setIntegerForKey("goldCount", 4000);
    LayerMergeStore* shop = openShop();
    EXPECT_EQ(shop->chestCountText()->getString(), "x2");
    tapNode(childByEntries(offers(shop), {3572, 893}));
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 3) << "the chest is there before it has flown";
    EXPECT_EQ(soundCount("tf_sel_room"), 1);
    tapNode(childByEntries(shop->root(), {2, 3569, 4}));
    step(30);
    EXPECT_EQ(scene->getChildByName("LayerMergeStore"), nullptr);
    // Coins and chests are read back from the store, so a purchase saved only by half would show
    // here.
    killAndRestart();
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 3);
}

TEST_F(LayerMergeStoreTest, ShortOfCoinsTheCoinStoreIsAskedForAndNothingChanges)
{
    store()->setIntegerForKey("goldCount", 3999);
    LayerMergeStore* shop = openShop();
    // The counter is set up before the tap so that it catches the one request for the coin store.
    int* coinStore = countPosts("show_coins_store");
    tapNode(childByEntries(offers(shop), {3572, 893}));
    EXPECT_EQ(*coinStore, 1);
    EXPECT_EQ(ItemCoins::coins(), 3999);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 2);
}

TEST_F(LayerMergeStoreTest, OffersOnlyAskTheHostAppAndTipsExplainTheChests)
{
    LayerMergeStore* shop = openShop();
    tapNode(childByEntries(offers(shop), {3574, 893}));
    tapNode(childByEntries(offers(shop), {3576, 893}));
    tapNode(shop->discountButton());
    // The two offers send 73 and 74 and the discount 75, in the order of the taps. Nothing is
    // credited here: chests and coins keep their starting values until a purchase is delivered.
    EXPECT_EQ(host->messages(), (std::vector<int>{73, 74, 75}));
    EXPECT_EQ(NodeMergeChest::chestCount(1), 0);
    EXPECT_EQ(NodeMergeChest::chestCount(2), 0);
    EXPECT_EQ(ItemCoins::coins(), 5000);

    for (int k = 1; k <= 3; ++k) {
        engine::Node* tipButton = childByEntries(offers(shop)->getChildByName("SkeletonHolder" + std::to_string(k)), {111, 2, 50});
        tapNode(tipButton);
        auto* bubble = dynamic_cast<MergeTipBubble*>(tipButton->getParent()->getChildByName("ChestTip"));
        ASSERT_NE(bubble, nullptr) << k;
        // The texts run from 417 for the first chest to 419 for the third.
        EXPECT_EQ(bubble->shownText(), getStringById(416 + k));
        tapNode(tipButton);
        // The two children are the tip button and its one bubble. A second tap that made a new
        // bubble would give three.
        EXPECT_EQ(tipButton->getParent()->getChildrenCount(), 2u) << "the same bubble shows again";
    }
}

TEST_F(LayerMergeStoreTest, TheCompletionShowsTheDeliveredOfferAndPaysNothing)
{
    for (int type : {1, 2}) {
        // The type is static and has to be set before the popup is created, since the panel is
        // checked without any step in between.
        LayerMergeStoreComplete::type = type;
        LayerMergeStoreComplete* popup = LayerMergeStoreComplete::create();
        scene->addChild(popup, 3, "LayerMergeStoreComplete");
        EXPECT_EQ(childByEntry(popup->panel(), 3497)->isVisible(), type == 1);
        EXPECT_EQ(childByEntry(popup->panel(), 3496)->isVisible(), type == 2);
        EXPECT_EQ(static_cast<engine::ui::Text*>(childByEntry(popup->panel(), 2247))->getString(),
                  type == 1 ? "20,000" : "50,000");
        step(21);
        tapNode(childByEntry(popup->panel(), 212));
        step(21);
        EXPECT_EQ(scene->getChildByName("LayerMergeStoreComplete"), nullptr);
    }
    // The popup has been shown and closed for both offers, and the coins are still the starting
    // 5000, so showing it twice could not pay twice.
    EXPECT_EQ(ItemCoins::coins(), 5000);
    EXPECT_EQ(NodeMergeChest::chestCount(1), 0);
}

} // namespace
