// The merge collection: the saved bits of discovered and claimed items, the rewards, the popup's
// rows and chests, and the red dot of its button.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "common/Utilities.h"
#include "common/SpriteShaderEffect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerChestReward.h"
#include "merge/ItemMergeCollectionChest.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeEvent.h"
#include "merge/NodeMergeChest.h"
#include "merge/NodeMergeCollectionIcon.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

// Checks the collection from its saved bits up to the coins and chests it pays. Two lists of bits,
// discovered and claimed, decide what a chest shows, what the red dot counts and whether a reward
// is still due. Tests set bits through the static methods of LayerMergeCollection, then open the
// layer and the popup, whose visible rows depend on merge_build_index. That index must be set
// before the layer opens.
class LayerMergeCollectionTest : public merge_test::MergeTest {
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        startSeason();
        // The board of the layer marks its start items; a saved board keeps the bits to the test.
        savePlate({{0, 0, kMergeFood, 1}});
    }
    NodeMergeCollectionIcon* icon() const
    {
        return dynamic_cast<NodeMergeCollectionIcon*>(layer->getChildByName("ItemSetIcon"));
    }
    LayerMergeCollection* openCollection()
    {
        tapNode(icon()->button());
        step(21);
        return dynamic_cast<LayerMergeCollection*>(layer->getChildByName("LayerMergeSet"));
    }
    // A claim through the chest's own button events, for chests the scroll view holds out of sight.
    static void claim(ItemMergeCollectionChest* chest)
    {
        // The assert leaves this helper alone, not the test that called it; a missing chest is
        // still recorded as a failure and is not dereferenced.
        ASSERT_NE(chest, nullptr);
        chest->onButtonTouch(chest->button(), engine::ui::Widget::TouchEventType::BEGAN);
        chest->onButtonTouch(chest->button(), engine::ui::Widget::TouchEventType::ENDED);
    }
};

TEST_F(LayerMergeCollectionTest, BitsAreSavedAsTwoHundredSeventyTwoPieces)
{
    int* changes = countPosts("merge_chest_count_change");
    // A bit lies at type * 17 + level, so type 1, level 1 is piece 1 * 17 + 1 = 18. Types 0 to 15
    // with levels 0 to 16 make the 16 * 17 = 272 pieces.
    LayerMergeCollection::setDiscovered(1, 1, true);
    const std::vector<std::string> pieces = splitString(saved("merge_item_unlock"), "*", false);
    ASSERT_EQ(pieces.size(), 272u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i], i == 18 ? "1" : "0") << i;
    }
    LayerMergeCollection::setDiscovered(1, 1, true);
    EXPECT_EQ(*changes, 1) << "no notice when nothing changes";

    // A damaged save: only pieces that read as 1 are set; short saves are padded.
    store()->setStringForKey("merge_item_unlock", "0*1*2*x*1");
    // The bits are held in memory, so a string written straight to the store counts only after
    // this load. For type 0 the piece number is the level: piece 2 reads 2 and stays unset, while
    // piece 4 reads 1 and is set.
    LayerMergeCollection::loadDiscoveries();
    EXPECT_EQ(LayerMergeCollection::unlocks.size(), 272u);
    EXPECT_TRUE(LayerMergeCollection::isDiscovered(0, 1));
    EXPECT_FALSE(LayerMergeCollection::isDiscovered(0, 2));
    EXPECT_TRUE(LayerMergeCollection::isDiscovered(0, 4));
    // Bits past 271 are never read or written.
    EXPECT_FALSE(LayerMergeCollection::isDiscovered(16, 1));
    // Type 16, level 1 would be piece 273, past the end, and type -1, level 3 would be piece -14.
    // Both calls must leave the list at its length.
    LayerMergeCollection::setDiscovered(16, 1, true);
    LayerMergeCollection::setDiscovered(-1, 3, true);
    EXPECT_EQ(LayerMergeCollection::unlocks.size(), 272u);
}

