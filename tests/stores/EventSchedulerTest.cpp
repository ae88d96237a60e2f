/*
 * Checks which timed events start when the home map is built, and what their starts write to the
 * save. A test sets the level, saved end times and run counts, then calls EventScheduler::init or
 * tryStart and reads the list of active events. The second of the clock picks where the rotation
 * begins, while level, free places, cooldown and run counts decide what may start. Later tests
 * call the events' own reset, checkNewRound and secondsLeft directly.
 */
#include "stores/EventScheduler.h"

#include <string>

#include "StoresTestSupport.h"
#include "common/SavedSettings.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerWishWheel.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerWonderDeals.h"

namespace {

using Actives = std::vector<EActivitiesType>;

class EventSchedulerTest : public stores_test::StoresTest {
protected:
    // The home map is built at second `second` of the minute.
    static void buildHomeMapAt(int second)
    {
        setDate(2026, 6, 10, 12, 0, second);
        EventScheduler::init();
    }
    static std::string runCounts() { return store()->getStringForKey("activities_valid", ""); }
    // End times are saved as doubles; the cast makes them comparable with the whole seconds of
    // now().
    static int savedEnd(const char* key) { return static_cast<int>(store()->getDoubleForKey(key, 0.0)); }
};

TEST_F(EventSchedulerTest, NothingStartsBelowTheFirstEventLevel)
{
    LevelData::setCurrentLevel(25);
    buildHomeMapAt(0);
    EXPECT_TRUE(EventScheduler::actives.empty());
    EXPECT_EQ(EventScheduler::min, 0);
    // The run-count list is not even created while nothing can start, so a missing key is a normal
    // state and reads as 0 for each type.
    EXPECT_FALSE(store()->hasKey("activities_valid"));
    for (int type = 0; type < kActivityTypes; ++type) {
        EXPECT_EQ(EventScheduler::runCount(type), 0);
    }
}

TEST_F(EventSchedulerTest, EventsJoinByTheirMinimumLevel)
{
    LevelData::setCurrentLevel(26);
    buildHomeMapAt(0);
    EXPECT_EQ(EventScheduler::actives, (Actives{kActivityJackpot}));
    LevelData::setCurrentLevel(29);
    buildHomeMapAt(1);
    // The jackpot started by the first build is still running one second later, so it stays in the
    // list and the monopoly joins behind it.
    EXPECT_EQ(EventScheduler::actives, (Actives{kActivityJackpot, kActivityMonopoly}));
}

TEST_F(EventSchedulerTest, TheFirstFourInRotationOrderStartAndKnowTheirEnds)
{
    LevelData::setCurrentLevel(31);
    buildHomeMapAt(0);
    // Slot order from second 0: tournament, treasure wheel, monkey run (level 3000), magic pair,
    // shell floors; then four run.
    EXPECT_EQ(EventScheduler::actives,
              (Actives{kActivityTournament, kActivityTreasureWheel, kActivityMagicPair, kActivityShellFloors}));
    // The list has one place per event type, numbered by type and not by rotation slot: the monkey
    // run is third in the rotation but has place 1 here. The four ones belong to the four events
    // that just started.
    EXPECT_EQ(runCounts(), "1*0*1*1*0*0*0*1*0*0*0*0*0*0*0");
    EXPECT_EQ(savedEnd("treasure_wheel_endtime"), now() + 86400);
    EXPECT_EQ(LayerTreasureWheel::endTime, now() + 86400);
    // The runs differ in length: one day for the treasure wheel, two for the magic pair (172800 s)
    // and three for the shell floors (259200 s).
    EXPECT_EQ(LayerMagicPair::secondsLeft(), 172800);
    EXPECT_EQ(LayerShellFloors::secondsLeft(), 259200);
    // Their start operations ran.
    EXPECT_EQ(getSavedInt("shell_floor", 0), -1);
    EXPECT_EQ(getSavedInt("magicpair_level", 0), 1);
    EXPECT_EQ(getSavedInt("tournament_idx", 0), 1);
    // An event that was not started must not get an end time, or its cooldown would hold it back
    // later.
    EXPECT_FALSE(store()->hasKey("monopoly_endTime"));

    // Built again, the running events fill the four places: nothing more starts.
    buildHomeMapAt(7);
    EXPECT_EQ(EventScheduler::actives,
              (Actives{kActivityTournament, kActivityTreasureWheel, kActivityMagicPair, kActivityShellFloors}));
    EXPECT_FALSE(EventScheduler::hasFreeSlot());
}

TEST_F(EventSchedulerTest, TheRotationStartsAtTheCurrentSecond)
{
    LevelData::setCurrentLevel(31);
    buildHomeMapAt(20); // 20 mod 15 = slot 5, the monopoly
    // The tournament's round rule knows no limit of four running events.
    EXPECT_EQ(EventScheduler::actives, (Actives{kActivityMonopoly, kActivityJackpot, kActivityDreamDash,
                                                kActivityWishWheel, kActivityTournament}));
    EXPECT_EQ(getSavedInt("dice_count", 0), 3);
    EXPECT_EQ(getSavedInt("wwreward", 0), 30);
    // The dream dash writes its own end as an integer; the scheduler's double says the same.
    EXPECT_EQ(LayerDreamDash::secondsLeft(), 432000);
}

TEST_F(EventSchedulerTest, CooldownsBlockARunningEventAndOneThatEndedRecently)
{
    LevelData::setCurrentLevel(31);
    setDate(2026, 6, 10, 12, 0, 0);
    // Each case places the saved end relative to now. With a cooldown of 432000 s the event is
    // blocked from 431999 s after its end, and free again at exactly 432000 s.
    struct Case {
        int endFromNow;
        bool starts;
    };
    const Case cases[] = {
        {1000, false},    // running
        {-431999, false}, // ended less than a cooldown ago
        {-432000, true},  // the cooldown is over
        {432001, true},   // an end beyond a cooldown ahead: the clock was set back
    };
    for (const Case& c : cases) {
        store()->setDoubleForKey("wish_wheel_endtime", now() + c.endFromNow);
        // A case that starts the event also puts it in the list of actives; clearing it keeps one
        // case from influencing the next.
        EventScheduler::actives.clear();
        EXPECT_EQ(EventScheduler::tryStart(kActivityWishWheel, 31, 86400, 432000), c.starts) << c.endFromNow;
    }
}

TEST_F(EventSchedulerTest, NoEventGetsMoreThanTwoRunsAheadOfTheLeastRun)
{
    LevelData::setCurrentLevel(31);
    setDate(2026, 6, 10, 12, 0, 0);
    store()->setStringForKey("activities_valid", "0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
    // The least-run count is normally worked out by init, which this test does not call, so it is
    // set by hand.
    EventScheduler::min = 0;
    // With the least-run count at 0 an event starts three times at most.
    for (int run = 0; run < 3; ++run) {
        // Without this the end time saved by the previous run would refuse the next start, and the
        // test would measure the cooldown instead of the run count.
        store()->deleteValueForKey("jigsaw_endtime");
        EXPECT_TRUE(EventScheduler::tryStart(kActivityJigsaw, 31, 86400, 432000)) << run;
        EventScheduler::actives.clear();
    }
    store()->deleteValueForKey("jigsaw_endtime");
    EXPECT_EQ(EventScheduler::runCount(kActivityJigsaw), 3);
    // The end time and the list are cleared here too, so the count alone refuses: starts were
    // allowed at counts 0, 1 and 2, but 3 is more than two ahead of the least, 0.
    EXPECT_FALSE(EventScheduler::tryStart(kActivityJigsaw, 31, 86400, 432000));
}

TEST_F(EventSchedulerTest, TheLeastRunCountLooksOnlyAtEventsThePlayerCanStart)
{
    // Slot 0 the tournament (31), 1 the monkey run (3000), 4 the monopoly (29), 5 the jackpot (26).
    struct Case {
        int level;
        int least;
    };
    // At 25 no event is open, so the result is 0. At 26 the jackpot's 4 counts, and at 29 the
    // monopoly's 8 does not lower it. At 31 the tournament's 5 joins and the result stays 4:
    // neither the monkey run's 0 nor the zeros from place 8 on pull it down. At 3000 the monkey
    // run is open and its 0 wins.
    for (const Case& c : {Case{25, 0}, Case{26, 4}, Case{29, 4}, Case{31, 4}, Case{3000, 0}}) {
        // Written anew for each case, because init raises the counts of the events it starts.
        store()->setStringForKey("activities_valid", "5*0*6*7*8*4*9*9*0*0*0*0*0*0*0");
        LevelData::setCurrentLevel(c.level);
        buildHomeMapAt(0);
        EXPECT_EQ(EventScheduler::min, c.least) << c.level;
    }
    // Only places 0 and 1 exist. Level 100 does not open the monkey run in place 1, so the
    // tournament's 2 is the least; reading the absent places as 0 would give 0.
    store()->setStringForKey("activities_valid", "2*0");
    LevelData::setCurrentLevel(100);
    buildHomeMapAt(0);
    EXPECT_EQ(EventScheduler::min, 2) << "slots the list does not have yet are not looked at";
}

TEST_F(EventSchedulerTest, AYearOfPlayKeepsEveryEventComing)
{
    // A player at level 100 opens the home map three times a day, at changing seconds.
    LevelData::setCurrentLevel(100);
    std::vector<int> startsInLastQuarter(kActivityTypes, 0);
    std::vector<int> countsAtLastQuarter;
    for (int day = 0; day < 365; ++day) {
        for (int visit = 0; visit < 3; ++visit) {
            // The date stays 1 January and advance adds the days, so no month arithmetic is
            // needed. The second moves by 7 a day; as 7 and 60 share no factor, the first visit
            // passes through all sixty seconds in sixty days and thus begins at every rotation
            // slot.
            stores_test::fixClockAt(2026, 1, 1, 8 + visit * 5, visit * 7, (day * 7 + visit * 13) % 60);
            advance(static_cast<double>(day) * 86400.0);
            EventScheduler::init();
        }
        // The snapshot is taken after the visits of day 273, which leaves days 274 to 364, or 91
        // days, to be measured.
        if (day == 273) {
            for (int type = 0; type < kActivityTypes; ++type) {
                countsAtLastQuarter.push_back(EventScheduler::runCount(type));
            }
        }
    }
    for (int type = 0; type < kActivityTypes; ++type) {
        const int starts = EventScheduler::runCount(type) - countsAtLastQuarter[static_cast<std::size_t>(type)];
        if (type == kActivityMonkeyRun) {
            EXPECT_EQ(EventScheduler::runCount(type), 0) << "level 3000 only";
        } else {
            // Two starts in 91 days is a low bar on purpose of the rule: it fails if the cooldowns
            // or the run-count lead ever shut an event out for good.
            EXPECT_GE(starts, 2) << "type " << type << " in the last quarter of the year";
        }
    }
}

TEST_F(EventSchedulerTest, RunCountsGrowToEveryTypeOnTheFirstIncrement)
{
    store()->setStringForKey("activities_valid", "0*2*1");
    EXPECT_EQ(EventScheduler::runCount(1), 2);
    // A type beyond the end of a short list counts as never run.
    EXPECT_EQ(EventScheduler::runCount(9), 0);
    EventScheduler::incrementRunCount(4);
    EXPECT_EQ(runCounts(), "0*2*1*0*1*0*0*0*0*0*0*0*0*0*0");
    // Valid types are 0 to 14. Numbers just outside on either side must leave the list as it is,
    // neither growing it nor writing before its start.
    EventScheduler::incrementRunCount(15);
    EventScheduler::incrementRunCount(-1);
    EXPECT_EQ(runCounts(), "0*2*1*0*1*0*0*0*0*0*0*0*0*0*0");
}

TEST_F(EventSchedulerTest, StrangeRunCountsReadAsNumbersWithoutFault)
{
    // The five fields are no number, a number too large for an int, a negative one, an empty one
    // and a plain 7. The large one is held at 2147483647 instead of wrapping round.
    store()->setStringForKey("activities_valid", "x*99999999999999*-4**7");
    LevelData::setCurrentLevel(31);
    buildHomeMapAt(0);
    EXPECT_EQ(EventScheduler::runCount(0), 1); // "x" read 0, then the tournament's new round
    EXPECT_EQ(EventScheduler::runCount(1), 2147483647);
    // No run count is negative: one saved so must not hold back every other event.
    EXPECT_EQ(EventScheduler::min, 0);
    // The -4 and the empty field both read as 0, so one start brings each of them to 1.
    EXPECT_EQ(EventScheduler::runCount(2), 1);
    EXPECT_EQ(EventScheduler::runCount(3), 1);
}

TEST_F(EventSchedulerTest, StartingASaleResetsThatSaleOnly)
{
    store()->setStringForKey("magical_sale_config", "1*1*1*1");
    store()->setStringForKey("treasure_express_config", "4*0*3*2*1*1*0*0*6");
    // An end one hour ahead makes the treasure express a running event, so its progress must
    // survive the build. The tournament gets the same so that no new round begins.
    store()->setDoubleForKey("treasure_express_endtime", now() + 3600);
    LevelData::setCurrentLevel(31);
    store()->setDoubleForKey("tournament_endtime", now() + 3600);
    // Every other event is three runs ahead of the least-run one.
    store()->setStringForKey("activities_valid", "9*12*12*12*12*12*12*12*12*12*0*12*12*12*12");
    buildHomeMapAt(10); // slot 10, the magical sale
    // The two running events are listed first and the newly started sale follows.
    EXPECT_EQ(EventScheduler::actives, (Actives{kActivityTournament, kActivityTreasureExpress, kActivityMagicalSale}));
    EXPECT_EQ(store()->getStringForKey("magical_sale_config", ""), "0*0*0*0");
    EXPECT_EQ(store()->getStringForKey("treasure_express_config", ""), "4*0*3*2*1*1*0*0*6");
}

TEST_F(EventSchedulerTest, NewRunsOfTheEventsStartFromTheirStartValues)
{
    store()->setStringForKey("treasure_express_config", "4*0*3*2*1*1*0*0*6");
    LayerTreasureExpress::reset();
    // The last field goes on from 6 to 7 while the progress before it is replaced. The jigsaw
    // below also treats its last field apart, but keeps its 4 unchanged.
    EXPECT_EQ(store()->getStringForKey("treasure_express_config", ""), "10*1*8*0*0*0*0*0*7");

    store()->setStringForKey("jigsaw_config", "5*0*3*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*4");
    LayerJigsawEvent::reset();
    EXPECT_EQ(store()->getStringForKey("jigsaw_config", ""), "0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*4");

    setSavedInt("monopoly_dice_count", 1);
    setSavedInt("monopoly_cash_count", 500);
    LayerMonopoly::reset();
    // A reset raises the dice to at least three: 1 becomes 3, while the 5 saved below stays 5. The
    // cash is cleared regardless.
    EXPECT_EQ(LayerMonopoly::diceCount(), 3);
    EXPECT_EQ(getSavedInt("monopoly_cash_count", -1), 0);
    setSavedInt("monopoly_dice_count", 5);
    LayerMonopoly::reset();
    EXPECT_EQ(LayerMonopoly::diceCount(), 5);

    LayerFlowerSale::reset();
    EXPECT_EQ(store()->getStringForKey("flower_sale_config", ""), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");

    // A new journey keeps the guides and a running super-dice period.
    std::vector<int> slots(32, 9);
    slots[6] = now() + 600;
    // Field 6 is the end of the super-dice period, ten minutes ahead, and field 3 is a guide
    // value. Both must come through the reset, while field 0 falls from 9 to 0.
    store()->setStringForKey("asiajourney_config", "9*9*9*7*9*9*" + std::to_string(now() + 600));
    LayerAsiaJourney::reset();
    EXPECT_EQ(LayerAsiaJourney::dice(), 2);
    EXPECT_EQ(LayerAsiaJourney::superDiceSecondsLeft(), 600);
    EXPECT_EQ(LayerAsiaJourney::configs[3], 7);
    EXPECT_EQ(LayerAsiaJourney::configs[0], 0);
    EXPECT_EQ(LayerAsiaJourney::configs[2], 7);
}

TEST_F(EventSchedulerTest, TheTournamentPausesAWindowAfterItsEnd)
{
    LevelData::setCurrentLevel(30);
    EXPECT_FALSE(LayerTournament::checkNewRound());
    LevelData::setCurrentLevel(31);
    EXPECT_TRUE(LayerTournament::checkNewRound());
    struct Case {
        int endFromNow;
        bool newRound;
    };
    // Around the saved end lies a window of 172800 s, two days, in which no new round begins. Its
    // edges differ: exactly 172800 s ahead still blocks, but exactly 172800 s past is free.
    for (const Case& c : {Case{100, false}, Case{172800, false}, Case{172801, true}, Case{-172799, false},
                          Case{-172800, true}}) {
        store()->setDoubleForKey("tournament_endtime", now() + c.endFromNow);
        EXPECT_EQ(LayerTournament::checkNewRound(), c.newRound) << c.endFromNow;
    }
    LayerTournament::reset();
    const std::string stars = store()->getStringForKey("tournament_end_stars", "");
    // Thirty entries are joined by 29 separators. The names take nine characters each, so their
    // string is 30 * 9 + 29 = 299 long.
    EXPECT_EQ(std::count(stars.begin(), stars.end(), '*'), 29);
    EXPECT_EQ(store()->getStringForKey("tournament_names", "").size(), 30u * 9u + 29u);
}

TEST_F(EventSchedulerTest, EventsReportRunningOnlyInsideTheirWindow)
{
    store()->setDoubleForKey("monopoly_endTime", now() + 432001);
    // An end more than 432000 s ahead is not taken for a running event, so one second too many
    // already gives -1.
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);
    // The value -1 marks the static copy as not read yet, so the next secondsLeft goes back to the
    // saved key.
    LayerMonopoly::endTime = -1;
    // Far too large for an int: such a save must read as not running.
    store()->setDoubleForKey("monopoly_endTime", 1e30);
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);
    // The static copy is read once; a later change of the key is not seen until a start sets both.
    store()->setDoubleForKey("monopoly_endTime", now() + 10);
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);
    LayerMonopoly::endTime = -1;
    EXPECT_EQ(LayerMonopoly::secondsLeft(), 10);
}

} // namespace
