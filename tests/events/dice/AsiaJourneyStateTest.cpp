/*
 * Checks the asia journey's saved state through LayerAsiaJourney's static functions, without
 * opening a screen. Most tests save a star-separated string of slots, call the getters and
 * setters, and compare the outcome with a single slot or with the whole string. Getters limit what
 * they return, so a damaged value can read differently from what is stored, and several tests look
 * at both. The parsed slots and the end time are statics, so new saved text counts only once the
 * parsed copy is dropped. Periods are saved as end times, which is why cases are offsets from
 * now().
 */
#include <cstdlib>
#include <set>

#include "DiceTestSupport.h"

namespace {

using dice_test::asiaConfig;

class AsiaJourneyStateTest : public dice_test::DiceTest {
protected:
    static std::string saved() { return engine::UserDefault::getInstance()->getStringForKey("asiajourney_config", ""); }
    static void save(const std::string& text)
    {
        engine::UserDefault::getInstance()->setStringForKey("asiajourney_config", text);
        // The parsed slots outlive a case; without this clear the next read would still answer
        // from the previous text.
        LayerAsiaJourney::configs.clear();
    }
};

TEST_F(AsiaJourneyStateTest, SavedStringsReadBackAsTheirSlots)
{
    struct Case {
        const char* text;
        std::vector<int> first;
        std::size_t size;
    };
    // A text without a star gives all zeros, even "5". Otherwise a part that is no number reads as
    // 0, missing slots are filled up to 32, and a number too large for an int stops at 2147483647.
    const Case cases[] = {
        {"", {0, 0, 0}, 32},
        {"5", {0, 0, 0}, 32},
        {"3*4", {3, 4, 0, 0}, 32},
        {"abc*7*x9", {0, 7, 0, 0}, 32},
        {"99999999999*-2", {2147483647, -2, 0}, 32},
    };
    for (const Case& c : cases) {
        save(c.text);
        // This call also does the parsing: configs is empty after save(), so it has to come before
        // the size check. A stored -2 stays in the slot but reads as 0 dice.
        EXPECT_EQ(LayerAsiaJourney::dice(), std::max(c.first[1], 0)) << c.text;
        ASSERT_EQ(LayerAsiaJourney::configs.size(), c.size) << c.text;
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(LayerAsiaJourney::configs[i], c.first[i]) << c.text << " slot " << i;
        }
    }
    // Slots past the 32 are kept and written back with the next change.
    save(asiaConfig({{1, 4}}) + "*77*88");
    LayerAsiaJourney::addDice(1);
    EXPECT_EQ(saved(), asiaConfig({{1, 5}}) + "*77*88");
}

