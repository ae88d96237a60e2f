// The lives refill: five lives for one refill item or 5,000 coins, paid once, the coin store when
// neither pays, and nothing bought when the lives came back while the popup stood open.

#include <string>

#include "LevelFlowTestSupport.h"
#include "engine/base/RefPtr.h"
#include "level_flow/LayerLivesRefill.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"

namespace {

using LivesRefill = level_flow_test::LevelFlowTest;

// Each row sets the owned lives, items and coins exactly, taps the refill button twice and
// compares what is left, so a double payment shows up as a wrong count.
TEST_F(LivesRefill, ARefillPaysOnceFromTheItemOrTheCoins)
{
    struct Case {
        const char* what;
        int lives;
        int items;
        int coins;
        int livesAfter;
        int itemsAfter;
        int coinsAfter;
        int storeOpened;
    };
    const Case cases[] = {
        {"one item, no coins", 0, 1, 0, 5, 0, 0, 0},
        {"exactly the price", 0, 0, 5000, 5, 0, 0, 0},
        {"items before coins", 2, 3, 9000, 5, 2, 9000, 0},
        {"too few coins", 0, 0, 4999, 0, 0, 4999, 1},
        {"lives already back", 5, 1, 9000, 5, 1, 9000, 0},
    };
    int stores = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store", [&stores](engine::Ref*) { ++stores; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerLives::setLivesCount(c.lives);
        // Adding the difference sets an exact count: going from 3 owned to 1 adds -2.
        ItemInventory::addItem(kItemLivesRefill, c.items - ItemInventory::itemCount(kItemLivesRefill));
        ItemCoins::addCoins(c.coins - ItemCoins::coins());
        stores = 0;
        // The reference keeps the popup alive after it closes itself, since its parent is still
        // asked for below.
        engine::RefPtr<LayerLivesRefill> popup(LayerLivesRefill::create());
        scene->addChild(popup.get());
        step(30);
        // No frame passes between the two taps, so the second reaches a popup that has already
        // been paid but has not yet gone.
        tapNode(popup->refillButton());
        tapNode(popup->refillButton());
        step(30);
        EXPECT_EQ(LayerLives::livesCount(), c.livesAfter);
        EXPECT_EQ(ItemInventory::itemCount(kItemLivesRefill), c.itemsAfter);
        EXPECT_EQ(ItemCoins::coins(), c.coinsAfter);
        // With 4,999 coins the popup stays open and both taps ask, which makes two requests. In
        // the paid rows neither tap may ask.
        EXPECT_EQ(stores, c.storeOpened * 2) << "each tap without the price asks for the store";
        EXPECT_EQ(popup->getParent() != nullptr, c.storeOpened > 0) << "the popup stays only for the store";
        scene->removeAllChildren();
        step(1);
    }
    // The observer holds a reference to the local counter, so it must go before this function
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

} // namespace
