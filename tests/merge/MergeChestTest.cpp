// Chests and tickets: the saved counts, which button shows, opening a chest onto the board and
// turning tickets into chests, also when the layer closes or the app is killed midway.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeStore.h"
#include "merge/NodeMergeChest.h"
#include "stores/LayoutLookup.h"

namespace {

// Follows chest and ticket counts through the store while the event layer shows and spends them.
// Each test starts with a running season, sets the saved counts it needs, and opens the layer
// where buttons matter. Taps then go through the chest buttons, and the checks read the counts and
// the saved plate, mostly before any animation has ended. Two tests kill the app at that point,
// since what was spent and what was gained must be saved together.
class MergeChestTest : public merge_test::MergeTest {
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        startSeason();
    }
    // A chest button is recognised by the layout node it drives, compared by pointer with the node
    // found under the layer's content for that kind. The result is null when no child matches, so
    // tests check it or rely on the button being there.
    static NodeMergeChest* chest(const LayerMergeEvent* layer, int kind)
    {
        for (engine::Node* child : layer->getChildren()) {
            auto* button = dynamic_cast<NodeMergeChest*>(child);
            if (button != nullptr && button->layoutNode() == childByEntries(layer->contentNode(), {3488, kSlots[kind]})) {
                return button;
            }
        }
        return nullptr;
    }
    // Indexed by chest kind, so the order matters: kind 1 uses 3497 and kind 2 uses 3496.
    static constexpr int kSlots[] = {3495, 3497, 3496};
};

TEST_F(MergeChestTest, CountsNeverGoBelowZeroAndNegativeTicketsReadAsNone)
{
    EXPECT_EQ(NodeMergeChest::chestCount(0), 2) << "a new save starts with two";
    EXPECT_EQ(NodeMergeChest::chestCount(1), 0);
    // Taking five from two stops at zero instead of saving -3.
    NodeMergeChest::addChests(-5, 0);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 0);
    NodeMergeChest::addChests(3, 1);
    EXPECT_EQ(NodeMergeChest::chestCount(1), 3);
    NodeMergeChest::addChests(1, 3);
    EXPECT_FALSE(store()->hasKey("merge_chest_count3")) << "no such kind";
    store()->setIntegerForKey("merge_chest_count2", -4);
    EXPECT_EQ(NodeMergeChest::chestCount(2), 0);

    store()->setIntegerForKey("merge_ticket", -7);
    EXPECT_EQ(NodeMergeChest::tickets(), 0);
    // The sum starts from the count as read, so -7 plus 5 gives 5 and not -2.
    NodeMergeChest::addTickets(5);
    EXPECT_EQ(NodeMergeChest::tickets(), 5);
}

TEST_F(MergeChestTest, OneChestButtonShowsAtATimeKindTwoFirst)
{
    struct Case {
        int kind1;
        int kind2;
        int shown;
    };
    // Kind 2 goes before kind 1, and kind 0 shows when neither of them has a chest, as in the
    // first case.
    const Case cases[] = {{0, 0, 0}, {3, 0, 1}, {3, 1, 2}, {0, 1, 2}};
    for (const Case& c : cases) {
        store()->setIntegerForKey("merge_chest_count1", c.kind1);
        store()->setIntegerForKey("merge_chest_count2", c.kind2);
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_EQ(NodeMergeChest::showsButton(kind), kind == c.shown) << c.kind1 << "/" << c.kind2 << " kind " << kind;
        }
    }
    // The loop ended with no chests of kind 1 and one of kind 2. Setting kind 1 to three gives the
    // layer both, and a fallback for later.
    store()->setIntegerForKey("merge_chest_count1", 3);
    openLayer(0);
    ASSERT_NE(chest(layer, 2), nullptr);
    EXPECT_TRUE(chest(layer, 2)->layoutNode()->isVisible());
    EXPECT_FALSE(chest(layer, 0)->layoutNode()->isVisible());
    store()->setIntegerForKey("merge_chest_count2", 0);
    // The count was changed directly in the store, which the open layer does not follow. Adding
    // zero chests changes no count but makes the buttons update.
    NodeMergeChest::addChests(0, 2);
    EXPECT_TRUE(chest(layer, 1)->layoutNode()->isVisible()) << "kind 1 shows once the last kind-2 chest is used";
    EXPECT_FALSE(chest(layer, 2)->layoutNode()->isVisible());
}

