/*
 * Runs the building screen on top of the board, both built from the same saved slots, and checks
 * how a roll fills the building, what its completion pays, and what happens without dice or with
 * an odd index. Tests tap the roll button and step until the running flag drops or the progress
 * reaches 60, then compare coins, dice and inventory with values read beforehand. The building to
 * show is passed through a static index, which must be set before the screen is created.
 */
#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourneyBuilding.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoins.h"
#include "events/dice/LayerAsiaJourneyShopSuperDice.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

using engine::test::stepUntil;

// The first building of the shipped board stands on place 45.
constexpr int kBuildingPlace = 45;

class AsiaJourneyBuildingTest : public dice_test::DiceTest {
protected:
    // The board screen on the building of `index` at `progress`, with the building screen over it.
    void open(int progress, int dice, std::initializer_list<std::pair<int, int>> more = {})
    {
        // The defaults place the token on the first building, put its progress in slot 7, run its
        // timer for another 1800 seconds and start a coins task with a target too large to be
        // reached here.
        std::vector<std::pair<int, int>> slots = {{1, dice}, {3, 6}, {4, kBuildingPlace}, {7, progress},
                                                  {21, now() + 1800}, {16, now() + 5000}, {17, 3}, {18, 900000}};
        // Extra pairs go to the end and are written last, so they override a default for the same
        // slot: a pair for 21 replaces the 1800 seconds ahead.
        slots.insert(slots.end(), more.begin(), more.end());
        engine::UserDefault::getInstance()->setStringForKey("asiajourney_config", "");
        startAsia({});
        LayerAsiaJourney::loadConfigs();
        for (const auto& [index, value] : slots) {
            LayerAsiaJourney::configs[static_cast<std::size_t>(index)] = value;
        }
        // Saved before the screens are created, since they show what the slots hold at that time.
        LayerAsiaJourney::saveConfigs();
        board = LayerAsiaJourney::create();
        scene->addChild(board, 0, stringTableEntry(183));
        LayerAsiaJourneyBuilding::buildingIndex = 0;
        building = LayerAsiaJourneyBuilding::create();
        scene->addChild(building, 0, stringTableEntry(LayerAsiaJourneyBuilding::kNodeNameEntry));
        // Half a second for both screens to come in, so that the roll button can be tapped.
        step(30);
    }
    engine::Node* rollButton() const { return building->findChildByName(stringTableEntry(1110)); }
    std::string barLabel() const
    {
        return static_cast<engine::ui::Text*>(building->findChildByName(stringTableEntry(1143))
                                                  ->getChildByName(stringTableEntry(700)))
            ->getString();
    }
    bool buildingOpen() const { return scene->getChildByName(stringTableEntry(1148)) != nullptr; }

    LayerAsiaJourney* board = nullptr;
    LayerAsiaJourneyBuilding* building = nullptr;
};

