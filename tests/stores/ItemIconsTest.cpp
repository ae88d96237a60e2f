/*
 * Checks how ItemInventory draws items as icons and frames, and when items and coins that fly
 * across the screen are credited. Every test starts from reset store statics, with three of a
 * booster and 5000 coins. Flights advance through step(), sixty steps to a second, and pay on
 * landing rather than on starting. The later tests follow a reward through a normal landing, the
 * loss of its parent node and the loss of the settings store, where PendingRewards keeps what is
 * still owed.
 */
#include "stores/ItemInventory.h"

#include <cstdlib>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/SavedSettings.h"
#include "common/ScreenTestSupport.h"
#include "StoresTestSupport.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/dice/LayerAsiaJourney.h"
#include "stores/ItemCoins.h"
#include "stores/PendingRewards.h"

namespace {

using engine::Node;

class ItemIconsTest : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        stores_test::resetStoreStatics();
        loadLanguageTable();
        // Each coin notice appends the balance of that moment, so balances keeps the order and
        // size of the single payments and not just their sum.
        engine::NotificationCenter::getInstance()->addObserver(
            this, "gold_count_change", [this](engine::Ref*) { balances.push_back(ItemCoins::coins()); });
    }
    void TearDown() override
    {
        // One test pins the clock through fixClockAt; going back to system time here keeps the
        // pinned date from reaching later tests.
        engine::Clock::useSystemClock();
        ScreenTest::TearDown();
    }
    // The icon held, so that a test may look at it without adding it anywhere.
    Node* icon(GameItem kind, int amount, int yOffset = 0, bool bitmapFont = false)
    {
        Node* node = ItemInventory::itemIconNode(kind, amount, yOffset, bitmapFont);
        // A null icon is passed on without being attached, so the caller can assert on it.
        if (node != nullptr) {
            scene->addChild(node);
        }
        return node;
    }
    static engine::ui::Text* plain(Node* node) { return node->getChildByName<engine::ui::Text*>("Text"); }
    static engine::ui::TextBMFont* bitmap(Node* node)
    {
        return node->getChildByName<engine::ui::TextBMFont*>("AmountBitmapLabel");
    }
    // Reward frame, effect frame and card share the path Root, then Holder, then the icon, so one
    // lookup serves all three.
    static Node* holderOf(Node* frame) { return frame->getChildByName("Root")->getChildByName("Holder"); }

    std::vector<int> balances;
};

TEST_F(ItemIconsTest, AmountsShowInTheFormOfTheirKind)
{
    struct Case {
        GameItem kind;
        int amount;
        const char* text;
    };
    // The kind alone picks the form: 2000 coins are grouped as 2,000, a count of 2 becomes X2, 30
    // minutes become 30min, and 1500 stars are shortened to +1,5k with a decimal comma.
    const Case cases[] = {
        {kItemCoins, 2000, "2,000"},       {kItemLightning, 2, "X2"},        {kItemDoubleCoins, 30, "30min"},
        {kItemDreamStars, 1500, "+1,5k"},  {kItemPerkLevelChest, 10, "10%"}, {kItemDreamMoneyLarge, 4000, "4,000"},
        {kItemMonopolyDice, 5, "X5"},      {kItemUnlimitedLives, 60, "60min"},
    };
    for (const Case& c : cases) {
        Node* node = icon(c.kind, c.amount);
        ASSERT_NE(node, nullptr) << c.kind;
        EXPECT_EQ(plain(node)->getString(), c.text) << c.kind;
        // Both labels are filled with the text; the font choice shows in their visibility.
        EXPECT_EQ(bitmap(node)->getString(), c.text) << c.kind;
        EXPECT_TRUE(plain(node)->isVisible()) << c.kind;
        EXPECT_FALSE(bitmap(node)->isVisible()) << c.kind;
    }
    // Asia coins keep the plain label even though the bitmap font is asked for.
    Node* asiaCoins = icon(kItemAsiaCoins, 3000, 0, true);
    EXPECT_EQ(plain(asiaCoins)->getString(), "+3K");
    EXPECT_TRUE(plain(asiaCoins)->isVisible());
    EXPECT_FALSE(bitmap(asiaCoins)->isVisible());
    // A gift has no amount to show, so both labels are hidden.
    Node* gift = icon(kItemDreamGift, 1);
    EXPECT_FALSE(plain(gift)->isVisible());
    EXPECT_FALSE(bitmap(gift)->isVisible());
}

TEST_F(ItemIconsTest, KindsWithoutAnIconGiveNoNode)
{
    // The last two values match no named kind and must end in null just like the named kinds
    // without an icon.
    for (GameItem kind : {kItemBarBooster3, kItemBarBooster4, kItemUnused13, kItemBarBooster5, kItemBarBooster6,
                          static_cast<GameItem>(44), static_cast<GameItem>(-7)}) {
        EXPECT_EQ(ItemInventory::itemIconNode(kind, 1, 0, false), nullptr) << kind;
    }
    // kItemNone differs from the kinds above: it gives a real node with no children, so callers
    // cannot use null to detect it.
    Node* none = icon(kItemNone, 1);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getChildrenCount(), 0u);
}

