// The home map's reward popups: a timed show that pays what it shows exactly once, by itself or
// on its button, also when its screen goes before the show ends.

#include <cstdlib>

#include "LevelFlowTestSupport.h"
#include "engine/base/RefPtr.h"
#include "level_flow/LayerChestOpen.h"
#include "level_flow/LayerChestReward.h"
#include "level_flow/LayerRewardList2.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/PendingRewards.h"

namespace {

class RewardPopups : public level_flow_test::LevelFlowTest {
protected:
    void SetUp() override
    {
        LevelFlowTest::SetUp();
        ItemCoins::addCoins(-ItemCoins::coins());
        for (GameItem kind : {kItemBlueBall, kItemExtraMoves, kItemGlowworms}) {
            ItemInventory::addItem(kind, -ItemInventory::itemCount(kind));
        }
    }
    // Whole frames of `seconds` at 60 a second.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static int owned() { return ItemInventory::itemCount(kItemBlueBall) + 10 * ItemInventory::itemCount(kItemExtraMoves); }
};

TEST_F(RewardPopups, TheTwoRewardListPaysItsFirstTwoByItselfOnce)
{
    engine::RefPtr<LayerRewardList2> popup(LayerRewardList2::create());
    scene->addChild(popup.get());
    popup->addDrop(kItemBlueBall, 2);
    popup->addDrop(kItemExtraMoves, 1);
    popup->addDrop(kItemGlowworms, 5);
    popup->addDrop(kItemCoins, 100);
    EXPECT_EQ(popup->drops().size(), 3u) << "a fourth entry is ignored";
    stepSeconds(4.25f);
    EXPECT_EQ(owned(), 0) << "nothing is paid before the claim";
    stepSeconds(0.2f);
    EXPECT_EQ(owned(), 12);
    EXPECT_EQ(ItemInventory::itemCount(kItemGlowworms), 0) << "the third entry is not shown nor paid";
    stepSeconds(0.4f);
    EXPECT_EQ(popup->getParent(), nullptr) << "the popup went";
    stepSeconds(3.0f);
    EXPECT_EQ(owned(), 12);
    EXPECT_TRUE(PendingRewards::entries().empty());
}

TEST_F(RewardPopups, ARewardListPaysOnceWhateverEndsIt)
{
    enum End { kButton, kSceneGone, kShowEnds };
    for (End end : {kButton, kSceneGone, kShowEnds}) {
        SCOPED_TRACE(end);
        ItemInventory::addItem(kItemBlueBall, -ItemInventory::itemCount(kItemBlueBall));
        ItemCoins::addCoins(-ItemCoins::coins());
        LayerRewardList3* popup = LayerRewardList3::create();
        scene->addChild(popup);
        popup->addDrop(kItemBlueBall, 3, LayerRewardList3::kDefaultTarget);
        popup->addDrop(kItemCoins, 500, engine::Vec2(100.0f, 100.0f));
        stepSeconds(1.0f);
        if (end == kButton) {
            tapNode(popup->panel()->getChildByName("ButtonOk"));
            tapNode(popup->panel()->getChildByName("ButtonOk"));
        } else if (end == kSceneGone) {
            scene->removeAllChildren();
        }
        stepSeconds(6.0f);
        EXPECT_EQ(ItemInventory::itemCount(kItemBlueBall), 3);
        EXPECT_EQ(ItemCoins::coins(), 500);
        EXPECT_TRUE(PendingRewards::entries().empty());
        scene->removeAllChildren();
    }
}

TEST_F(RewardPopups, AChestRewardFliesByItsKindUnlessTheCallerChoseAndPaysNothingItself)
{
    struct Case {
        GameItem kind;
        bool tall;
        engine::Vec2 target;
    };
    const Case cases[] = {
        {kItemDreamDice, false, {600.0f, 170.0f}},   {kItemDreamDice, true, {600.0f, 170.0f}},
        {kItemDreamStars, false, {552.0f, 1212.59f}}, {kItemDreamStars, true, {552.0f, 1372.59f}},
        {kItemCoins, false, {50.0f, 1230.0f}},        {kItemCoins, true, {50.0f, 1390.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        setTallScreen(c.tall ? 1 : 0);
        engine::RefPtr<LayerChestReward> chest(LayerChestReward::create());
        scene->addChild(chest.get());
        chest->addReward(c.kind, 40);
        stepSeconds(5.0f);
        EXPECT_EQ(chest->getParent(), nullptr) << "the show ends by itself";
        EXPECT_EQ(chest->flyTarget, c.target);
    }
    setTallScreen(0);
    engine::RefPtr<LayerChestReward> chest(LayerChestReward::create());
    scene->addChild(chest.get());
    chest->addReward(kItemDreamDice, 40);
    chest->flyTarget = engine::Vec2(10.0f, 20.0f);
    stepSeconds(5.0f);
    EXPECT_EQ(chest->flyTarget, engine::Vec2(10.0f, 20.0f));
    EXPECT_EQ(ItemCoins::coins(), 0) << "the opener pays what the chest shows";
}

} // namespace

namespace {

class ChestOpen : public RewardPopups {};

TEST_F(ChestOpen, ItDrawsCoinsABoosterAndCoinsAndPaysThemOnceOnTheSecondPress)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        ItemCoins::addCoins(-ItemCoins::coins());
        engine::RefPtr<LayerChestOpen> chest(LayerChestOpen::create());
        scene->addChild(chest.get(), 0, "layerChestOpen");
        chest->setChestKind(0);
        EXPECT_EQ(chest->items[0], kItemCoins);
        EXPECT_EQ(chest->items[2], kItemCoins);
        for (int slot : {0, 2}) {
            EXPECT_GE(chest->amounts[slot], 1000);
            EXPECT_LE(chest->amounts[slot], 1450);
            EXPECT_EQ(chest->amounts[slot] % 50, 0);
        }
        const GameItem booster = chest->items[1];
        EXPECT_GE(booster, kItemLevelBooster);
        EXPECT_LE(booster, kItemBoardBoosters);
        EXPECT_EQ(chest->amounts[1], 1);
        const int before = ItemInventory::itemCount(booster);

        EXPECT_FALSE(chest->button()->isVisible()) << "no press before the intro ends";
        stepSeconds(1.5f);
        ASSERT_TRUE(chest->button()->isVisible());
        tapNode(chest->button());
        EXPECT_TRUE(chest->opened());
        EXPECT_FALSE(chest->button()->isVisible()) << "hidden through the opening show";
        tapNode(chest->button());
        EXPECT_EQ(ItemCoins::coins(), 0);
        stepSeconds(2.5f);
        ASSERT_TRUE(chest->button()->isVisible());
        tapNode(chest->button());
        tapNode(chest->button());
        // The coins are credited with the press, not when their flight lands.
        scene->removeAllChildren();
        stepSeconds(2.0f);
        EXPECT_EQ(ItemCoins::coins(), chest->amounts[0] + chest->amounts[2]);
        EXPECT_EQ(ItemInventory::itemCount(booster), before + 1);
    }
}

} // namespace
