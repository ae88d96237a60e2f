#pragma once

#include <ctime>

namespace engine {

// Every read of the wall clock and of local time goes through here, so tests can set the time.
class Clock {
public:
    struct TimeOfDay {
        long long seconds = 0;
        long microseconds = 0;
    };

    // Seconds since the epoch, like time(nullptr).
    static std::time_t now();
    // Seconds and microseconds, like gettimeofday.
    static TimeOfDay timeOfDay();
    // Broken-down local time, like localtime_r; the local zone is the process's (TZ).
    static std::tm localTime(std::time_t t);
    static std::tm localNow() { return localTime(now()); }

    // Test control: fix the clock at a time, move it forward, or go back to the system clock.
    // advance() moves a fixed clock; on the system clock it adds an offset to every reading until
    // useSystemClock(). A negative advance moves the clock back (players do change the date).
    static void setFixed(std::time_t seconds, long microseconds = 0);
    static void advance(double seconds);
    static void useSystemClock();
    static bool isFixed();
};

} // namespace engine
