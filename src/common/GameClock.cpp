/*
 * Turns a local calendar time into one running count of seconds and formats such counts as
 * countdown text. The getters and the argument-free forms take their time from now() and keep
 * nothing between calls, while the `...At` forms work only on the std::tm they are given.
 */
#include "common/GameClock.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/base/Clock.h"

namespace {

constexpr std::uint32_t kSecondsPerGameYear = 366u * 86400u;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// One bit per month index 0..11: the months with 31 days.
constexpr unsigned kLongMonthBits = 0xAD5;
constexpr int kFebruary = 1;

std::tm now()
{
    return engine::Clock::localNow();
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

void appendTwoDigits(std::string& out, int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    out += buffer;
}

// "HH:MM:SS", or "MM:SS" without the hours, of the time of day within the count.
std::string clockText(int seconds, bool withHours)
{
    std::string text;
    if (withHours) {
        // The remainder by a day comes first, so the hours stay in 0..23: 90061 gives 3661 / 3600
        // = 1, and the whole day is left to the caller.
        appendTwoDigits(text, seconds % kSecondsPerDay / kSecondsPerHour);
        text += ':';
    }
    appendTwoDigits(text, seconds % kSecondsPerHour / kSecondsPerMinute);
    text += ':';
    appendTwoDigits(text, seconds % kSecondsPerMinute);
    return text;
}

} // namespace

// In a common year tm_yday ends at 364, so the clock jumps a day ahead at the next New Year: 31
// December 2001 23:59:59 is 63158399 and the following second is 63244800. Differences across such
// a New Year are 86400 too large.
int gameClockSecondsAt(const std::tm& t)
{
    // Unsigned arithmetic wraps where the saved values of the game do (32 bits), without the
    // undefined behaviour of signed overflow; the clock passes 2^31 in 2068.
    std::uint32_t seconds = static_cast<std::uint32_t>(t.tm_year + 1900 - 2000) * kSecondsPerGameYear
        + static_cast<std::uint32_t>(t.tm_yday) * kSecondsPerDay
        + static_cast<std::uint32_t>(t.tm_hour) * kSecondsPerHour
        + static_cast<std::uint32_t>(t.tm_min) * kSecondsPerMinute
        + static_cast<std::uint32_t>(t.tm_sec);
    return static_cast<std::int32_t>(seconds);
}

int gameClockSeconds()
{
    return gameClockSecondsAt(now());
}

int currentYear() { return now().tm_year + 1900; }
int currentMonth() { return now().tm_mon + 1; }
int currentDayOfMonth() { return now().tm_mday; }
int currentDayOfYear() { return now().tm_yday; }
int currentHour() { return now().tm_hour; }
int currentMinute() { return now().tm_min; }
int currentSecond() { return now().tm_sec; }

int daysInMonthAt(const std::tm& t)
{
    const int month = t.tm_mon;
    if (month == kFebruary) {
        return isLeapYear(t.tm_year + 1900) ? 29 : 28;
    }
    // August is month 7: 0xAD5 >> 7 is 0x15, whose lowest bit is set, so 31. April is month 3: the
    // shift gives 0x15A, lowest bit clear, so 30.
    return (kLongMonthBits >> month) & 1u ? 31 : 30;
}

int daysInCurrentMonth()
{
    return daysInMonthAt(now());
}

std::string formatCountdown(int seconds)
{
    seconds = std::max(seconds, 0);
    const std::string days = seconds >= kSecondsPerDay ? std::to_string(seconds / kSecondsPerDay) + "d " : "";
    return days + clockText(seconds, true);
}

std::string formatCountdownShort(int seconds)
{
    seconds = std::max(seconds, 0);
    // The hours are judged after whole days are dropped: 86461 leaves 61 and reads "01:01", while
    // 90061 leaves 3661 and reads "01:01:01".
    return clockText(seconds, seconds % kSecondsPerDay >= kSecondsPerHour);
}
