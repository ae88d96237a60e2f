#pragma once

#include <ctime>

namespace engine {

// Every read of the wall clock, of local time and of the processor clock goes through here, so
// tests and replays can set them.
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
    // Processor time the process has used, like clock(), in CLOCKS_PER_SEC ticks.
    static std::clock_t processorTime();

    // Test control: fix the clock at a time, move it forward, or go back to the system clock.
    // advance() moves a fixed clock; on the system clock it adds an offset to every reading until
    // useSystemClock(). A negative advance moves the clock back (players do change the date).
    static void setFixed(std::time_t seconds, long microseconds = 0);
    static void advance(double seconds);
    // The processor clock reads `ticks` until it is set again; useSystemClock() goes back to the
    // real one too.
    static void setProcessorTime(std::clock_t ticks);
    static void useSystemClock();
    static bool isFixed();
};

} // namespace engine