TEST_F(AsiaJourneyStateTest, CountsAndIndicesStayInTheirRanges)
{
    // The slots hold values outside their ranges: negative counts read as 0 and a last face of 12
    // reads as 8.
    save(asiaConfig({{0, -4}, {1, -3}, {2, 12}}));
    EXPECT_EQ(LayerAsiaJourney::stars(), 0);
    EXPECT_EQ(LayerAsiaJourney::dice(), 0);
    EXPECT_EQ(LayerAsiaJourney::lastFace(), 8);
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "aisa_dice_changed", [&posts](engine::Ref*) { ++posts; });
    LayerAsiaJourney::addDice(2);
    LayerAsiaJourney::addDice(-5);
    EXPECT_EQ(LayerAsiaJourney::dice(), 0);
    // Each change posts, including the one that takes away more dice than there are and ends at 0.
    EXPECT_EQ(posts, 2);
    LayerAsiaJourney::changeCount(5);
    LayerAsiaJourney::changeCount(-9);
    EXPECT_EQ(LayerAsiaJourney::stars(), 0);

    // Faces 8 and -1 are ignored by the setter, so slot 2 keeps the 3.
    LayerAsiaJourney::setLastFace(3);
    LayerAsiaJourney::setLastFace(8);
    LayerAsiaJourney::setLastFace(-1);
    EXPECT_EQ(slot(2), 3);

    struct Progress {
        int index;
        int value;
        int stored;
    };
    // The cap depends on the building: index 3 stops at 60, index 7 at 100. Building i is kept in
    // slot 7 + i, so index 7 ends up in slot 14.
    for (const Progress& p : {Progress{3, 75, 60}, Progress{7, 150, 100}, Progress{0, -3, 0}, Progress{6, 59, 59}}) {
        LayerAsiaJourney::setBuildingProgress(p.index, p.value);
        EXPECT_EQ(LayerAsiaJourney::buildingProgress(p.index), p.stored) << p.index;
        EXPECT_EQ(slot(7 + static_cast<std::size_t>(p.index)), p.stored) << p.index;
    }
    // By the same sum, index 8 would land in slot 15 and index -1 in slot 6, the end of the super
    // dice period. Comparing the whole string shows that no neighbouring slot was written.
    const std::string before = saved();
    LayerAsiaJourney::setBuildingProgress(8, 5);
    LayerAsiaJourney::setBuildingProgress(-1, 5);
    LayerAsiaJourney::startBuildingTimer(8);
    LayerAsiaJourney::startBuildingTimer(-1);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(LayerAsiaJourney::buildingProgress(8), 0);
    EXPECT_EQ(LayerAsiaJourney::buildingProgress(-1), 0);
    EXPECT_EQ(LayerAsiaJourney::buildingTimerSecondsLeft(-1), 0);
}

TEST_F(AsiaJourneyStateTest, FacesStepDoubledWhileSuperDiceRun)
{
    for (int face = 0; face < 8; ++face) {
        EXPECT_EQ(LayerAsiaJourney::faceSteps(face), LayerAsiaJourney::diceSides[static_cast<std::size_t>(face)]);
    }
    // An index outside the eight faces moves one step, and the last check shows that super dice do
    // not double it.
    EXPECT_EQ(LayerAsiaJourney::faceSteps(8), 1);
    EXPECT_EQ(LayerAsiaJourney::faceSteps(-1), 1);
    LayerAsiaJourney::addSuperDiceTime();
    EXPECT_EQ(LayerAsiaJourney::faceSteps(7), 40);
    EXPECT_EQ(LayerAsiaJourney::faceSteps(0), 2);
    EXPECT_EQ(LayerAsiaJourney::faceSteps(8), 1);
}

TEST_F(AsiaJourneyStateTest, BoostPeriodsReadWithinTheirBounds)
{
    struct Case {
        int superAhead;
        int superLeft;
        int coinsAhead;
        int coinsLeft;
    };
    // The two limits differ by one second: super dice with exactly 36000 seconds ahead already
    // read as 0, while extra coins accept 36000 and drop 36001. An end further ahead than the
    // limit counts as no period at all, not as a full one.
    for (const Case& c : {Case{36000, 0, 36000, 36000}, Case{35999, 35999, 36001, 0}, Case{1, 1, 1, 1},
                          Case{0, 0, 0, 0}, Case{-20, 0, -20, 0}}) {
        save(asiaConfig({{5, now() + c.coinsAhead}, {6, now() + c.superAhead}}));
        EXPECT_EQ(LayerAsiaJourney::superDiceSecondsLeft(), c.superLeft) << c.superAhead;
        EXPECT_EQ(LayerAsiaJourney::extraCoinsSecondsLeft(), c.coinsLeft) << c.coinsAhead;
    }
    // A pack extends a running period and starts an ended one.
    save(asiaConfig({{5, now() - 50}, {6, now() + 1000}}));
    LayerAsiaJourney::addSuperDiceTime();
    LayerAsiaJourney::addExtraCoinsTime();
    EXPECT_EQ(LayerAsiaJourney::superDiceSecondsLeft(), 2800);
    EXPECT_EQ(LayerAsiaJourney::extraCoinsSecondsLeft(), 1800);
}