TEST_F(LayerMergeCollectionTest, RewardsByLevelAndTheCountOfThoseWaiting)
{
    struct Case {
        int level;
        bool rewarded;
        int coins;
    };
    const Case cases[] = {{1, false, 0}, {2, false, 0}, {3, true, 500}, {4, false, 0}, {6, true, 1800},
                          {12, true, 45000}, {16, true, 600000}};
    for (const Case& c : cases) {
        // hasReward() counts levels from 0 and rewardCoins() from 1: level 3 is asked for as
        // hasReward(2) and rewardCoins(3).
        EXPECT_EQ(LayerMergeCollection::hasReward(c.level - 1), c.rewarded) << c.level;
        if (c.rewarded) {
            EXPECT_EQ(LayerMergeCollection::rewardCoins(c.level), c.coins) << c.level;
        }
    }
    EXPECT_EQ(LayerMergeCollection::countClaimableRewards(), 0);
    // Of the three discoveries, level 4 carries no reward, so two are waiting. Claiming type 2,
    // level 5 leaves the one of type 4.
    LayerMergeCollection::setDiscovered(4, 3, true);
    LayerMergeCollection::setDiscovered(2, 4, true);
    LayerMergeCollection::setDiscovered(2, 5, true);
    EXPECT_EQ(LayerMergeCollection::countClaimableRewards(), 2);
    LayerMergeCollection::setClaimed(2, 5, true);
    EXPECT_EQ(LayerMergeCollection::countClaimableRewards(), 1);

    struct Height {
        int stage;
        int height;
    };
    // The content grows with the chains in play. Stages 3 and 4 both have 14 chains, hence the
    // same height.
    for (const Height& h : {Height{0, 3699}, Height{1, 4694}, Height{2, 5687}, Height{3, 6806}, Height{4, 6806}}) {
        store()->setIntegerForKey("merge_build_index", h.stage);
        EXPECT_EQ(LayerMergeCollection::contentHeight(), h.height) << h.stage;
    }
}

TEST_F(LayerMergeCollectionTest, TheRedDotFollowsNewDiscoveries)
{
    openLayer();
    EXPECT_FALSE(icon()->dot()->isVisible());
    // The layer is already open and nothing refreshes the icon by hand, so the dot has to follow
    // the change by itself.
    LayerMergeCollection::setDiscovered(4, 3, true);
    EXPECT_TRUE(icon()->dot()->isVisible());
    EXPECT_EQ(icon()->dotLabel()->getString(), "1");
}

TEST_F(LayerMergeCollectionTest, RowsShowTheChainsOfTheBuildStage)
{
    for (int stage : {0, 3}) {
        store()->setIntegerForKey("merge_build_index", stage);
        openLayer();
        LayerMergeCollection* collection = openCollection();
        ASSERT_NE(collection, nullptr);
        for (int type = 1; type <= 15; ++type) {
            // Chains 9 to 14 open with later stages and are hidden at stage 0. Type 15, the
            // copier, is outside that range and shows at both stages.
            const bool wider = type >= 9 && type <= 14;
            EXPECT_EQ(collection->row(type)->isVisible(), !wider || stage == 3) << "stage " << stage << " type " << type;
        }
        EXPECT_FLOAT_EQ(collection->scrollView()->getInnerContainerSize().height, stage == 0 ? 3699.0f : 6806.0f);
        // The last row keeps 100 above the bottom of the content: at stage 0 its y is 100 - 3699 =
        // -3599. With a fixed position, the hidden rows would leave a gap above it.
        EXPECT_FLOAT_EQ(collection->row(15)->getPositionY(), 100.0f - (stage == 0 ? 3699.0f : 6806.0f));
        // The old layer must be gone before the next pass opens one under the new stage.
        layer->removeFromParent();
        step();
    }
}