TEST_F(AsiaJourneyBuildingTest, TheScreenShowsTheBuildingItsCoinsAndTheDice)
{
    open(55, 2, {{0, 5}});
    EXPECT_EQ(barLabel(), "55/60");
    // The bar works in percent while the label shows the raw count: 55 of 60 is about 91.7.
    EXPECT_FLOAT_EQ(static_cast<engine::ui::LoadingBar*>(building->findChildByName(stringTableEntry(1143))
                                                             ->getChildByName(stringTableEntry(53)))
                        ->getPercent(),
                    55.0f / 60.0f * 100.0f);
    EXPECT_EQ(static_cast<engine::ui::Text*>(building->findChildByName(stringTableEntry(1116)))->getString(), "2");
    EXPECT_EQ(static_cast<engine::ui::Text*>(building->findChildByName(stringTableEntry(1125))->getParent()
                                                 ->getChildByName(stringTableEntry(700)))
                  ->getString(),
              "5/12");
    EXPECT_EQ(building->findChildByName(stringTableEntry(1287))->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(LayerAsiaJourneyBuilding::completionCoins(2), 10000);
    EXPECT_EQ(LayerAsiaJourneyBuilding::completionCoins(3), 11000);
}

TEST_F(AsiaJourneyBuildingTest, ARollFillsTheBuildingPieceByPiece)
{
    open(10, 2, {{6, now() + 600}});
    tapNode(rollButton());
    EXPECT_TRUE(LayerAsiaJourney::isRunning);
    EXPECT_EQ(LayerAsiaJourney::dice(), 1);
    ASSERT_GT(stepUntil([] { return !LayerAsiaJourney::isRunning; }, 600), 0);
    // The face is random, so the expected progress is worked out from the face that actually fell,
    // after the screen unlocks.
    const int steps = LayerAsiaJourney::faceSteps(LayerAsiaJourney::lastFace());
    EXPECT_EQ(LayerAsiaJourney::buildingProgress(0), 10 + steps);
    EXPECT_EQ(barLabel(), std::to_string(10 + steps) + "/60");
    EXPECT_TRUE(buildingOpen());
}

TEST_F(AsiaJourneyBuildingTest, CompletingPaysCoinsAndPrizesOnceAndCloses)
{
    struct Case {
        int timerAhead;
        bool prizes;
        int closesWithin;
    };
    for (const Case& c : {Case{1800, true, 60 * 8}, Case{-10, false, 60 * 8}}) {
        // At 59 of 60 a single piece completes the building, whatever the die shows. The
        // overriding slot 21 puts the timer's end either ahead of the clock, where prizes are due,
        // or 10 seconds behind it, where only the coins are.
        open(59, 1, {{21, now() + c.timerAhead}});
        const int coins = ItemCoins::coins();
        const int boosters = ItemInventory::itemCount(kItemExtraMoves);
        tapNode(rollButton());
        // The die, then the piece that fills it pays; the completion shows after the last piece.
        ASSERT_GT(stepUntil([] { return LayerAsiaJourney::buildingProgress(0) == 60; }, 200), 0);
        // Progress and coins are awaited separately, because the coins may change a few frames
        // after the count reaches 60.
        ASSERT_GT(stepUntil([this, coins] { return ItemCoins::coins() != coins; }, 200), 0);
        EXPECT_EQ(ItemCoins::coins() - coins, 10000);
        EXPECT_EQ(LayerAsiaJourney::taskCount(), 20000);
        // Prizes: one extra move, three dice, one lightning for the first building.
        EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves) - boosters, c.prizes ? 1 : 0);
        // The only die was spent on the roll, so the count is the prize alone: three in time, none
        // when late.
        EXPECT_EQ(LayerAsiaJourney::dice(), c.prizes ? 3 : 0);
        const engine::Node* die = scene->findChildByName(stringTableEntry(1111));
        ASSERT_NE(die, nullptr);
        // The die's place is noted now, while the building screen is still open, because its node
        // goes away with the screen. It is compared below with the point where the dice prize
        // starts.
        const engine::Vec2 dieAt = die->convertToWorldSpaceAR(engine::Vec2());
        EXPECT_GT(stepUntil([this] { return !buildingOpen(); }, c.closesWithin), 0);
        EXPECT_FALSE(LayerAsiaJourney::isRunning);
        // The prizes show in the three-reward popup, the dice flying back to the die.
        LayerRewardList3* shown = nullptr;
        for (engine::Node* child : scene->getChildren()) {
            shown = shown != nullptr ? shown : dynamic_cast<LayerRewardList3*>(child);
        }
        // A late completion must show no popup at all, so its absence is checked as strictly as
        // its presence.
        ASSERT_EQ(shown != nullptr, c.prizes);
        if (shown != nullptr) {
            ASSERT_EQ(shown->drops().size(), 3u);
            EXPECT_EQ(shown->drops()[0].kind, LayerAsiaJourneyBuilding::prize(0, 0).kind);
            EXPECT_EQ(shown->drops()[0].start, LayerRewardList3::kDefaultTarget);
            // The dice are the second drop and begin at the die's old place, within one unit. The
            // other two use the popup's default point.
            EXPECT_EQ(shown->drops()[1].kind, kItemAsiaDice);
            EXPECT_EQ(shown->drops()[1].amount, 3);
            EXPECT_LT(shown->drops()[1].start.distance(dieAt), 1.0f);
            EXPECT_EQ(shown->drops()[2].start, LayerRewardList3::kDefaultTarget);
        }
        // The pop-up's flight and the prize popup pay nothing more.
        step(60 * 3);
        EXPECT_EQ(ItemCoins::coins() - coins, 10000);
        EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves) - boosters, c.prizes ? 1 : 0);
        // The board shows the finished building at once: the roll panel is back.
        EXPECT_LT(board->findChildByName(stringTableEntry(3790))->getPositionY(), 0.0f);
        board->removeFromParent();
        // Loops over a copy of the child list, because removing a child changes the list itself.
        for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) {
            child->removeFromParent();
        }
    }
}