TEST_F(AsiaJourneyStateTest, TasksCountOnlyTheirOwnKindUpToTheTarget)
{
    save(asiaConfig({{16, now() + 100}, {17, 3}, {18, 12000}}));
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "aisa_task_changed", [&posts](engine::Ref*) { ++posts; });
    // The saved task is of type 3, so a roll neither counts nor posts.
    LayerAsiaJourney::addTaskProgress(kAsiaTaskRolls, 1);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(slot(19), 0);
    for (int i = 0; i < 3; ++i) {
        LayerAsiaJourney::addTaskProgress(kAsiaTaskCoins, 5000);
    }
    // The slot keeps the full 3 * 5000 = 15000, and only the getter stops at the target of 12000.
    EXPECT_EQ(slot(19), 15000);
    EXPECT_EQ(LayerAsiaJourney::taskCount(), 12000);
    EXPECT_EQ(posts, 3);

    struct Target {
        int stored;
        int read;
    };
    // A target of 0 or less reads as 2, so code that divides by the target has a usable number.
    // The count of 5 then reads as 2, 2, 1 and 5.
    for (const Target& t : {Target{0, 2}, Target{-7, 2}, Target{1, 1}, Target{30, 30}}) {
        save(asiaConfig({{18, t.stored}, {19, 5}}));
        EXPECT_EQ(LayerAsiaJourney::taskTarget(), t.read);
        EXPECT_EQ(LayerAsiaJourney::taskCount(), std::min(5, t.read));
    }
    // A task lasts at most 100800 seconds; one second more reads as expired, as does an end that
    // is right now.
    for (const auto& [ahead, left] : {std::pair{100800, 100800}, {100801, 0}, {0, 0}, {1, 1}}) {
        save(asiaConfig({{16, now() + ahead}}));
        EXPECT_EQ(LayerAsiaJourney::taskSecondsLeft(), left) << ahead;
    }
}

TEST_F(AsiaJourneyStateTest, DrawnTasksHaveTheTargetsOfTheirType)
{
    // A fixed seed gives rand() the same sequence on each run, so the draws do not vary between
    // runs of the same build.
    std::srand(7);
    std::set<int> types;
    for (int draw = 0; draw < 300; ++draw) {
        // The count is made non-zero before each draw, so the zero found in slot 19 is the draw's
        // own work.
        LayerAsiaJourney::setTaskCount(9);
        LayerAsiaJourney::drawTask();
        const int type = LayerAsiaJourney::taskType();
        // Read from the slot and not through taskTarget(), whose lower limit could hide a bad
        // draw.
        const int target = slot(18);
        types.insert(type);
        EXPECT_EQ(slot(19), 0);
        EXPECT_EQ(LayerAsiaJourney::taskSecondsLeft(), 100800);
        switch (type) {
        case 0: EXPECT_TRUE(target >= 30 && target <= 49) << target; break;
        case 1: EXPECT_TRUE(target >= 10 && target <= 19) << target; break;
        case 2: EXPECT_TRUE(target >= 80 && target <= 109) << target; break;
        case 3: EXPECT_TRUE(target >= 11000 && target <= 16000 && target % 1000 == 0) << target; break;
        case 4: EXPECT_TRUE(target >= 2 && target <= 5) << target; break;
        default: ADD_FAILURE() << type;
        }
    }
    EXPECT_EQ(types.size(), 5u);
}

TEST_F(AsiaJourneyStateTest, StarsBecomeDiceInSetsOfTwelve)
{
    struct Case {
        int stars;
        int dice;
        int savedStarsAfter;
        int diceAfter;
    };
    // A damaged negative count converts nothing and is kept as it was saved.
    for (const Case& c : {Case{27, 0, 3, 6}, Case{11, 2, 11, 2}, Case{12, 0, 0, 3}, Case{-5, 1, -5, 1}}) {
        // Twelve stars make three dice: 27 stars are two sets, giving 6 dice and leaving 3 stars.
        // throwableDice() counts those dice before the conversion, so it must agree with dice()
        // after it.
        save(asiaConfig({{0, c.stars}, {1, c.dice}}));
        EXPECT_EQ(LayerAsiaJourney::throwableDice(), c.diceAfter) << c.stars;
        LayerAsiaJourney::convertStarsToDice();
        EXPECT_EQ(slot(0), c.savedStarsAfter) << c.stars;
        EXPECT_EQ(LayerAsiaJourney::dice(), c.diceAfter) << c.stars;
    }
}

