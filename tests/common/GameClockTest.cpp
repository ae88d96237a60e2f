/*
 * Fixes the clock at chosen dates and checks the game clock, the date fields and the month lengths
 * read from it. The game clock counts seconds from the start of 2000 as if all years had 366 days,
 * which makes it jump at the end of common years. The countdown texts depend on their argument
 * alone, so their test needs no fixture.
 */
#include "common/GameClock.h"

#include "CommonTestSupport.h"

using common_test::CommonTest;

namespace {

struct ClockCase {
    int year, month, day, hour, minute, second;
    int expected;
};

class GameClock : public CommonTest {};

TEST_F(GameClock, CountsEveryYearAs366DaysFrom2000)
{
    // The sum is years since 2000 times 31622400, plus full days of the year times 86400, plus the
    // time of day. For the last second of 2025 that is 790560000 + 31449600 + 86399 = 822095999.
    const ClockCase cases[] = {
        {2000, 1, 1, 0, 0, 0, 0},
        {2000, 1, 1, 1, 2, 3, 3723},
        {2001, 1, 1, 0, 0, 0, 31622400},
        // Only 365 days passed in 2001, but the clock moved a whole game year.
        {2002, 1, 1, 0, 0, 0, 63244800},
        {2025, 12, 31, 23, 59, 59, 822095999},
        {2026, 1, 1, 0, 0, 0, 822182400},
    };
    for (const ClockCase& c : cases) {
        setDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(gameClockSeconds(), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(GameClock, JumpsOneDayAtTheTurnOfACommonYear)
{
    setDate(2025, 12, 31, 23, 59, 59);
    const int before = gameClockSeconds();
    engine::Clock::advance(1);
    // One real second plus the 86400 of the 366th day that 2025 did not have.
    EXPECT_EQ(gameClockSeconds() - before, 86401);
}

TEST_F(GameClock, WrapsIn32BitsLikeTheSavedValues)
{
    // 2068 passes 2^31 seconds of game clock: the saved values wrap, and so must the clock.
    setDate(2068, 1, 1);
    // 68 * 31622400 is 2150323200, which wraps to -2144644096. The product is unsigned because
    // overflow in signed arithmetic is undefined.
    EXPECT_EQ(gameClockSeconds(), static_cast<int>(static_cast<unsigned>(68u * 31622400u)));
    EXPECT_LT(gameClockSeconds(), 0);
}

TEST_F(GameClock, ReadsTheLocalDateFields)
{
    setDate(2026, 3, 7, 14, 5, 9);
    EXPECT_EQ(currentYear(), 2026);
    EXPECT_EQ(currentMonth(), 3);
    EXPECT_EQ(currentDayOfMonth(), 7);
    // The day of the year counts from zero: 1 January is 0 and 7 March is 65.
    EXPECT_EQ(currentDayOfYear(), 31 + 28 + 6);
    EXPECT_EQ(currentHour(), 14);
    EXPECT_EQ(currentMinute(), 5);
    EXPECT_EQ(currentSecond(), 9);
}

TEST_F(GameClock, KnowsTheDaysOfEachMonth)
{
    // 2000 and 2100 check the century rule: a century year is a leap year just when 400 divides
    // it.
    const struct {
        int year, month, days;
    } cases[] = {
        {2026, 1, 31}, {2026, 2, 28}, {2026, 4, 30}, {2026, 7, 31}, {2026, 8, 31}, {2026, 9, 30},
        {2026, 12, 31}, {2024, 2, 29}, {2000, 2, 29}, {2100, 2, 28},
    };
    for (const auto& c : cases) {
        setDate(c.year, c.month, 15);
        EXPECT_EQ(daysInCurrentMonth(), c.days) << c.year << "-" << c.month;
    }
}

TEST(CountdownText, WritesDaysThenPaddedTime)
{
    // The full text puts unpadded days in front and keeps the hours even at zero. The brief one
    // drops whole days and shows hours when some remain: 90061 gives "01:01:01", but 86459 just
    // "00:59".
    const struct {
        int seconds;
        const char* full;
        const char* brief;
    } cases[] = {
        {0, "00:00:00", "00:00"},
        {59, "00:00:59", "00:59"},
        {3599, "00:59:59", "59:59"},
        {3600, "01:00:00", "01:00:00"},
        {3725, "01:02:05", "01:02:05"},
        {86400, "1d 00:00:00", "00:00"},
        {86459, "1d 00:00:59", "00:59"},
        {90061, "1d 01:01:01", "01:01:01"},
        {10 * 86400 + 36000, "10d 10:00:00", "10:00:00"},
        // Callers pass 0 or more; a deadline already passed shows as zero, not as garbage.
        {-5, "00:00:00", "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatCountdown(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(formatCountdownShort(c.seconds), c.brief) << c.seconds;
    }
}

} // namespace
