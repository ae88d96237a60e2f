/*
 * Opens the coin store in a test scene and checks what it shows, what a tap sends to the host app
 * and how it closes. The rows are reached by walking the loaded layout through string table
 * entries, so the tests depend on the layout's node names. A pack tap ends as a message recorded
 * by `host`; coins and the purchase ledger stay out of the store's hands.
 */
#include "store/LayerCoinStore.h"

#include "StoreTestSupport.h"
#include "common/PlatformBridge.h"
#include "stores/LayoutLookup.h"

namespace {

class LayerCoinStoreTest : public store_test::StoreTest {
protected:
    LayerCoinStore* openStore()
    {
        LayerCoinStore* store = LayerCoinStore::create();
        scene->addChild(store, 1, stringTableEntry(3431));
        step();
        return store;
    }
    static engine::Node* layoutOf(LayerCoinStore* store) { return store->getChildren().front(); }
    // `pack` counts from 1, as the row names do; the price and coin arrays below are therefore
    // read at pack - 1.
    static engine::Node* row(LayerCoinStore* store, int pack)
    {
        return childByEntries(layoutOf(store), {2, 3, 2371})->getChildByName("Row" + std::to_string(pack));
    }
};

TEST_F(LayerCoinStoreTest, EachPackShowsItsPriceAndCoins)
{
    LayerCoinStore* store = openStore();
    const char* prices[] = {"$1.99", "$5.99", "$9.99", "$19.99", "$49.99", "$99.99"};
    const char* coins[] = {"15,000", "50,000", "100,000", "220,000", "600,000", "1,500,000"};
    for (int pack = 1; pack <= 6; ++pack) {
        engine::Node* button = childByEntry(row(store, pack), 893);
        ASSERT_NE(button, nullptr);
        // The tag carries the pack number, which ties a button to its row.
        EXPECT_EQ(button->getTag(), pack);
        EXPECT_EQ(labelText(button->getChildByName("Text")), prices[pack - 1]);
        EXPECT_EQ(labelText(childByEntries(row(store, pack), {86, 77})), coins[pack - 1]);
        EXPECT_FALSE(childByEntry(row(store, pack), 2378)->isVisible());
    }
    EXPECT_EQ(labelText(childByEntries(layoutOf(store), {2, 3, 587})->getChildByName("Text")), "5,000");
    EXPECT_EQ(soundCount("tf_alt_document"), 1);
}

TEST_F(LayerCoinStoreTest, APackTapAsksTheHostAppAndTheStoreStaysOpen)
{
    LayerCoinStore* store = openStore();
    tapNode(childByEntry(row(store, 4), 893));
    tapNode(childByEntry(row(store, 4), 893));
    EXPECT_EQ(host->messages(), std::vector<int>({54, 54})) << "every tap is a request; the host app decides";
    EXPECT_EQ(store->getParent(), scene);
    EXPECT_EQ(ledger(4), 0) << "the store never grants anything itself";
}

TEST_F(LayerCoinStoreTest, CloseRemovesTheStoreAThirdOfASecondAfterTheRelease)
{
    LayerCoinStore* store = openStore();
    // The extra reference keeps the store alive after it leaves the scene, so getParent() can
    // still be called on it below.
    engine::RefPtr<LayerCoinStore> held(store);
    tapNode(childByEntries(layoutOf(store), {2, 3, 4}));
    EXPECT_EQ(soundCount("tf_con_deduction"), 1);
    // At 60 frames a second, 18 frames are 0.30 s and the 20 reached below are 0.33 s, which
    // brackets the delay.
    step(18);
    EXPECT_EQ(store->getParent(), scene);
    step(2);
    EXPECT_EQ(store->getParent(), nullptr);
    EXPECT_TRUE(host->messages().empty());
}

TEST_F(LayerCoinStoreTest, OnATallScreenTheStoreSitsHigherThanOtherPopups)
{
    setTallScreen(1);
    EXPECT_FLOAT_EQ(layoutOf(openStore())->getPositionY(), 160.0f);
    setTallScreen(0);
    EXPECT_FLOAT_EQ(layoutOf(openStore())->getPositionY(), 0.0f);
}

} // namespace
