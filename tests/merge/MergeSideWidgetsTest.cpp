// The info bar, the storage button and the tips banner of the merge main layer.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/TextTable.h"
#include "stores/LayoutLookup.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeInfo.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeInfoBar.h"
#include "merge/MergeStorageButton.h"
#include "stores/ItemCoins.h"

namespace {

// These tests run the whole merge main layer, because the bar, the storage button and the banner
// are reached through it and react to what happens on its board.
class MergeSideWidgetsTest : public merge_test::MergeTest {
protected:
    // The season is started after the base set-up, which brings in a fresh saved game; an end time
    // written earlier would not belong to that game.
    void SetUp() override
    {
        MergeTest::SetUp();
        startSeason();
    }
    // A tap on a cell selects it.
    void tapCell(int column, int row)
    {
        // Cell positions are local to the board, while a tap is given in world coordinates.
        const engine::Vec2 at = layer->board()->convertToWorldSpace(MergeBoardModel::cellPosition(column, row));
        tapAt(at.x, at.y);
    }
    MergeInfoBar* bar() const { return layer->infoBar(); }

};

TEST_F(MergeSideWidgetsTest, TheInfoBarDescribesWhatIsSelected)
{
    const int now = gameClockSeconds();
    // The plate and the bubble list are both saved before the layer opens, since the board takes
    // its start from them. The bubble entry is column, row and end time, so "3*0*" marks the food
    // at column 3, row 0 as a bubble with 30 s left.
    savePlate({{0, 0, kMergeChair, 8}, {1, 0, kMergeFood, 3}, {2, 0, kMergeCopier, 2}, {3, 0, kMergeFood, 9}});
    store()->setStringForKey("merge_bubbles", "3*0*" + std::to_string(now + 30));
    openLayer();
    EXPECT_TRUE(bar()->emptyPanel()->isVisible());
    EXPECT_FALSE(bar()->infoButton()->isVisible());

    tapCell(0, 0);
    ASSERT_EQ(bar()->item(), layer->board()->itemAt(0, 0));
    EXPECT_TRUE(bar()->normalPanel()->isVisible());
    EXPECT_EQ(bar()->normalTitle()->getString(), getStringById(451) + " lv.8");
    // Exactly one of the two level texts may show: the top-level text at the end of a chain, the
    // next-level text below it.
    EXPECT_TRUE(bar()->topLevelText()->isVisible()) << "chair 8 is the top of its chain";
    EXPECT_FALSE(bar()->nextLevelText()->isVisible());
    EXPECT_EQ(bar()->sellPriceText()->getString(), "2,000");

    tapCell(1, 0);
    EXPECT_TRUE(bar()->nextLevelText()->isVisible());
    EXPECT_FALSE(bar()->topLevelText()->isVisible());
    // The text names the level that a merge would give, so food 3 announces lv.4.
    EXPECT_EQ(bar()->nextLevelText()->getString(), getStringById(392) + " lv.4 " + getStringById(454));

    tapCell(2, 0);
    EXPECT_TRUE(bar()->copierPanel()->isVisible());
    EXPECT_FALSE(bar()->normalPanel()->isVisible());
    EXPECT_EQ(bar()->copierDescription()->getString(), splitTextIntoLines(getStringById(448), 4));

    tapCell(3, 0);
    EXPECT_TRUE(bar()->bubblePanel()->isVisible());
    EXPECT_EQ(bar()->bubblePriceText()->getString(), "55,000");
    EXPECT_EQ(bar()->countdownText()->getString(), "30s");
    // The clock and the frames are moved separately. One second passes on the clock, then 60
    // frames let the bar redraw, and 30 s becomes 29 s without a new selection.
    advance(1.0);
    step(60);
    EXPECT_EQ(bar()->countdownText()->getString(), "29s") << "the bar counts down on its own";

    tapNode(bar()->infoButton());
    // The bar opens the popup as a child of the merge layer, so it is looked up there and not on
    // the scene.
    auto* info = dynamic_cast<LayerMergeInfo*>(layer->getChildByName("LayerMergeInfomation"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nameLabel()->getString(), getStringById(454) + " lv.9");
}

TEST_F(MergeSideWidgetsTest, SellingPaysOnceAtTheTapEvenWhenTheAppDiesMidFlight)
{
    savePlate({{4, 4, kMergeShell, 9}});
    openLayer();
    tapCell(4, 4);
    tapNode(childByEntry(bar()->normalPanel(), 3730));
    EXPECT_EQ(ItemCoins::coins(), 5000 + 3000) << "credited before a coin has flown";
    // The emptied cell is already in the saved plate when the coins are credited. Were only one of
    // the two saved, a restart could bring the sold item back or lose its price.
    EXPECT_TRUE(savedCell(4, 4).isEmpty());
    EXPECT_EQ(bar()->item(), nullptr);
    // Thirty steps put the restart after the sale but before the test lets the flight run out. The
    // total read back from the saved game must still be 5000 + 3000.
    step(30);
    killAndRestart();
    EXPECT_EQ(ItemCoins::coins(), 8000);
    // A run that lets the coins land pays nothing more.
    scene->addChild(LayerMergeEvent::create());
    step(200);
    EXPECT_EQ(ItemCoins::coins(), 8000);
}

TEST_F(MergeSideWidgetsTest, ABubbleCopyIsBoughtFreeOrTheShopOpens)
{
    const int now = gameClockSeconds();
    savePlate({{0, 0, kMergeShell, 9}, {1, 0, kMergeShell, 4}});
    // Two bubbles in one text, three fields for each: column, row and end time, all joined by the
    // same star.
    store()->setStringForKey("merge_bubbles", "0*0*" + std::to_string(now + 50) + "*1*0*" + std::to_string(now + 50));
    // One coin short of the 55000 that a level 9 item costs, so the purchase must be refused, the
    // shop opened, and both the coins and the bubble left alone.
    store()->setIntegerForKey("goldCount", 54999);
    openLayer();
    engine::Node* buy = childByEntries(bar()->buyHolder(), {893});

    tapCell(0, 0);
    tapNode(buy);
    EXPECT_NE(dynamic_cast<LayerMergeStore*>(layer->getChildByName("LayerMergeStore")), nullptr);
    EXPECT_EQ(ItemCoins::coins(), 54999);
    EXPECT_TRUE(layer->board()->model().at(0, 0).bubble);
    layer->getChildByName("LayerMergeStore")->removeFromParent();

    tapCell(1, 0);
    tapNode(buy);
    // The buying price of level 4 is 0, so this copy is released even though the coins did not
    // suffice for the other one.
    EXPECT_EQ(ItemCoins::coins(), 54999) << "a level-4 copy is free";
    EXPECT_FALSE(layer->board()->model().at(1, 0).bubble);

    store()->setIntegerForKey("goldCount", 60000);
    tapCell(0, 0);
    tapNode(buy);
    // 60000 less 55000 leaves 5000. With both copies released, the saved bubble list is empty
    // again.
    EXPECT_EQ(ItemCoins::coins(), 5000);
    EXPECT_FALSE(layer->board()->model().at(0, 0).bubble);
    EXPECT_EQ(saved("merge_bubbles"), "");
    EXPECT_EQ(savedCell(0, 0), (MergeItem{kMergeShell, 9}));
    EXPECT_NE(std::find(MergeBoard::ownedItems.begin(), MergeBoard::ownedItems.end(), MergeItemCount{kMergeShell, 9, 1}),
              MergeBoard::ownedItems.end()) << "a bought item counts as owned";
    // Seventy seconds go well past the 50 s the bubble had. An end time left behind would take
    // effect here, so the item staying proves that buying removed it.
    advance(70.0);
    step(60);
    EXPECT_EQ(layer->board()->model().at(0, 0).item, (MergeItem{kMergeShell, 9})) << "it no longer runs out";
}

TEST_F(MergeSideWidgetsTest, TheStorageButtonShowsRoomOrAFullStorageWhileAnItemHovers)
{
    openLayer();
    MergeStorageButton* storage = layer->storageButton();
    // Both points are given relative to the button's own layout, so the test holds wherever the
    // layer places it. The first lies over the button, the second just outside.
    const engine::Vec2 on = storage->layoutNode()->convertToWorldSpace(engine::Vec2(30.0f, -30.0f));
    const engine::Vec2 away = storage->layoutNode()->convertToWorldSpace(engine::Vec2(71.0f, 0.0f));
    storage->onItemHover(on);
    EXPECT_TRUE(storage->hoverTimeline()->isLoop());
    EXPECT_EQ(storage->hoverTimeline()->getStartFrame(), 1);
    storage->onItemHover(away);
    // Moving off the button puts the timeline back to frame 0 instead of letting the loop run on.
    EXPECT_EQ(storage->hoverTimeline()->getCurrentFrame(), 0);

    // Three saved items fill the storage here, which switches the hover from the looping animation
    // to the one played once.
    store()->setStringForKey("merge_storage", "1*1*1*2*1*3");
    storage->onItemHover(on);
    step(30);
    // A finger that stays reports its hover again and again. The second report must not restart
    // the animation, or it could not have reached its last frame, 141, after 60 steps in all.
    storage->onItemHover(on);
    step(30);
    EXPECT_EQ(storage->hoverTimeline()->getCurrentFrame(), 141) << "played once and held while the finger stays";
    EXPECT_FALSE(storage->hoverTimeline()->isLoop());
}

TEST_F(MergeSideWidgetsTest, TheTipsBannerShowsTheLastTip)
{
    openLayer();
    auto* banner = dynamic_cast<MergeTipsBanner*>(layer->contentNode()->getChildByName("ItemTips"));
    ASSERT_NE(banner, nullptr);
    // The call is static and takes no banner, yet it must reach the one in the open layer.
    MergeTipsBanner::showTip("Hello");
    EXPECT_EQ(banner->label()->getString(), "Hello");
    EXPECT_TRUE(banner->timeline()->isPlaying());
    step(90);
    // The animation ends on frame 87, so after 90 steps it rests there.
    EXPECT_EQ(banner->timeline()->getCurrentFrame(), 87);
}

} // namespace