TEST_F(LayerMergeCollectionTest, ChestsShowLockedClaimableOrClaimed)
{
    // Type 3 gets one chest of each kind: level 3 is discovered and unclaimed, level 5 is both,
    // and level 6 is neither.
    LayerMergeCollection::setDiscovered(3, 3, true);
    LayerMergeCollection::setDiscovered(3, 5, true);
    LayerMergeCollection::setClaimed(3, 5, true);
    openLayer();
    LayerMergeCollection* collection = openCollection();
    EXPECT_EQ(collection->chest(3, 1), nullptr) << "levels 1, 2 and 4 carry no reward";
    EXPECT_EQ(collection->chest(3, 4), nullptr);
    ItemMergeCollectionChest* claimable = collection->chest(3, 3);
    ItemMergeCollectionChest* claimed = collection->chest(3, 5);
    ItemMergeCollectionChest* locked = collection->chest(3, 6);
    ASSERT_TRUE(claimable && claimed && locked);
    EXPECT_TRUE(claimable->button()->isEnabled());
    EXPECT_TRUE(claimable->timeline()->isLoop());
    EXPECT_FALSE(claimed->button()->isEnabled());
    EXPECT_FALSE(locked->button()->isEnabled());
    ASSERT_NE(locked->shadedCopy(), nullptr);
    EXPECT_TRUE(locked->shadedCopy()->isVisible());
    EXPECT_FALSE(claimable->shadedCopy()->isVisible());
    EXPECT_FALSE(childByEntry(collection->cell(3, 3), 3482)->isVisible());
    EXPECT_TRUE(childByEntry(collection->cell(3, 6), 3482)->isVisible());
    EXPECT_EQ(collection->chest(3, 3)->getTag(), 3);
}

TEST_F(LayerMergeCollectionTest, AClaimPaysOnceAtTheTapEvenWhenTheAppDies)
{
    // Chain 14 is in play from stage 3 on; at stage 0 its row would be hidden.
    store()->setIntegerForKey("merge_build_index", 3);
    LayerMergeCollection::setDiscovered(14, 16, true);
    LayerMergeCollection::setDiscovered(15, 3, true);
    openLayer();
    LayerMergeCollection* collection = openCollection();
    claim(collection->chest(14, 16));
    EXPECT_EQ(ItemCoins::coins(), 5000 + 600000) << "paid before anything flies";
    EXPECT_TRUE(LayerMergeCollection::isClaimed(14, 16));
    EXPECT_NE(dynamic_cast<LayerChestReward*>(layer->getChildByName("LayerChestReward1")), nullptr);
    EXPECT_FALSE(collection->chest(14, 16)->button()->isEnabled());
    killAndRestart();
    EXPECT_EQ(ItemCoins::coins(), 605000);
    EXPECT_TRUE(LayerMergeCollection::isClaimed(14, 16));
    EXPECT_EQ(LayerMergeCollection::countClaimableRewards(), 1) << "the copier's reward still waits";
}

TEST_F(LayerMergeCollectionTest, AFifthLevelPaysAChestAndACopierThreePaysFiveHundred)
{
    LayerMergeCollection::setDiscovered(2, 5, true);
    LayerMergeCollection::setDiscovered(15, 3, true);
    openLayer();
    LayerMergeCollection* collection = openCollection();
    // The count is compared with its own earlier value, so the check does not rest on how many
    // chests a season starts with. Level 5 adds one chest of kind 0 and leaves the coins at 5000.
    const int chests = NodeMergeChest::chestCount(0);
    tapNode(collection->chest(2, 5)->button());
    EXPECT_EQ(NodeMergeChest::chestCount(0), chests + 1);
    EXPECT_EQ(ItemCoins::coins(), 5000);
    // Runs the reward popup on, so that a second payment made by its animation would show in the
    // balance.
    step(120);
    EXPECT_EQ(ItemCoins::coins(), 5000) << "the popup's flight pays nothing more";
    claim(collection->chest(15, 3));
    EXPECT_EQ(ItemCoins::coins(), 5500);
    EXPECT_FALSE(icon()->dot()->isVisible());
}

} // namespace
