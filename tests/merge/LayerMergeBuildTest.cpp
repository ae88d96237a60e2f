// The merge build: the stages' flags, what can be delivered, the build screen and button, the
// stage reward and the overview of the stages.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "common/TextTable.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeBuildOverview.h"
#include "merge/LayerMergeBuildReward.h"
#include "merge/LayerMergeEvent.h"
#include "merge/MergeBuildButton.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

// Drives the merge build through saved keys, static rules and on-screen widgets, with a season
// running before a test body starts. Tests write stage flags and a plate to the store first, then
// open the layer and tap, because the screens take their state from what is saved.
// LayerMergeBuild::finished, its selectIndex and MergeBuildButton::finishedItems are static and
// shared by the button, the build screen and the popups. merge_build_index names the stage being
// built, while selectIndex names the one on view. killAndRestart() then checks that a delivery or
// payment was saved at the tap, not after its animation.
class LayerMergeBuildTest : public merge_test::MergeTest {
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        // With no season end in the store, the first call of seasonSecondsLeft() begins a new
        // season and wipes the plate and stage flags, so the season must run before a test saves
        // its own.
        startSeason();
    }
    MergeBuildButton* buildButton() const
    {
        return dynamic_cast<MergeBuildButton*>(layer->getChildByName("ItemMergeBuildIcon"));
    }
    LayerMergeBuild* openBuild()
    {
        tapNode(buildButton()->button());
        step(36);
        return dynamic_cast<LayerMergeBuild*>(layer->getChildByName("LayerMergeBuild"));
    }
    // Fills the first slots of a stage straight in the store: markDelivered(3, 22) sets slots 0 to
    // 21. delivered may be at most 29, the length of the list. LayerMergeBuild::finished changes
    // only when the flags are next loaded.
    static void markDelivered(int stage, int delivered)
    {
        std::vector<int> flags(29, 0);
        for (int i = 0; i < delivered; ++i) {
            flags[static_cast<std::size_t>(i)] = 1;
        }
        store()->setStringForKey(("merge_build_finished" + std::to_string(stage)).c_str(), joinIntListForTest(flags));
    }
    // Puts a star between values, the form the store holds: {1, 0, 1} becomes 1*0*1, and an empty
    // list an empty string.
    static std::string joinIntListForTest(const std::vector<int>& values)
    {
        std::string text;
        for (std::size_t i = 0; i < values.size(); ++i) {
            text += (i > 0 ? "*" : "") + std::to_string(values[i]);
        }
        return text;
    }
};

