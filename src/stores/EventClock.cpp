#include "stores/EventClock.h"

#include <cstdint>

#include "common/GameClock.h"
#include "engine/base/NumberText.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr int kNotRead = -1;
constexpr int kNotRunning = -1;

} // namespace

int savedEventEndTime(const char* key)
{
    return engine::saturatingInt(engine::UserDefault::getInstance()->getDoubleForKey(key, 0.0));
}

int eventSecondsLeft(int& endTime, const char* key, int window)
{
    if (endTime == kNotRead) {
        endTime = savedEventEndTime(key);
    }
    // In 64 bits: a strange saved end near the ends of the range must not wrap into a window.
    const std::int64_t left = static_cast<std::int64_t>(endTime) - gameClockSeconds();
    if (left <= 0 || left > window) {
        return kNotRunning;
    }
    return static_cast<int>(left);
}

void storeEventEndTime(int& endTime, const char* key, int end)
{
    endTime = end;
    engine::UserDefault::getInstance()->setDoubleForKey(key, static_cast<double>(end));
}
