/*
 * Checks the button on the level start screen that picks a booster for the coming level. Its state
 * comes from the level, the stock in ItemInventory and any running timed twin, and a tap changes
 * LayerLevelStart::boosterPicked. With no stock a tap pays coins or asks for the coin store.
 * Picking spends nothing; stock goes down in the separate useItem call.
 */
#include "stores/ItemBoosterSelect.h"

#include "engine/ui/Text.h"
#include "level_flow/LayerLevelStart.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "WidgetTestSupport.h"

namespace {

class ItemBoosterSelectTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The picks are static and would carry over from test to test; the reference is needed to
        // write to the array itself.
        for (bool& picked : LayerLevelStart::boosterPicked) {
            picked = false;
        }
    }
    ItemBoosterSelect* attach(int kind, float x = 360, float y = 640)
    {
        layout = loadLayout(505);
        layout->setPosition(x, y);
        ItemBoosterSelect* button = ItemBoosterSelect::create();
        // The kind is set before attaching, so that the layout is filled in for the right booster.
        button->setKind(kind);
        button->attachToLayout(layout, scene);
        return button;
    }
    engine::Node* child(int entry) const { return childByEntry(layout, entry); }
    std::string countText() const { return textLabelOf(child(87))->getString(); }
    void tap() { tapNode(child(50)); }

    engine::Node* layout = nullptr;
};

TEST_F(ItemBoosterSelectTest, LockedBelowItsLevelThenActive)
{
    setLevel(10);
    attach(3);
    EXPECT_EQ(child(20)->getOpacity(), 128);
    EXPECT_FALSE(static_cast<engine::ui::Widget*>(child(50))->isEnabled());
    EXPECT_FALSE(child(86)->isVisible());
    EXPECT_FALSE(child(87)->isVisible());
    tap();
    // Kind 3 uses pick 0 and kind 4 uses pick 1: the index is the kind minus 3.
    EXPECT_FALSE(LayerLevelStart::boosterPicked[0]);

    // The level is read when the button attaches, so unlocking at 11 is checked with a new one.
    layout->removeFromParent();
    setLevel(11);
    attach(3);
    EXPECT_EQ(child(20)->getOpacity(), 255);
    EXPECT_TRUE(static_cast<engine::ui::Widget*>(child(50))->isEnabled());
}

TEST_F(ItemBoosterSelectTest, ShowsOnlyTheIconOfItsKind)
{
    setLevel(30);
    attach(5);
    EXPECT_FALSE(layout->getChildByName("BoosterIcon1")->isVisible());
    EXPECT_TRUE(layout->getChildByName("BoosterIcon3")->isVisible());
    EXPECT_FALSE(layout->getChildByName("BoosterIcon4")->isVisible());
}

TEST_F(ItemBoosterSelectTest, TapsPickAndUnpickAnOwnedBooster)
{
    setLevel(30);
    attach(4);
    EXPECT_TRUE(child(87)->isVisible());
    EXPECT_EQ(countText(), "3");
    tap();
    EXPECT_TRUE(LayerLevelStart::boosterPicked[1]);
    // While picked, the marks 687 and 690 replace the count and the normal frame; the second tap
    // brings the count back.
    EXPECT_TRUE(child(687)->isVisible());
    EXPECT_TRUE(child(690)->isVisible());
    EXPECT_FALSE(child(87)->isVisible());
    EXPECT_FALSE(child(20)->isVisible());
    tap();
    EXPECT_FALSE(LayerLevelStart::boosterPicked[1]);
    EXPECT_TRUE(child(87)->isVisible());
    // A new save holds three, and picking and unpicking leave them untouched.
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraShots), 3);
}

TEST_F(ItemBoosterSelectTest, TapWithoutStockBuysOneOrOpensTheCoinStore)
{
    setLevel(30);
    ItemInventory::addItem(kItemLightning, -3);
    // Adding the difference brings the balance to exactly 400 whatever it was, 100 short of the
    // price of 500.
    ItemCoins::addCoins(400 - ItemCoins::coins());
    int* storeOpened = countPosts("show_coins_store");
    attach(3);
    EXPECT_TRUE(child(86)->isVisible());
    EXPECT_EQ(textLabelOf(child(86))->getString(), "500");
    tap();
    EXPECT_EQ(*storeOpened, 1);
    EXPECT_EQ(ItemCoins::coins(), 400);
    EXPECT_FALSE(LayerLevelStart::boosterPicked[0]);

    // Now 600 coins cover the price: the tap leaves 100, adds one booster to the stock and picks
    // it at once, without asking for the store again.
    ItemCoins::addCoins(200);
    tap();
    EXPECT_EQ(*storeOpened, 1);
    EXPECT_EQ(ItemCoins::coins(), 100);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 1);
    EXPECT_TRUE(LayerLevelStart::boosterPicked[0]);

    // Unpicking keeps the bought booster and refunds nothing.
    tap();
    EXPECT_FALSE(LayerLevelStart::boosterPicked[0]);
    EXPECT_TRUE(child(87)->isVisible());
    EXPECT_EQ(countText(), "1");
    EXPECT_EQ(ItemCoins::coins(), 100);
}

TEST_F(ItemBoosterSelectTest, PressGrowsTheFrameAndReleaseShrinksIt)
{
    setLevel(30);
    attach(3);
    // The touch is injected in world coordinates, so a point inside the button is converted first.
    // Press and release are sent apart, with steps between them for the scaling to finish.
    const engine::Vec2 centre = child(50)->convertToWorldSpace(engine::Vec2(70, 70));
    dispatcher()->injectTouchBegan(1, centre.x, centre.y);
    step(5);
    EXPECT_FLOAT_EQ(layout->getScale(), 1.05f);
    dispatcher()->injectTouchEnded(1, centre.x, centre.y);
    step(5);
    EXPECT_FLOAT_EQ(layout->getScale(), 1.0f);
}

TEST_F(ItemBoosterSelectTest, RunningTimedTwinPicksByItselfAndIsNotSpent)
{
    setLevel(30);
    // The timed booster is added in minutes: 15 shows as "15:00". No step follows, so the clock
    // has not moved when the text is read.
    ItemInventory::addItem(kItemLightningTimed, 15);
    attach(3);
    EXPECT_TRUE(child(691)->isVisible());
    EXPECT_EQ(textLabelOf(child(691))->getString(), "15:00");
    EXPECT_TRUE(LayerLevelStart::boosterPicked[0]);
    // The pick belongs to the timed booster while it runs, so the button is disabled and a tap
    // cannot undo it.
    EXPECT_FALSE(static_cast<engine::ui::Widget*>(child(50))->isEnabled());
    ItemBoosterSelect::useItem(kItemLightning);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 3);
}

TEST_F(ItemBoosterSelectTest, UseItemSpendsOneButNeverBelowZero)
{
    ItemBoosterSelect::useItem(kItemGlowworms);
    EXPECT_EQ(ItemInventory::itemCount(kItemGlowworms), 2);
    // Two more are taken from the remaining two, so the next use meets an empty stock and must
    // leave it at 0 instead of -1.
    ItemInventory::addItem(kItemGlowworms, -2);
    ItemBoosterSelect::useItem(kItemGlowworms);
    EXPECT_EQ(ItemInventory::itemCount(kItemGlowworms), 0);
}

} // namespace
