#include "engine/base/Clock.h"

#include <cmath>
#include <mutex>
#include <sys/time.h>

namespace engine {

namespace {

constexpr long long kMicrosPerSecond = 1000000;

// One lock for the whole clock state: reads come from the main thread and, later, from the host's
// threads, and a test switching modes must never be seen half done.
struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    long long fixedMicros = 0;   // the fixed time, in microseconds since the epoch
    long long offsetMicros = 0;  // added to the system clock by advance() while not fixed
    bool processorFixed = false;
    std::clock_t processorTicks = 0;
};

ClockState& state()
{
    static ClockState clockState;
    return clockState;
}

long long systemMicros()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<long long>(tv.tv_sec) * kMicrosPerSecond + tv.tv_usec;
}

long long currentMicros()
{
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixed ? s.fixedMicros : systemMicros() + s.offsetMicros;
}

// Floor division, so a time before the epoch still has microseconds in 0..999999.
long long floorDiv(long long value, long long divisor)
{
    long long quotient = value / divisor;
    if (value % divisor < 0) {
        --quotient;
    }
    return quotient;
}

} // namespace

std::time_t Clock::now()
{
    return static_cast<std::time_t>(floorDiv(currentMicros(), kMicrosPerSecond));
}

Clock::TimeOfDay Clock::timeOfDay()
{
    const long long micros = currentMicros();
    TimeOfDay result;
    result.seconds = floorDiv(micros, kMicrosPerSecond);
    result.microseconds = static_cast<long>(micros - result.seconds * kMicrosPerSecond);
    return result;
}

std::tm Clock::localTime(std::time_t t)
{
    // localtime_r need not read TZ itself; read it once so the zone is the process's from the start.
    static std::once_flag zoneRead;
    std::call_once(zoneRead, [] { tzset(); });
    std::tm result{};
    if (localtime_r(&t, &result) == nullptr) {
        // Only a time outside the calendar's range fails: give a zeroed date rather than garbage.
        result = std::tm{};
    }
    return result;
}

std::clock_t Clock::processorTime()
{
    ClockState& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.processorFixed) {
            return s.processorTicks;
        }
    }
    return std::clock();
}

void Clock::setProcessorTime(std::clock_t ticks)
{
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.processorFixed = true;
    s.processorTicks = ticks;
}

void Clock::setFixed(std::time_t seconds, long microseconds)
{
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = true;
    s.fixedMicros = static_cast<long long>(seconds) * kMicrosPerSecond + microseconds;
    s.offsetMicros = 0;
}

void Clock::advance(double seconds)
{
    if (!std::isfinite(seconds)) {
        return;
    }
    const long long delta = std::llround(seconds * static_cast<double>(kMicrosPerSecond));
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.fixed) {
        s.fixedMicros += delta;
    } else {
        s.offsetMicros += delta;
    }
}

void Clock::useSystemClock()
{
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = false;
    s.offsetMicros = 0;
    s.processorFixed = false;
}

bool Clock::isFixed()
{
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixed;
}

} // namespace engine