TEST_F(LayerMergeBuildTest, FlagsAreReadLooselyAndWrittenAsTwentyNineFields)
{
    store()->setStringForKey("merge_build_finished1", "1*0*1");
    LayerMergeBuild::loadFinished(1);
    ASSERT_EQ(LayerMergeBuild::finished.size(), 29u);
    EXPECT_TRUE(LayerMergeBuild::finished[0]);
    EXPECT_FALSE(LayerMergeBuild::finished[1]);
    EXPECT_TRUE(LayerMergeBuild::finished[2]);
    EXPECT_EQ(std::count(LayerMergeBuild::finished.begin(), LayerMergeBuild::finished.end(), true), 2);
    store()->setIntegerForKey("merge_build_index", 1);
    LayerMergeBuild::saveFinished();
    EXPECT_EQ(saved("merge_build_finished1"), "1*0*1*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
    EXPECT_EQ(saved("merge_build_finished1").size(), 57u);
    // A field counts only when it reads as 1, so 2 and x are passed over and the count is 1. Stage
    // 5 has nothing saved and counts 0.
    store()->setStringForKey("merge_build_finished0", "2*x*1");
    EXPECT_EQ(LayerMergeBuild::deliveredCount(0), 1);
    EXPECT_EQ(LayerMergeBuild::deliveredCount(5), 0);
}

TEST_F(LayerMergeBuildTest, OnlyItemsTheCurrentStageStillNeedsCanBeDelivered)
{
    EXPECT_TRUE(LayerMergeBuild::isDeliverable(1, 5));
    EXPECT_FALSE(LayerMergeBuild::isDeliverable(1, 6)) << "stage 0 does not ask for it";
    EXPECT_FALSE(LayerMergeBuild::isDeliverable(1, 4));
    markDelivered(0, 1);
    EXPECT_FALSE(LayerMergeBuild::isDeliverable(1, 5));
    // The last stage is 4, so index 7 names no stage and the item is refused.
    store()->setIntegerForKey("merge_build_index", 7);
    EXPECT_FALSE(LayerMergeBuild::isDeliverable(1, 7));

    struct Chains {
        int stage;
        int chains;
    };
    // Chains open two at a time, 8, 10, 12 and 14, and stage 4 adds none. An index off either end,
    // 9 or -1, gets the 8 of stage 0.
    for (const Chains& c : {Chains{0, 8}, Chains{1, 10}, Chains{2, 12}, Chains{3, 14}, Chains{4, 14}, Chains{9, 8}, Chains{-1, 8}}) {
        store()->setIntegerForKey("merge_build_index", c.stage);
        EXPECT_EQ(LayerMergeBuild::typesInPlay(), c.chains) << c.stage;
    }
    // Every stage asks for items the chains of that stage can make.
    for (int stage = 0; stage < LayerMergeBuild::kStageCount; ++stage) {
        store()->setIntegerForKey("merge_build_index", stage);
        // counts holds how many items a stage asks for, 13 for stage 0. A slot with a type above
        // typesInPlay() would ask for an item no chain of that stage makes, and the stage could
        // not be finished.
        for (int slot = 0; slot < LayerMergeBuild::counts[static_cast<std::size_t>(stage)]; ++slot) {
            EXPECT_LE(LayerMergeBuild::buildItems[static_cast<std::size_t>(stage)][static_cast<std::size_t>(slot)].type,
                      LayerMergeBuild::typesInPlay())
                << "stage " << stage << " slot " << slot;
        }
    }
}

TEST_F(LayerMergeBuildTest, TheDeliverableListHoldsEachHeldItemOnceBoardFirst)
{
    // Food is type 5 and sand type 1. Food 5 is listed once for its two pieces, then sand 5; sand
    // 4 is left out because stage 0 does not ask for it.
    savePlate({{0, 0, kMergeFood, 5}, {1, 0, kMergeFood, 5}, {2, 0, kMergeSand, 5}, {3, 0, kMergeSand, 4}});
    // Storage holds pairs of type and level: {4, 6} is new, {5, 5} is the food already listed, and
    // 0*0 is an empty slot. It therefore adds one entry, after those of the board.
    store()->setStringForKey("merge_storage", "4*6*5*5*0*0");
    int* changes = countPosts("merge_build_item_finish");
    MergeBuildButton::recollectFinishedItems();
    EXPECT_EQ(MergeBuildButton::finishedItems, (std::vector<MergeItem>{{5, 5}, {1, 5}, {4, 6}}));
    EXPECT_EQ(*changes, 1);
    MergeBuildButton::recollectFinishedItems();
    EXPECT_EQ(*changes, 1) << "the same length posts nothing";

    struct Offset {
        int j;
        int n;
        float x;
    };
    // Two items stand 200 apart about the middle. Five stand 150 apart starting at -140, so the
    // third is at -140 + 2 * 150 = 160: the longer row starts at the left and is not centred.
    for (const Offset& o : {Offset{0, 1, 0.0f}, Offset{0, 2, -100.0f}, Offset{1, 2, 100.0f}, Offset{0, 5, -140.0f},
                            Offset{1, 5, 10.0f}, Offset{2, 5, 160.0f}}) {
        EXPECT_FLOAT_EQ(LayerMergeBuild::finishedItemOffset(o.j, o.n), o.x) << o.j << " of " << o.n;
    }
}

TEST_F(LayerMergeBuildTest, ADeliveryTakesTheItemAndMarksTheStageAtOnce)
{
    savePlate({{0, 0, kMergeFood, 5}, {1, 0, kMergeFood, 5}, {2, 0, kMergeSand, 5}});
    openLayer();
    EXPECT_EQ(buildButton()->progressLabel()->getString(), "0/13");
    LayerMergeBuild* build = openBuild();
    ASSERT_NE(build, nullptr);
    ASSERT_EQ(build->deliveryRowNode()->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(build->deliveryRowNode()->getChildren()[0]->getPositionX(), -100.0f);
    EXPECT_FALSE(build->go()->isVisible());

    engine::Node* food = build->deliveryRowNode()->getChildren()[0];
    // The tag of an entry is the slot it fills. It is read before the tap, since a delivery may
    // take the entry out of the row.
    const int slot = food->getTag();
    EXPECT_EQ(LayerMergeBuild::buildItems[0][static_cast<std::size_t>(slot)], (MergeItem{kMergeFood, 5}));
    tapNode(childByEntry(food, 50));
    EXPECT_EQ(savedItemCount(), 2) << "one food left the board";
    // Loading again replaces the flags in memory with the saved ones, so the check below proves
    // that the tap reached the store.
    LayerMergeBuild::loadFinished(0);
    EXPECT_TRUE(LayerMergeBuild::finished[static_cast<std::size_t>(slot)]);
    EXPECT_FALSE(LayerMergeBuild::isDeliverable(kMergeFood, 5)) << "the other food is no longer needed";
    EXPECT_EQ(MergeBuildButton::finishedItems, (std::vector<MergeItem>{{1, 5}}));
    EXPECT_EQ(buildButton()->progressLabel()->getString(), "1/13");

    // Killed while the item still flies to its place: the delivery stands, once.
    killAndRestart();
    EXPECT_EQ(LayerMergeBuild::currentDeliveredCount(), 1);
    EXPECT_EQ(savedItemCount(), 2);
}

TEST_F(LayerMergeBuildTest, AnItemNoLongerHeldIsNotDelivered)
{
    savePlate({{0, 0, kMergeFood, 5}});
    openLayer();
    LayerMergeBuild* build = openBuild();
    ASSERT_EQ(build->deliveryRowNode()->getChildrenCount(), 1u);
    // The item goes behind the screen's back.
    layer->board()->removeItemOfKind(kMergeFood, 5);
    // The row still shows the food, as nothing has refreshed it. The tap has to look for the item
    // again; finding none, it fills no slot and brings the list and the row up to date.
    tapNode(childByEntry(build->deliveryRowNode()->getChildren()[0], 50));
    EXPECT_EQ(LayerMergeBuild::currentDeliveredCount(), 0);
    EXPECT_TRUE(MergeBuildButton::finishedItems.empty());
    EXPECT_EQ(build->deliveryRowNode()->getChildrenCount(), 0u);
}

TEST_F(LayerMergeBuildTest, AnotherStageShowsWithoutTouchingTheCurrentOne)
{
    store()->setIntegerForKey("merge_build_index", 1);
    markDelivered(0, 13);
    markDelivered(1, 2);
    savePlate({{0, 0, kMergeBuilding, 8}});
    openLayer();
    LayerMergeBuild* build = openBuild();
    EXPECT_EQ(build->progressLabel()->getString(), "2/15");
    EXPECT_TRUE(build->previous()->isVisible());
    // Previous moves selectIndex alone. merge_build_index stays 1, which is why the button on the
    // layer still reads 2/15 at the end.
    tapNode(build->previous());
    EXPECT_EQ(LayerMergeBuild::selectIndex, 0);
    EXPECT_EQ(build->progressLabel()->getString(), "13/13");
    EXPECT_TRUE(build->completedMarkNode()->isVisible());
    EXPECT_FALSE(build->deliveryAreaNode()->isVisible());
    // The tests below find the reward of a finished current stage after 21 steps, so 30 are enough
    // to show that none comes.
    step(30);
    EXPECT_EQ(layer->getChildByName("LayerMergeBuildReward"), nullptr) << "an earlier stage pays nothing";
    tapNode(childByEntries(build->stagePanel(0)->getParent(), {113, 4}));
    step(30);
    EXPECT_EQ(buildButton()->progressLabel()->getString(), "2/15");
    EXPECT_EQ(layer->board()->itemAt(0, 0)->checkMark() != nullptr, true) << "still marked for stage 1";
}

TEST_F(LayerMergeBuildTest, TheCountUpRollsItsDigitsAndEndsOnTheReward)
{
    struct Case {
        int coins;
        int step;
        int shown;
    };
    // For small values the figure is 111 * (step % 10) + 210: step 9 gives 999 + 210 = 1209 and
    // step 10 falls back to 210, so it does not climb evenly. A large reward adds thousands:
    // halfway to 1000000 it shows 499210. Step 120 breaks the pattern and must give the exact
    // reward, the figure left on screen.
    const Case cases[] = {{10000, 1, 321},    {10000, 2, 432},         {10000, 9, 1209}, {10000, 10, 210},
                          {10000, 120, 10000}, {1000000, 60, 499210}, {1000000, 120, 1000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMergeBuildReward::countUpValue(c.coins, c.step), c.shown) << c.coins << " step " << c.step;
    }
}

TEST_F(LayerMergeBuildTest, AFinishedStagePaysOnceAndTheBuildMovesOn)
{
    store()->setIntegerForKey("merge_build_index", 3);
    // Stage 3 asks for 23 items, so it is already finished when the screen opens and the reward
    // comes without a delivery.
    markDelivered(3, 23);
    savePlate({{0, 0, kMergeTreasure, 9}});
    openLayer();
    LayerMergeBuild* build = openBuild();
    step(21);
    auto* reward = dynamic_cast<LayerMergeBuildReward*>(layer->getChildByName("LayerMergeBuildReward"));
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->claimButton()->isEnabled());
    // The claim button is still disabled when the popup appears, so the tap waits for the 120
    // steps of the count-up.
    step(120);
    EXPECT_EQ(reward->counter()->getString(), "70,000");
    tapNode(reward->claimButton());
    EXPECT_EQ(ItemCoins::coins(), 5000 + 70000) << "paid at the tap";
    EXPECT_EQ(LayerMergeBuild::index(), 4);
    EXPECT_EQ(LayerMergeBuild::selectIndex, 4);
    EXPECT_EQ(MergeBuildButton::finishedItems, (std::vector<MergeItem>{{13, 9}})) << "recollected for stage 4";
    EXPECT_EQ(build->progressLabel()->getString(), "0/29");
    killAndRestart();
    EXPECT_EQ(ItemCoins::coins(), 75000);
    EXPECT_EQ(LayerMergeBuild::index(), 4);
}

// The reward opens a moment after the screen shows the finished stage; a tap on previous or next
// in that moment shows another stage, and the popup still pays the stage that was finished.
TEST_F(LayerMergeBuildTest, AStageSwitchBeforeTheRewardOpensStillPaysTheFinishedStage)
{
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "next" : "previous");
        // Both passes share one store, so the index, the last stage's flag and the stage flags are
        // put back by hand. Coins carry over, hence the balance kept in before.
        store()->setIntegerForKey("merge_build_index", 3);
        store()->setIntegerForKey("merge_build_all", 0);
        markDelivered(3, 22);
        // With slots 0 to 21 filled, slot 22 is the one left, and the plate holds just the item it
        // asks for, so a single tap finishes the stage.
        const MergeItem last = LayerMergeBuild::buildItems[3][22];
        savePlate({{0, 0, last.type, last.level}});
        const int before = ItemCoins::coins();
        openLayer();
        LayerMergeBuild* build = openBuild();
        ASSERT_EQ(build->deliveryRowNode()->getChildrenCount(), 1u);
        tapNode(childByEntry(build->deliveryRowNode()->getChildren()[0], 50));
        // The stage shows finished once the item has flown in; its reward opens a third of a second later.
        ASSERT_GT(engine::test::stepUntil([build] { return build->completedMarkNode()->isVisible(); }, 300), 0);
        // Next puts stage 4 on view and previous stage 2 while the reward is still waiting to
        // open. The popup has to hold on to stage 3: going by selectIndex at the claim could pay
        // the 1000000 of stage 4 and set merge_build_all.
        tapNode(forward ? build->next() : build->previous());
        EXPECT_EQ(LayerMergeBuild::selectIndex, forward ? 4 : 2);
        step(21);
        auto* reward = dynamic_cast<LayerMergeBuildReward*>(layer->getChildByName("LayerMergeBuildReward"));
        ASSERT_NE(reward, nullptr);
        step(121);
        EXPECT_EQ(reward->counter()->getString(), "70,000");
        tapNode(reward->claimButton());
        EXPECT_EQ(ItemCoins::coins(), before + 70000);
        EXPECT_EQ(LayerMergeBuild::index(), 4);
        EXPECT_EQ(store()->getIntegerForKey("merge_build_all", 0), 0) << "the last stage is not given up";
        killAndRestart();
    }
}

