/*
 * Checks the star chest and the level chest, twin widgets on the same layout whose counts are
 * saved and whose needs are statics lowered by perks. The counts can be changed without a widget;
 * an attached one shows them and reacts to perk items, taps and refresh(). Opening a full chest
 * takes from its count and puts a LayerChestOpen into the scene, with a chest kind that tells the
 * twins apart.
 */
#include "stores/ItemLevelChest.h"
#include "stores/ItemStarChest.h"

#include "common/Language.h"
#include "common/SavedSettings.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerChestOpen.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "WidgetTestSupport.h"

namespace {

TEST(ChestNeed, PerksLowerTheNeedWithTheirOwnRounding)
{
    struct Row {
        int perk;
        int star;
        int level20;
        int level10;
    };
    // The second argument picks the level chest's base need: 20 for 3 and 10 for 2. A perk of 10
    // takes 20 down to 18 for levels but to 17 for stars, and a perk of 20 gives 16 and 15. From
    // 100 on the need stays at 1, never 0 or less.
    const Row rows[] = {{10, 17, 18, 9}, {20, 15, 16, 8}, {50, 10, 10, 5}, {100, 1, 1, 1}, {250, 1, 1, 1}};
    for (const Row& row : rows) {
        EXPECT_EQ(ItemStarChest::needForPerk(row.perk), row.star) << row.perk;
        EXPECT_EQ(ItemLevelChest::needForPerk(row.perk, 3), row.level20) << row.perk;
        EXPECT_EQ(ItemLevelChest::needForPerk(row.perk, 2), row.level10) << row.perk;
    }
}

class ChestWidgetTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // A high saved version makes the level chest count its perk from 20; one test lowers it to
        // 2.
        setSavedInt("versions", 100);
        // Perks change these statics and they outlive a test, so both go back to the need without
        // a perk.
        ItemStarChest::starNeeded = 20;
        ItemLevelChest::levelNeeded = 20;
    }
    // Loads the same layout twice, far enough apart for a tap to hit one chest. Saved counts must
    // be set before this call, or be followed by refresh().
    void attachBoth()
    {
        starLayout = loadLayout(631);
        starLayout->setPosition(150, 300);
        levelLayout = loadLayout(631);
        levelLayout->setPosition(500, 300);
        star = ItemStarChest::create();
        star->attachToLayout(starLayout, scene);
        level = ItemLevelChest::create();
        level->attachToLayout(levelLayout, scene);
    }
    static engine::Node* button(engine::Node* layout) { return childByEntry(layout, 50); }
    static std::string countText(engine::Node* layout) { return textLabelOf(childByEntries(layout, {50, 493}))->getString(); }
    static float percent(engine::Node* layout)
    {
        return static_cast<engine::ui::LoadingBar*>(childByEntries(layout, {50, 493, 53}))->getPercent();
    }
    static engine::Node* tip(engine::Node* layout) { return childByEntries(layout, {50, 637}); }
    engine::Node* starLayout = nullptr;
    engine::Node* levelLayout = nullptr;
    ItemStarChest* star = nullptr;
    ItemLevelChest* level = nullptr;
};

TEST_F(ChestWidgetTest, ANewSaveShowsEmptyIdleChests)
{
    attachBoth();
    EXPECT_EQ(countText(starLayout), "0/20");
    EXPECT_EQ(countText(levelLayout), "0/20");
    EXPECT_EQ(percent(starLayout), 0.0f);
    EXPECT_EQ(star->chestSkeleton()->getCurrentAnimationName(), "idle");
    EXPECT_FALSE(childByEntries(starLayout, {50, 638})->isVisible());
    EXPECT_TRUE(childByEntries(starLayout, {50, 30})->isVisible());
    // The twins differ here: node 30 is visible on the star chest alone.
    EXPECT_FALSE(childByEntries(levelLayout, {50, 30})->isVisible());
    EXPECT_EQ(scene->getChildByName("ItemStarChestIcon"), star);
    EXPECT_EQ(scene->getChildByName("ItemLevelChestIcon"), level);
    EXPECT_EQ(textLabelOf(childByEntries(starLayout, {50, 638}))->getString(), getStringById(35));
}

TEST_F(ChestWidgetTest, PerkNoticesRecomputeTheNeed)
{
    attachBoth();
    // The widgets are already attached and nobody calls refresh(): adding the item is enough to
    // change the label.
    ItemInventory::addItem(kItemPerkStarChest, 10);
    ItemInventory::addItem(kItemPerkLevelChest, 10);
    EXPECT_EQ(countText(starLayout), "0/17");
    EXPECT_EQ(countText(levelLayout), "0/18");
    EXPECT_TRUE(childByEntries(starLayout, {50, 635})->isVisible());
}

TEST_F(ChestWidgetTest, AnOldSaveCountsTheLevelPerkFromTen)
{
    setSavedInt("versions", 2);
    attachBoth();
    // The need is still the 20 from SetUp; the old version's base of 10 comes in when a perk makes
    // it be computed again, and 10 less 10 percent is 9.
    EXPECT_EQ(countText(levelLayout), "0/20");
    ItemInventory::addItem(kItemPerkLevelChest, 10);
    EXPECT_EQ(countText(levelLayout), "0/9");
}

TEST_F(ChestWidgetTest, AdditionsStopAtTheNeed)
{
    // Levels above the need are lost: 25 becomes 20, and taking away 30 ends at 0 and not at -10.
    ItemLevelChest::addLevels(25);
    EXPECT_EQ(ItemLevelChest::levelCount(), 20);
    ItemLevelChest::addLevels(1);
    EXPECT_EQ(ItemLevelChest::levelCount(), 20);
    ItemLevelChest::addLevels(-30);
    EXPECT_EQ(ItemLevelChest::levelCount(), 0);
    ItemStarChest::addStars(-1);
    EXPECT_EQ(ItemStarChest::starCount(), 0);
}