TEST_F(ItemIconsTest, TheBitmapFontAndTheOffsetMoveBothLabels)
{
    Node* flat = icon(kItemLightning, 3);
    // Kind and amount equal those of the flat icon, so any difference in height comes from the
    // offset. The hidden label has to move too.
    Node* raised = icon(kItemLightning, 3, 10, true);
    EXPECT_FALSE(plain(raised)->isVisible());
    EXPECT_TRUE(bitmap(raised)->isVisible());
    EXPECT_FLOAT_EQ(plain(raised)->getPositionY(), plain(flat)->getPositionY() + 10);
    EXPECT_FLOAT_EQ(bitmap(raised)->getPositionY(), bitmap(flat)->getPositionY() + 10);
}

TEST_F(ItemIconsTest, VariantsAndTheSuperDiceLook)
{
    Node* small = icon(kItemDreamMoneySmall, 200);
    EXPECT_TRUE(small->getChildByName("VariantSmall")->isVisible());
    EXPECT_FALSE(small->getChildByName("VariantLarge")->isVisible());
    Node* large = icon(kItemDreamMoneyLarge, 400);
    EXPECT_FALSE(large->getChildByName("VariantSmall")->isVisible());
    EXPECT_TRUE(large->getChildByName("VariantLarge")->isVisible());

    // The clock is pinned before the configuration is written, so that its end, 60 seconds ahead,
    // cannot pass during the test.
    stores_test::fixClockAt(2026, 6, 10, 12, 0, 0);
    auto* plainDice = icon(kItemAsiaDice, 2)->getChildByName<engine::ui::ImageView*>("Image");
    EXPECT_EQ(plainDice->getImageFile(), "icons/asia_dice.png");
    engine::UserDefault::getInstance()->setStringForKey("asiajourney_config",
                                                        "0*0*0*0*0*0*" + std::to_string(gameClockSeconds() + 60));
    // configs outlives the change of the saved string, so it is emptied to let the next icon start
    // from the new one.
    LayerAsiaJourney::configs.clear();
    auto* superDice = icon(kItemAsiaDice, 2)->getChildByName<engine::ui::ImageView*>("Image");
    EXPECT_EQ(superDice->getImageFile(), "searching/browser/advanced/than_dbms.png");
}

TEST_F(ItemIconsTest, FramesHoldTheIconAndTheRewardFrameShines)
{
    Node* reward = ItemInventory::itemRewardNode(kItemCoins, 500, 0, true);
    // The shine is judged after stepping, so this frame has to be in the scene; the frames further
    // down are only inspected as built.
    scene->addChild(reward);
    ASSERT_EQ(holderOf(reward)->getChildrenCount(), 1u);
    Node* held = holderOf(reward)->getChildren().front();
    EXPECT_EQ(plain(held)->getString(), "500");
    EXPECT_TRUE(bitmap(held)->isVisible());
    EXPECT_FALSE(plain(held)->isVisible());
    // Five seconds of steps bring half a turn, which is 36 degrees a second.
    step(300);
    EXPECT_NEAR(reward->getChildByName("Root")->getChildByName("Shine")->getRotation(), 180.0f, 1.0f);

    // A kind without an icon gets an empty frame rather than nothing.
    Node* empty = ItemInventory::itemRewardNode(kItemBarBooster3, 1, 0, false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(holderOf(empty)->getChildrenCount(), 0u);

    // With the same kind, amount, offset and font flag a bare icon shows its plain label; inside
    // the effect frame that label is hidden.
    Node* effect = ItemInventory::itemEffectNode(kItemLightning, 2, 0, false);
    EXPECT_FALSE(plain(holderOf(effect)->getChildren().front())->isVisible());

    Node* card = ItemInventory::itemRewardCard(Item{kItemGlowworms, 4}, 0, true);
    Node* cardIcon = holderOf(card)->getChildren().front();
    EXPECT_EQ(bitmap(cardIcon)->getString(), "X4");
    EXPECT_TRUE(bitmap(cardIcon)->isVisible());
}

TEST_F(ItemIconsTest, AFlyingItemIsCreditedWhenItArrives)
{
    Node* layer = addNode();
    ItemInventory::showItemFlyEffect(kItemLightning, layer, {100, 100}, {600, 1100}, 2, 0.8f);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    Node* flying = layer->getChildren().front();
    EXPECT_FLOAT_EQ(flying->getScale(), 0.8f);
    // The flight lasts 60 steps. One step short of that the count is still the 3 of a new save;
    // the last step adds 2 and removes the flying node.
    step(59);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 3);
    step(1);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 5);
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    // A kind without an icon still arrives and is credited.
    ItemInventory::showItemFlyEffect(kItemBarBooster3, layer, {100, 100}, {600, 1100}, 1, 1.0f);
    step(60);
    EXPECT_EQ(ItemInventory::itemCount(kItemBarBooster3), 4);
}