TEST_F(LayerMergeBuildTest, TheLastStagePaysItsMillionOnceASeason)
{
    store()->setIntegerForKey("merge_build_index", 4);
    markDelivered(4, 29);
    openLayer();
    openBuild();
    step(21);
    auto* reward = dynamic_cast<LayerMergeBuildReward*>(layer->getChildByName("LayerMergeBuildReward"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(store()->getIntegerForKey("merge_build_all", 0), 0) << "not given up before it is claimed";

    // Killed before the claim: the reward is still there on the next opening.
    killAndRestart();
    openLayer();
    LayerMergeBuild* build = openBuild();
    step(21);
    reward = dynamic_cast<LayerMergeBuildReward*>(layer->getChildByName("LayerMergeBuildReward"));
    ASSERT_NE(reward, nullptr);
    step(121);
    tapNode(reward->claimButton());
    EXPECT_EQ(ItemCoins::coins(), 1005000);
    // No stage follows 4, so the index stays where it is and merge_build_all records the claim.
    // The flags still read as 29 of 29, so without this key refresh() could not tell a paid stage
    // from one waiting for its reward.
    EXPECT_EQ(store()->getIntegerForKey("merge_build_all", 0), 1);
    EXPECT_EQ(LayerMergeBuild::index(), 4);
    step(30);
    build->refresh();
    step(30);
    EXPECT_EQ(layer->getChildByName("LayerMergeBuildReward"), nullptr) << "once a season";
}

TEST_F(LayerMergeBuildTest, TheOverviewGrowsTheStageInTheMiddleAndPicksOne)
{
    struct Case {
        int stage;
        float x;
        float scale;
    };
    // Stages lie 574.43 apart, and the scale drops by 0.2 over one such distance, down to 0.8. At
    // -861 the view is about halfway between stages 1 and 2, so both get 1 - 0.5 * 0.2 = 0.9,
    // while 0 and 3 are one and a half away and stay at 0.8.
    const Case cases[] = {{1, -861.0f, 0.900f}, {2, -861.0f, 0.900f}, {0, -861.0f, 0.8f}, {3, -861.0f, 0.8f}, {2, -1148.86f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(LayerMergeBuildOverview::stageScale(c.stage, c.x), c.scale, 0.001f) << c.stage << " at " << c.x;
    }
    store()->setIntegerForKey("merge_build_index", 2);
    openLayer();
    LayerMergeBuild* build = openBuild();
    tapNode(childByEntries(build->stagePanel(0)->getParent(), {3621, 3622}));
    auto* overview = dynamic_cast<LayerMergeBuildOverview*>(layer->getChildByName("LayerMergeOverView"));
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->currentMark(2)->isVisible());
    EXPECT_FALSE(overview->currentMark(1)->isVisible());
    EXPECT_FLOAT_EQ(overview->stageItem(2)->getScale(), 1.0f);
    // Two stage widths in, at 2 * 574.43 = 1148.86, is the offset where stage 2 has its full
    // scale.
    EXPECT_FLOAT_EQ(overview->scroll()->getInnerContainerPosition().x, -574.43f * 2);
    step(70);
    engine::Node* stageOne = overview->scroll()->getChildByName("Button1");
    // The handler gets the two events of a tap directly, so the pick does not depend on where the
    // scroll has put the button.
    overview->onButtonTouch(stageOne, engine::ui::Widget::TouchEventType::BEGAN);
    overview->onButtonTouch(stageOne, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(LayerMergeBuild::selectIndex, 1);
    step(67);
    EXPECT_EQ(layer->getChildByName("LayerMergeOverView"), nullptr);
}

TEST_F(LayerMergeBuildTest, ANewSeasonStartsTheBuildAtItsFirstStage)
{
    store()->setIntegerForKey("merge_build_index", 3);
    store()->setDoubleForKey("merge_endtime", 0.0);
    // Zero as the end means no season, and asking for the seconds left starts one and resets the
    // build. The layer opened next therefore finds index 0 in place of 3.
    EXPECT_EQ(LayerMergeEvent::seasonSecondsLeft(), LayerMergeEvent::kSeasonSeconds);
    openLayer();
    EXPECT_EQ(buildButton()->progressLabel()->getString(), "0/13");
    EXPECT_EQ(buildButton()->thumbnailSprite()->getResourceName(), "shout/recursion/thumbnail0.png");
}

} // namespace
