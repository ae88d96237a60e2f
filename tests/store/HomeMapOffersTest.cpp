// The store's screens and icons as the home map builds and opens them.

#include "StoreTestSupport.h"
#include "engine/scene/Director.h"
#include "store/LayerFreeCoins.h"
#include "store/LayerFreeCoinsReward.h"
#include "store/LayerOfferBundle64.h"
#include "store/LayerOfferBundle65.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerSaleType0.h"
#include "store/LayerSaleType1.h"
#include "stores/ItemCoins.h"

namespace {

// Each test replaces the running scene with a real home map, then drives it through the static
// entry points of SceneHome and VideoAdBridge.
class HomeMapOffersTest : public store_test::StoreTest {
protected:
    // The entry type is static, so it is set before createScene to be in place while the map is
    // built. One frame runs after the replacement, and the inherited `scene` is then pointed at
    // the map so that the fixture's helpers work on it.
    SceneHome* runHome(EnterLevelFromType from)
    {
        SceneHome::fromType = from;
        SceneHome* home = SceneHome::createScene();
        engine::Director::getInstance()->replaceScene(home);
        step();
        scene = home;
        return home;
    }
};

TEST_F(HomeMapOffersTest, TheMapOpensEachOfTheStoresScreensByItsNumber)
{
    runHome(kEnterAtStartUp);
    // One row ties a layer number to the string table entry that names its screen. The lambdas
    // capture nothing, so they convert to the plain function pointer that checks the class.
    struct Case {
        ELayers layer;
        int nameEntry;
        bool (*isRight)(engine::Node*);
    };
    const Case cases[] = {
        {kLayerPiggyBank, 173, [](engine::Node* n) { return dynamic_cast<LayerPiggyBank*>(n) != nullptr; }},
        {kLayerSaleType0, 174, [](engine::Node* n) { return dynamic_cast<LayerSaleType0*>(n) != nullptr; }},
        {kLayerSaleType1, 175, [](engine::Node* n) { return dynamic_cast<LayerSaleType1*>(n) != nullptr; }},
        {kLayerOfferBundle65, 176, [](engine::Node* n) { return dynamic_cast<LayerOfferBundle65*>(n) != nullptr; }},
        {kLayerOfferBundle64, 177, [](engine::Node* n) { return dynamic_cast<LayerOfferBundle64*>(n) != nullptr; }},
        {kLayerTreasureWheel, 179, [](engine::Node* n) { return dynamic_cast<LayerTreasureWheel*>(n) != nullptr; }},
        {kLayerMagicalSale, 180, [](engine::Node* n) { return dynamic_cast<LayerMagicalSale*>(n) != nullptr; }},
        {kLayerFlowerSale, 181, [](engine::Node* n) { return dynamic_cast<LayerFlowerSale*>(n) != nullptr; }},
        {kLayerWonderDeals, 184, [](engine::Node* n) { return dynamic_cast<LayerWonderDeals*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        // No frame is stepped between the request and the lookup: the screen has to be a child of
        // the map as soon as requestLayer returns.
        SceneHome::requestLayer(c.layer);
        engine::Node* screen = childNamed(c.nameEntry);
        ASSERT_NE(screen, nullptr) << c.layer;
        EXPECT_TRUE(c.isRight(screen)) << c.layer;
        SceneHome::requestLayer(c.layer);
        EXPECT_EQ(childrenOfType<OfferPopup>().size(), 1u) << "an open screen is not opened twice";
        // Without the removal, the next row would count two OfferPopups and fail the size check.
        screen->removeFromParent();
    }
}

TEST_F(HomeMapOffersTest, AWatchedFreeCoinsVideoPaysItsRewardsAndRollsTheNext)
{
    SceneHome* home = runHome(kEnterAtStartUp);
    auto* offer = LayerFreeCoins::create();
    home->addChild(offer, 0, stringTableEntry(LayerFreeCoins::kNameEntry));
    // Fixed rewards replace whatever create() left here, which makes the payout a known sum: 3 x
    // 1000 on top of the 5000 coins the player starts with.
    LayerFreeCoins::items = {kItemCoins, kItemCoins, kItemCoins};
    LayerFreeCoins::counts = {1000, 1000, 1000};
    VideoAdBridge::requestVideo(kVideoFreeCoins);
    VideoAdBridge::reportVideoWatched();
    stepSeconds(1.1f);
    EXPECT_NE(childNamed(LayerFreeCoinsReward::kNodeName), nullptr);
    EXPECT_EQ(ItemCoins::coins(), 5000 + 3000);
    EXPECT_EQ(LayerFreeCoins::watchesLeft(), 3);
}

} // namespace