TEST_F(ItemIconsTest, WhatFliesIsCreditedOnceWhenTheParentGoesFirst)
{
    Node* layer = addNode();
    ItemInventory::showItemFlyEffect(kItemLightning, layer, {100, 100}, {600, 1100}, 2, 1.0f);
    // The lightning lands after 60 steps and the first coins after 90, so at step 100 the item is
    // fully paid and the coins only partly.
    ItemCoins::showCoinsFlyEffect(layer, {100, 100}, {600, 1100}, 1200);
    step(100); // some coin pieces have landed
    EXPECT_GT(ItemCoins::coins(), 5000);
    // Removing the parent ends the coin flight early. The unpaid part must be credited then, to
    // reach 5000 + 1200, while the landed item must not be paid again.
    layer->removeFromParent();
    step(200);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 5);
    EXPECT_EQ(ItemCoins::coins(), 6200);
    EXPECT_TRUE(PendingRewards::entries().empty());
}

TEST_F(ItemIconsTest, WhatFliesWhenTheGameIsKilledIsCreditedOnceAtTheNextOpening)
{
    Node* layer = addNode();
    ItemCoins::showCoinsFlyEffect(layer, {100, 100}, {600, 1100}, 1200);
    step(75);
    // Started 75 steps after the coins, the item is only 20 steps into its flight when the coins
    // reach step 95, so both rewards are still owed at the cut.
    ItemInventory::showItemFlyEffect(kItemLightning, layer, {100, 100}, {600, 1100}, 2, 1.0f);
    step(20);
    const int landed = ItemCoins::coins() - 5000;
    // The process dies: the store is gone before the flights, which can credit nothing more.
    engine::UserDefault::destroyInstance();
    layer->removeFromParent();
    step(1);
    engine::UserDefault::openAt(folder.file("settings.db"));
    EXPECT_GT(landed, 0);
    // Reopening alone pays nothing: the balance holds just the shares that landed and were saved.
    EXPECT_EQ(ItemCoins::coins(), 5000 + landed);
    ASSERT_EQ(PendingRewards::entries().size(), 2u);
    PendingRewards::payAll();
    // The second call must find nothing left to pay, or the totals below would be too high.
    PendingRewards::payAll();
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 5);
    EXPECT_EQ(ItemCoins::coins(), 6200);
}

TEST_F(ItemIconsTest, CoinsLandInTwelveSharesAndTheRestComesLast)
{
    struct Case {
        int amount;
        int share;
        int rest;
    };
    // 100 / 12 gives a share of 8, and 12 * 8 = 96 leaves 4 for the end. With 5 coins the share is
    // 0 and the whole amount comes last.
    for (const Case& c : {Case{100, 8, 4}, Case{5, 0, 5}}) {
        balances.clear();
        const int start = ItemCoins::coins();
        ItemCoins::showCoinsFlyEffect(scene, {100, 100}, {600, 1100}, c.amount);
        EXPECT_EQ(soundsPlayed().back(), "postfix/tf_nec_plwomen.ogg");
        // No piece lands before its 1.5 s flight is over.
        step(89);
        EXPECT_TRUE(balances.empty());
        step(100);
        // Twelve shares and the rest make thirteen notices, even when each share is zero.
        ASSERT_EQ(balances.size(), 13u) << c.amount;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(balances[static_cast<std::size_t>(i)], start + (i + 1) * c.share) << c.amount;
        }
        EXPECT_EQ(balances.back(), start + c.amount);
    }
}

TEST_F(ItemIconsTest, ControlPointsBendThePathToOneSide)
{
    // A fixed seed makes each run draw the same random sequence.
    std::srand(7);
    for (int i = 0; i < 50; ++i) {
        const engine::Vec2 left = ItemInventory::controlPointLeft({0, 0}, {100, 0});
        const engine::Vec2 right = ItemInventory::controlPointRight({0, 0}, {100, 0});
        const engine::Vec2 coin = ItemCoins::controlPointLeft({0, 0}, {100, 0});
        // The control point lies halfway along the 100 unit line and 15 to 35 units off it, to
        // opposite sides for left and right. The small margins absorb float rounding.
        EXPECT_NEAR(left.x, 50.0f, 0.01f);
        EXPECT_NEAR(right.x, 50.0f, 0.01f);
        EXPECT_GE(left.y, 14.99f);
        EXPECT_LE(left.y, 35.01f);
        EXPECT_GE(-right.y, 14.99f);
        EXPECT_LE(-right.y, 35.01f);
        EXPECT_GE(coin.y, 14.99f);
    }
}

} // namespace