TEST_F(AsiaJourneyStateTest, AutoShowWaitsTwentyMinutesAndNeedsTwoDice)
{
    struct Case {
        int stars;
        int dice;
        int shownAgo;
        bool show;
    };
    // More than 1200 seconds must have passed, so 1200 itself is too early. Dice that stars would
    // give count too: 12 stars with no dice are enough, 11 stars with one die are not. A last
    // showing in the future also blocks.
    const Case cases[] = {
        {0, 2, 1201, true}, {0, 2, 1200, false}, {0, 1, 5000, false}, {12, 0, 5000, true},
        {11, 1, 5000, false}, {0, 5, -3000, false},
    };
    for (const Case& c : cases) {
        save(asiaConfig({{0, c.stars}, {1, c.dice}, {31, now() - c.shownAgo}}));
        EXPECT_EQ(LayerAsiaJourney::shouldAutoShow(), c.show) << c.stars << " " << c.dice << " " << c.shownAgo;
    }
    // Slot 31 is 0 here, which counts as shown long ago.
    save(asiaConfig({{1, 3}}));
    EXPECT_TRUE(LayerAsiaJourney::shouldAutoShow());
    LayerAsiaJourney::markAutoShown();
    EXPECT_FALSE(LayerAsiaJourney::shouldAutoShow());
    advance(1201);
    EXPECT_TRUE(LayerAsiaJourney::shouldAutoShow());
}

TEST_F(AsiaJourneyStateTest, ANewJourneyKeepsGuidesAndPaidPeriods)
{
    // Slots 3, 5, 6, 29 and 30 should survive the reset. The other slots get values that differ
    // from what a new journey holds, so that a slot left alone would be noticed.
    save(asiaConfig({{0, 5}, {1, 9}, {3, 6}, {4, 200}, {5, now() + 700}, {6, now() + 900}, {14, 80}, {15, 5000},
                     {20, 4}, {29, 1}, {30, 1}, {31, 77}}));
    LayerAsiaJourney::reset();
    EXPECT_EQ(LayerAsiaJourney::dice(), 2);
    EXPECT_EQ(LayerAsiaJourney::lastFace(), 7);
    EXPECT_EQ(LayerAsiaJourney::guideStep(), 6);
    EXPECT_EQ(LayerAsiaJourney::extraCoinsSecondsLeft(), 700);
    EXPECT_EQ(LayerAsiaJourney::superDiceSecondsLeft(), 900);
    EXPECT_EQ(LayerAsiaJourney::taskGuideIndex(), 1);
    EXPECT_EQ(LayerAsiaJourney::buildingGuideIndex(), 1);
    for (std::size_t cleared : {0u, 4u, 14u, 15u, 20u, 31u}) {
        EXPECT_EQ(slot(cleared), 0) << cleared;
    }
    EXPECT_EQ(LayerAsiaJourney::taskSecondsLeft(), 100800);
}

TEST_F(AsiaJourneyStateTest, TheEventWindowIsFiveDays)
{
    for (const auto& [ahead, left] : {std::pair{432000, 432000}, {432001, -1}, {0, -1}, {1, 1}}) {
        // The end time is cached in this static, so it goes back to -1 before each case to have
        // the saved key read again. An event that is over, or ends too far ahead, gives -1 and not
        // 0.
        LayerAsiaJourney::endTime = -1;
        engine::UserDefault::getInstance()->setDoubleForKey("asiajourney_endtime", now() + ahead);
        EXPECT_EQ(LayerAsiaJourney::secondsLeft(), left) << ahead;
    }
}

} // namespace