TEST_F(MergeChestTest, AnOpenedChestIsUsedUpBeforeItsItemsFly)
{
    // One item on the plate leaves room for two chests of six: 1 + 6 = 7 items after the first tap
    // and 7 + 6 = 13 after the second.
    store()->setStringForKey("merge_plate", merge_test::plateWith({{0, 0, kMergeFood, 1}}));
    openLayer(0);
    NodeMergeChest* blue = chest(layer, 0);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->countText()->getString(), "x2");
    tapNode(blue->button());
    EXPECT_EQ(NodeMergeChest::chestCount(0), 1) << "counted down at once";
    EXPECT_EQ(savedItemCount(), 7) << "six items on the saved board at once";
    EXPECT_EQ(soundCount("tf_cal_dime"), 1);
    // A second tap opens the second chest, not the first one again, and then there is none.
    tapNode(blue->button());
    EXPECT_EQ(NodeMergeChest::chestCount(0), 0);
    EXPECT_EQ(savedItemCount(), 13);
    EXPECT_EQ(blue->countText()->getString(), "x0");

    // Killed before anything landed: what was opened stays opened, and nothing more.
    killAndRestart();
    EXPECT_EQ(NodeMergeChest::chestCount(0), 0);
    EXPECT_EQ(savedItemCount(), 13);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 7; ++column) {
            const MergeItem item = savedCell(column, row);
            // The food at (0,0) was placed by the test and did not come out of a chest, so the
            // limits on level and type and the discovery check skip it.
            if (!item.isEmpty() && !(column == 0 && row == 0)) {
                EXPECT_LE(item.level, 3);
                EXPECT_LE(item.type, 8);
                EXPECT_TRUE(LayerMergeCollection::isDiscovered(item.type, item.level));
            }
        }
    }
}

TEST_F(MergeChestTest, AChestOnAFullBoardShowsWhyAndPointsAtTheStorage)
{
    LayerGuide* guide = LayerGuide::create();
    scene->addChild(guide, 5);
    std::string plate;
    for (int i = 0; i < 63; ++i) {
        plate += "1*1*";
    }
    store()->setStringForKey("merge_plate", plate);
    openLayer(0);
    // A chest puts down six items, so five free cells are already too few. The refused chest must
    // stay in the count.
    ASSERT_LE(layer->board()->model().freeCellCount(), 5);
    tapNode(chest(layer, 0)->button());
    EXPECT_EQ(NodeMergeChest::chestCount(0), 2);
    EXPECT_EQ(MergeTipsBanner::tipText, getStringById(446));
    EXPECT_EQ(store()->getIntegerForKey("merge_storage_guide", 0), 1);
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(MergeChestTest, AButtonWithoutChestsOpensTheShop)
{
    // A new save has two chests of this kind, which would be opened instead of leading to the
    // shop.
    store()->setIntegerForKey("merge_chest_count0", 0);
    openLayer(0);
    tapNode(chest(layer, 0)->button());
    EXPECT_NE(dynamic_cast<LayerMergeStore*>(layer->getChildByName("LayerMergeStore")), nullptr);
}

TEST_F(MergeChestTest, TicketsBecomeChestsInOneStepWhenTheLayerOpens)
{
    // At 15 tickets a chest, 44 make two: 30 tickets go, 14 stay, and the two starting chests
    // become four.
    store()->setIntegerForKey("merge_ticket", 44);
    openLayer(0);
    // At sixty frames a second, 34 frames are about 0.57 s and the 35th reaches 0.58 s. The
    // exchange happens on that frame, with tickets and chests changing together.
    step(34);
    EXPECT_EQ(NodeMergeChest::tickets(), 44) << "nothing yet at 0.57 s";
    step(1);
    EXPECT_EQ(NodeMergeChest::tickets(), 14);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 4) << "the chests count as the tickets go";
    EXPECT_EQ(chest(layer, 0)->countText()->getString(), "x4");

    // The layer closes and the app dies while the chest picture still flies: nothing is lost.
    layer->removeFromParent();
    killAndRestart();
    EXPECT_EQ(NodeMergeChest::tickets(), 14);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 4);

    // Fewer than 15 tickets make no chest.
    LayerMergeEvent* again = openLayer(0);
    // Two seconds is far beyond the 35 frames the exchange took before, so unchanged counts mean
    // that none took place.
    step(120);
    EXPECT_EQ(NodeMergeChest::tickets(), 14);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 4);
    EXPECT_NE(again, nullptr);
}

} // namespace
