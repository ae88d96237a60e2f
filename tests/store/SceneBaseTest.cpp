/*
 * Runs a base scene and checks what it does in the background: answering the coin store request,
 * filling the random pool frame by frame, and polling the purchase ledger. A poll pays one pending
 * unit, lowest id first, takes it off the ledger, and shows the amount in a message that waits
 * while another is open. Some tests let frames run so that the scene polls by its own timer;
 * others call grantPurchases directly to control each poll. The starting balance is 5000 coins.
 */
#include "store/SceneBase.h"

#include "StoreTestSupport.h"
#include "common/LayerMessage.h"
#include "common/VideoAdBridge.h"
#include "engine/input/NotificationCenter.h"
#include "store/LayerCoinStore.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

class SceneBaseTest : public store_test::StoreTest {
protected:
    std::vector<std::string> messageBodies() const
    {
        std::vector<std::string> bodies;
        for (LayerMessage* message : childrenOfType<LayerMessage>()) {
            // A message without a label adds an empty string, so it still counts in the comparison
            // instead of vanishing from it.
            bodies.push_back(message->getMessageLabel() ? message->getMessageLabel()->getString() : "");
        }
        return bodies;
    }
};

TEST_F(SceneBaseTest, ABaseSceneCarriesAVideoBridgeAndOpensTheCoinStoreOnRequest)
{
    runBaseScene();
    EXPECT_EQ(childrenOfType<VideoAdBridge>().size(), 1u);
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    auto* store = dynamic_cast<LayerCoinStore*>(childNamed(SceneBase::kCoinsStoreNameEntry));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getLocalZOrder(), 1);
    // A second request opens a second store: nothing looks for the first.
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    EXPECT_EQ(childrenOfType<LayerCoinStore>().size(), 2u);
}

TEST_F(SceneBaseTest, AReplacedBaseSceneNoLongerAnswersOrPolls)
{
    runBaseScene();
    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    // The replacement takes effect as frames run, so the old scene has to be gone before the
    // request and the report below.
    step(2);
    scene = next;
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    PurchaseLedger::report(1);
    stepSeconds(2.0f);
    // Two seconds would cover a poll by the old scene. The balance must stay at 5000 and the unit
    // must stay pending for a later base scene.
    EXPECT_EQ(ItemCoins::coins(), 5000);
    EXPECT_EQ(PurchaseLedger::pendingCount(1), 1);
}

TEST_F(SceneBaseTest, TheRandomPoolTakesOneNumberAFrameForHalfOfEachFifthOfASecond)
{
    runBaseScene();
    LayerBubbleBoard::rands.clear();
    int framesThatAdded = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Measuring around every single frame catches two numbers added in one frame, which a
        // total over the 60 frames could hide.
        const std::size_t before = LayerBubbleBoard::rands.size();
        step();
        const std::size_t added = LayerBubbleBoard::rands.size() - before;
        EXPECT_LE(added, 1u) << "at most one number a frame";
        framesThatAdded += static_cast<int>(added);
    }
    // Six frames of every twelve, give or take the frame where a slice starts.
    EXPECT_GE(framesThatAdded, 29);
    EXPECT_LE(framesThatAdded, 31);

    // With the pool already full, 30 frames span more than two slices of twelve, and still none
    // may add a number.
    LayerBubbleBoard::rands.assign(SceneBase::kRandomPoolSize, 7);
    step(30);
    EXPECT_EQ(LayerBubbleBoard::rands.size(), static_cast<std::size_t>(SceneBase::kRandomPoolSize));
}

TEST_F(SceneBaseTest, TheSecondlyPollPaysACoinPackOnceAndShowsItsAmount)
{
    runBaseScene();
    PurchaseLedger::report(3);
    PurchaseLedger::report(3);
    // Two units are pending but one second holds one poll, so 100000 is paid and one unit stays in
    // the ledger for the next second.
    stepSeconds(1.0f);
    EXPECT_EQ(ItemCoins::coins(), 5000 + 100000);
    EXPECT_EQ(messageBodies(), std::vector<std::string>({"100000"}));
    EXPECT_EQ(ledger(3), 1);
    stepSeconds(1.0f);
    EXPECT_EQ(ItemCoins::coins(), 5000 + 200000);
    EXPECT_EQ(ledger(3), 0);
    stepSeconds(3.0f);
    EXPECT_EQ(ItemCoins::coins(), 5000 + 200000) << "a delivered pack is never paid again";
}

TEST_F(SceneBaseTest, TwoPendingPacksArePaidOnePerPollLowestFirst)
{
    SceneBase* base = runBaseScene();
    // Pack 5 is reported first, yet pack 2 is paid first: the order follows the id and not the
    // time of the report.
    PurchaseLedger::report(5);
    PurchaseLedger::report(2);
    base->grantPurchases();
    EXPECT_EQ(ItemCoins::coins(), 5000 + 50000);
    EXPECT_EQ(ledger(5), 1);
    base->grantPurchases();
    EXPECT_EQ(ItemCoins::coins(), 5000 + 50000 + 600000);
    // The second message waits for the first to go.
    EXPECT_EQ(messageBodies(), std::vector<std::string>({"50000"}));
    for (LayerMessage* message : childrenOfType<LayerMessage>()) {
        EXPECT_EQ(message->getLocalZOrder(), 10);
        message->removeFromParent();
    }
    // Both packs are already paid by now; just the second message was held back, and it opens in
    // the frame after the first is removed.
    step();
    EXPECT_EQ(messageBodies(), std::vector<std::string>({"600000"}));
}

TEST_F(SceneBaseTest, AnOpenCoinStoreShowsTheBalanceAfterThePackIsPaid)
{
    SceneBase* base = runBaseScene();
    base->onTriggerCoinsStore(nullptr);
    PurchaseLedger::report(6);
    base->grantPurchases();
    auto* store = childNamed(SceneBase::kCoinsStoreNameEntry);
    ASSERT_NE(store, nullptr);
    // Pack 6 pays 1500000 on top of 5000. The store was opened before the payment, so the poll has
    // to refresh the label that is already showing.
    EXPECT_EQ(labelText(childByEntries(store->getChildren().front(), {2, 3, 587})->getChildByName("Text")),
              "1,505,000");
}

TEST_F(SceneBaseTest, APurchaseReportedInTheLastRunIsDeliveredByTheFirstPollOfTheNext)
{
    PurchaseLedger::report(1);
    restartApp();
    SceneBase* base = runBaseScene();
    base->grantPurchases();
    EXPECT_EQ(ItemCoins::coins(), 20000);
    // Checks that taking the unit off the ledger was saved along with the coins: another poll
    // after the restart leaves 5000 + 15000 = 20000 unchanged.
    restartApp();
    base->grantPurchases();
    EXPECT_EQ(ItemCoins::coins(), 20000);
}

} // namespace