TEST_F(ChestWidgetTest, TapTogglesTheTipAndOpeningOneClosesTheOther)
{
    attachBoth();
    tapNode(button(starLayout));
    EXPECT_TRUE(star->isTipShown());
    EXPECT_TRUE(tip(starLayout)->isVisible());
    tapNode(button(levelLayout));
    EXPECT_TRUE(level->isTipShown());
    EXPECT_FALSE(star->isTipShown());
    // isTipShown() changes with the tap, while the node stays visible until its closing animation
    // ends, so frames must run before its visibility is checked.
    step(20);
    EXPECT_FALSE(tip(starLayout)->isVisible());
    // A second tap on the same chest closes its tip.
    tapNode(button(levelLayout));
    EXPECT_FALSE(level->isTipShown());
}

TEST_F(ChestWidgetTest, TheTipClosesByItselfOrOnATouchElsewhere)
{
    attachBoth();
    tapNode(button(starLayout));
    // Long enough for the tip's own timer to run out; the frames after it let the node disappear.
    stepSeconds(2.6f);
    EXPECT_FALSE(star->isTipShown());
    step(21);
    EXPECT_FALSE(tip(starLayout)->isVisible());

    tapNode(button(starLayout));
    EXPECT_TRUE(star->isTipShown());
    // A point away from both chests, which closes the tip without opening another.
    tapAt(700, 1200);
    EXPECT_FALSE(star->isTipShown());
}

TEST_F(ChestWidgetTest, AFullChestWaitsWithAGuideUntilItsFirstOpening)
{
    // Saved before the widget is attached, so the chest must find itself full on creation.
    setSavedInt("star_chest_star", 20);
    attachBoth();
    EXPECT_EQ(star->chestSkeleton()->getCurrentAnimationName(), "standby");
    EXPECT_TRUE(childByEntries(starLayout, {50, 638})->isVisible());
    EXPECT_TRUE(childByEntries(starLayout, {50, 346})->isVisible());
    EXPECT_FALSE(childByEntries(starLayout, {50, 493})->isVisible());
    ASSERT_NE(button(starLayout)->getChildByName("guide"), nullptr);
    // Refreshing a chest that is still full must not add a second guide, hence the count over all
    // children.
    star->refresh();
    int guides = 0;
    for (engine::Node* child : button(starLayout)->getChildren()) {
        guides += child->getName() == "guide" ? 1 : 0;
    }
    EXPECT_EQ(guides, 1);

    tapNode(childByEntries(starLayout, {50, 638}));
    auto* popup = dynamic_cast<LayerChestOpen*>(scene->getChildByName("layerChestOpen"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chestKind(), 1);
    EXPECT_EQ(ItemStarChest::starCount(), 0);
    // The saved mark keeps the guide from coming back: the chest filled again below shows none.
    EXPECT_EQ(getSavedInt("star_chest_guide", 0), 1);
    EXPECT_EQ(button(starLayout)->getChildByName("guide"), nullptr);
    EXPECT_EQ(star->chestSkeleton()->getCurrentAnimationName(), "idle");

    setSavedInt("star_chest_star", 20);
    star->refresh();
    EXPECT_EQ(button(starLayout)->getChildByName("guide"), nullptr);
}

TEST_F(ChestWidgetTest, OpeningWithALoweredNeedKeepsTheTwinsApart)
{
    setSavedInt("star_chest_star", 20);
    setSavedInt("level_chest_level", 20);
    attachBoth();
    // Both chests hold 20 when the perks lower their needs to 15, so each has 5 more than it
    // needs. Opening sets the stars to 0 but takes 15 levels and keeps 20 - 15 = 5.
    ItemInventory::addItem(kItemPerkStarChest, 25);  // need 15
    ItemInventory::addItem(kItemPerkLevelChest, 25); // need 15
    tapNode(button(starLayout));
    EXPECT_EQ(ItemStarChest::starCount(), 0);
    // The two popups share one name, so the first has to go or the lookup below would find it
    // again.
    scene->removeChildByName("layerChestOpen");
    tapNode(button(levelLayout));
    EXPECT_EQ(ItemLevelChest::levelCount(), 5);
    auto* popup = dynamic_cast<LayerChestOpen*>(scene->getChildByName("layerChestOpen"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chestKind(), 0);
}

TEST_F(ChestWidgetTest, AFullPerkLeavesANeedOfOneNotAFreeChest)
{
    attachBoth();
    ItemInventory::addItem(kItemPerkStarChest, 100);
    EXPECT_EQ(countText(starLayout), "0/1");
    EXPECT_EQ(percent(starLayout), 0.0f);
    // With a need of 1 and no star the chest is not full, so the tap opens nothing. A need of 0
    // would be met at once.
    tapNode(button(starLayout));
    EXPECT_EQ(scene->getChildByName("layerChestOpen"), nullptr);
}

TEST_F(ChestWidgetTest, AStarArrivesWithABump)
{
    attachBoth();
    star->addOneStar();
    // The star is counted and shown at once; the bump is just an animation after it.
    EXPECT_EQ(ItemStarChest::starCount(), 1);
    EXPECT_EQ(countText(starLayout), "1/20");
    step(6);
    EXPECT_LT(button(starLayout)->getScale(), 1.0f);
    // The bump must end at exactly full size, or repeated stars would slowly shrink the button.
    step(8);
    EXPECT_FLOAT_EQ(button(starLayout)->getScale(), 1.0f);
}

} // namespace
