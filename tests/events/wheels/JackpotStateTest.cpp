/*
 * Pins the jackpot event's saved state against the store and the game clock: how long it runs,
 * when its board may open and how tickets become free drops. The tests write saved keys by hand
 * and then ask GameJackpot's static functions. The end time lives both in a static and in a key,
 * so a test has to put the static in order before it relies on either.
 */
#include <gtest/gtest.h>

#include "WheelsTestSupport.h"
#include "engine/platform/UserDefault.h"

namespace {

class JackpotState : public wheels_test::WheelsTest {};

TEST_F(JackpotState, RunsWhileItsEndLiesAtMostTwoDaysAhead)
{
    struct Case {
        int endFromNow;
        int left;
    };
    for (const Case c : {Case{172800, 172800}, Case{172801, -1}, Case{1, 1}, Case{0, -1}, Case{-5, -1}}) {
        // Back to -1, so that secondsLeft() reads the key again; otherwise the first case's end
        // would stay in force for the later ones.
        GameJackpot::endTime = -1;
        store()->setDoubleForKey("jackpot_endTime", gameClockSeconds() + c.endFromNow);
        EXPECT_EQ(GameJackpot::secondsLeft(), c.left) << c.endFromNow;
    }
    // Read once: a changed key does not move the running end unless the scheduler sets it too.
    store()->setDoubleForKey("jackpot_endTime", gameClockSeconds() + 50);
    EXPECT_EQ(GameJackpot::secondsLeft(), -1);
}

TEST_F(JackpotState, TheChainOpensTheBoardWithTwoDropsAtMostEveryThirteenMinutes)
{
    struct Case {
        bool running;
        int drops;
        int shownAgo; // -1: never shown
        bool due;
    };
    for (const Case c : {Case{true, 2, -1, true}, Case{true, 1, -1, false}, Case{true, 2, 780, false},
                         Case{true, 2, 781, true}, Case{false, 5, -1, false}}) {
        GameJackpot::endTime = c.running ? gameClockSeconds() + 1000 : gameClockSeconds() - 1;
        setSavedInt("dropFreeCount", c.drops);
        // The wait is 780 s and the limit is strict: shown 780 s ago is still too soon, 781 is
        // due. A saved 0 stands for never shown.
        setSavedInt("last_jack_showtime", c.shownAgo < 0 ? 0 : gameClockSeconds() - c.shownAgo);
        EXPECT_EQ(GameJackpot::shouldShow(), c.due) << c.drops << " drops, shown " << c.shownAgo << " s ago";
    }
    GameJackpot::markShown();
    EXPECT_EQ(getSavedInt("last_jack_showtime", 0), gameClockSeconds());
}

TEST_F(JackpotState, TicketsCountToFiveAndFiveBecomeAFreeDrop)
{
    setSavedInt("jackpot_ticket", 7);
    EXPECT_EQ(GameJackpot::tickets(), 5);
    // The ticket is added to the capped 5, not to the stored 7, so 6 is saved.
    GameJackpot::addTickets(1);
    EXPECT_EQ(getSavedInt("jackpot_ticket", 0), 6);

    setSavedInt("jackpot_ticket", 12);
    // The surplus goes too: 12 tickets leave 0 and one drop, not two drops and 2 tickets.
    GameJackpot::exchangeTickets();
    EXPECT_EQ(getSavedInt("jackpot_ticket", -1), 0);
    EXPECT_EQ(GameJackpot::freeDrops(), 1);

    setSavedInt("jackpot_ticket", 4);
    GameJackpot::exchangeTickets();
    EXPECT_EQ(getSavedInt("jackpot_ticket", -1), 4);
    EXPECT_EQ(GameJackpot::freeDrops(), 1);
}

} // namespace
