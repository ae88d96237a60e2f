/*
 * Checks a clock that can be fixed, moved by hand or handed back to the system. The state belongs
 * to the Clock class, not to an object, so each test must leave the system clock in place. Times
 * are kept as whole seconds plus microseconds from 0 to 999999, and several tests cross a second
 * boundary in either direction to check the carry.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/base/Clock.h"

using engine::Clock;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // Local time is compared field by field, so the zone is pinned to UTC to give the same result
    // on any machine.
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override { Clock::useSystemClock(); }
};

TEST_F(ClockTest, AFixedClockReadsWhatWasSetAndAdvancesOnlyWhenTold)
{
    Clock::setFixed(1704164645, 250000); // 2024-01-02 03:04:05.25 UTC
    EXPECT_TRUE(Clock::isFixed());
    EXPECT_EQ(Clock::now(), 1704164645);
    EXPECT_EQ(Clock::now(), 1704164645);
    EXPECT_EQ(Clock::timeOfDay().seconds, 1704164645);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 250000);

    // 0.25 + 1.75 is exactly 2, so the microseconds must carry over: 645.25 becomes 647 and 0.
    Clock::advance(1.75);
    EXPECT_EQ(Clock::now(), 1704164647);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 0);

    Clock::advance(-86400.5); // a player moving the date back
    // 1704164647 - 86400.5 is 1704078246.5: the seconds round down and the half stays positive.
    EXPECT_EQ(Clock::timeOfDay().seconds, 1704078246);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 500000);
}

TEST_F(ClockTest, LocalTimeFollowsTheClock)
{
    Clock::setFixed(1704164645);
    const std::tm local = Clock::localNow();
    // std::tm counts years from 1900, and months and days of the year from 0.
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_mon, 0);
    EXPECT_EQ(local.tm_mday, 2);
    EXPECT_EQ(local.tm_hour, 3);
    EXPECT_EQ(local.tm_min, 4);
    EXPECT_EQ(local.tm_sec, 5);
    EXPECT_EQ(local.tm_yday, 1);

    Clock::advance(364 * 86400.0); // 2024 is a leap year: this is December 31st, day 365
    EXPECT_EQ(Clock::localNow().tm_year, 124);
    EXPECT_EQ(Clock::localNow().tm_yday, 365);
    // localTime converts the time it is given, so the fixed clock has no effect here.
    EXPECT_EQ(Clock::localTime(0).tm_year, 70);
}

TEST_F(ClockTest, BeforeTheEpochMicrosecondsStayPositive)
{
    Clock::setFixed(0, 0);
    // -0.25 is stored as -1 second plus 750000 microseconds. Truncating toward zero would give 0
    // seconds and a negative fraction.
    Clock::advance(-0.25);
    EXPECT_EQ(Clock::timeOfDay().seconds, -1);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 750000);
    EXPECT_EQ(Clock::now(), -1);
}

TEST_F(ClockTest, TheSystemClockCanBeShiftedAndRestored)
{
    Clock::setFixed(5);
    Clock::useSystemClock();
    EXPECT_FALSE(Clock::isFixed());
    // The two clocks are read one after the other and may straddle a second, hence the tolerance
    // of 1.
    EXPECT_LE(std::llabs(static_cast<long long>(Clock::now() - std::time(nullptr))), 1);

    // On the system clock, advance adds an offset to the running time, and useSystemClock then
    // drops it.
    Clock::advance(3600);
    EXPECT_LE(std::llabs(static_cast<long long>(Clock::now() - std::time(nullptr)) - 3600), 1);
    Clock::useSystemClock();
    EXPECT_LE(std::llabs(static_cast<long long>(Clock::now() - std::time(nullptr))), 1);
}

TEST_F(ClockTest, TheProcessorClockReadsWhatWasSetUntilTheSystemClockComesBack)
{
    Clock::setProcessorTime(16666);
    EXPECT_EQ(Clock::processorTime(), 16666);
    Clock::advance(3600);
    EXPECT_EQ(Clock::processorTime(), 16666) << "the wall clock moves alone";
    Clock::setProcessorTime(33332);
    EXPECT_EQ(Clock::processorTime(), 33332);

    Clock::useSystemClock();
    // The real processor clock: what this process has used, which only grows.
    const std::clock_t before = std::clock();
    // Reading between two std::clock() calls gives bounds that hold however much time the process
    // has used.
    const std::clock_t read = Clock::processorTime();
    EXPECT_GE(read, before);
    EXPECT_LE(read, std::clock());
}

TEST_F(ClockTest, ReadersOnOtherThreadsSeeTheClockMoveForward)
{
    Clock::setFixed(1000);
    std::atomic<bool> done{false};
    std::atomic<bool> wentBack{false};
    std::thread reader([&] {
        long long last = 0;
        while (!done) {
            const Clock::TimeOfDay t = Clock::timeOfDay();
            const long long micros = t.seconds * 1000000 + t.microseconds;
            // Seconds and microseconds must be read as one pair. If 1000 s 999990 us moves on to
            // 1001 s 113 us, a mixed read of 1001 and 999990 would make the next reading look like
            // a step back.
            if (micros < last || t.microseconds < 0 || t.microseconds >= 1000000) {
                wentBack = true;
            }
            last = micros;
        }
    });
    for (int i = 0; i < 20000; ++i) {
        Clock::advance(0.000123);
    }
    // The reader loops until this is set, so it has to come before the join.
    done = true;
    reader.join();
    EXPECT_FALSE(wentBack);
    // 20000 steps of 123 microseconds make 2.46 seconds, so 1000 becomes 1002 and a fraction.
    EXPECT_EQ(Clock::timeOfDay().seconds, 1002);
}

} // namespace