TEST_F(AsiaJourneyBuildingTest, ACompleteBuildingIsNotPaidAgain)
{
    // The building is already full. The roll still runs and unlocks, but it pays nothing, and the
    // screen stays open instead of closing as it does after a completion.
    open(60, 2);
    const int coins = ItemCoins::coins();
    tapNode(rollButton());
    ASSERT_GT(stepUntil([] { return !LayerAsiaJourney::isRunning; }, 600), 0);
    step(60 * 6);
    EXPECT_EQ(ItemCoins::coins(), coins);
    EXPECT_TRUE(buildingOpen());
}

TEST_F(AsiaJourneyBuildingTest, AProcessEndingMidCompletionPaysOnce)
{
    open(59, 1);
    const int coins = ItemCoins::coins();
    tapNode(rollButton());
    ASSERT_GT(stepUntil([] { return LayerAsiaJourney::buildingProgress(0) == 60; }, 200), 0);
    // One frame after the building fills, everything is removed, long before the completion has
    // been shown. The full reward must survive the restart, so payment cannot wait for the
    // animation.
    step();
    scene->removeAllChildren();
    restartProcess();
    EXPECT_EQ(ItemCoins::coins() - coins, 10000);
    EXPECT_EQ(LayerAsiaJourney::buildingProgress(0), 60);
    // One die was held and spent, and the prize brought three, so 3 also shows that the prize was
    // granted once.
    EXPECT_EQ(LayerAsiaJourney::dice(), 3);
    // The board reopened stands on a finished building: nothing to complete again.
    board = LayerAsiaJourney::create();
    scene->addChild(board, 0, stringTableEntry(183));
    step(60);
    EXPECT_LT(board->findChildByName(stringTableEntry(3790))->getPositionY(), 0.0f);
    EXPECT_EQ(ItemCoins::coins() - coins, 10000);
}

TEST_F(AsiaJourneyBuildingTest, WithoutDiceARollOpensTheShopOfTheBoostShown)
{
    struct Case {
        int minute;
        bool extraCoins;
    };
    // The boost on offer changes on the quarter hour: at 12:14 the extra coins shop opens, at
    // 12:15 the super dice shop. The clock is set before the screens are built.
    for (const Case& c : {Case{14, true}, Case{15, false}}) {
        setDate(2026, 3, 10, 12, c.minute, 0);
        open(10, 0);
        tapNode(rollButton());
        EXPECT_FALSE(LayerAsiaJourney::isRunning);
        EXPECT_EQ(scene->getChildByName(LayerAsiaJourneyShopExtraCoins::nodeName()) != nullptr, c.extraCoins);
        EXPECT_EQ(scene->getChildByName(LayerAsiaJourneyShopSuperDice::nodeName()) != nullptr, !c.extraCoins);
        EXPECT_EQ(LayerAsiaJourney::buildingProgress(0), 10);
        // Clears both screens and the shop, so the next case does not find a shop opened by this
        // one.
        scene->removeAllChildren();
        step();
    }
}

TEST_F(AsiaJourneyBuildingTest, AStrangeBuildingIndexReadsTheTablesItHas)
{
    for (int index : {-4, 9}) {
        LayerAsiaJourneyBuilding::buildingIndex = index;
        // There are seven buildings, 0 to 6, so -4 is read as 0 and 9 as 6. Prize lookups accept
        // the raw index as well.
        EXPECT_EQ(LayerAsiaJourneyBuilding::clampedBuilding(), index < 0 ? 0 : 6);
        EXPECT_EQ(LayerAsiaJourneyBuilding::prize(index, 1).kind, kItemAsiaDice);
    }
    startAsia({{1, 1}});
    LayerAsiaJourneyBuilding::buildingIndex = 9;
    building = LayerAsiaJourneyBuilding::create();
    scene->addChild(building);
    step(30);
    EXPECT_EQ(barLabel(), "0/60");
    // A roll with the index out of range must still run to its end and unlock the screen, yet
    // leave the label at 0 and slot 29 unwritten.
    tapNode(rollButton());
    ASSERT_GT(stepUntil([] { return !LayerAsiaJourney::isRunning; }, 600), 0);
    EXPECT_EQ(slot(29), 0);
    EXPECT_EQ(barLabel(), "0/60");
}

} // namespace
