#include "stores/LayerLives.h"

#include <algorithm>
#include <cstdint>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "stores/ItemInventory.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kLivesKey = "livesNum";
constexpr const char* kClockKey = "lose_lives_time";
constexpr const char* kUnlimitedEndKey = "unlimitied_live_end_time";
constexpr int kClockStopped = 0;
constexpr int kNoNextLife = -1;

} // namespace

// --- the lives store ----------------------------------------------------------------------------

int LayerLives::livesCount()
{
    // Only setLivesCount writes the count, always within 0..5; a strange saved value is read so.
    return std::clamp(getSavedInt(kLivesKey, kMaxLives), 0, kMaxLives);
}

void LayerLives::setLivesCount(int n)
{
    const int before = livesCount();
    const int after = std::clamp(n, 0, kMaxLives);
    setSavedInt(kLivesKey, after);
    // Only the first life lost starts the clock; losing another while it runs leaves it be.
    if (after < before && after == kMaxLives - 1) {
        setSavedInt(kClockKey, gameClockSeconds());
    }
}

int LayerLives::regenerationPeriod()
{
    const int perk = ItemInventory::itemCount(kItemPerkLives);
    if (perk < 1) {
        return kRegenerationSeconds;
    }
    const float period = static_cast<float>(kRegenerationSeconds) / (1.0f + static_cast<float>(perk) / 100.0f);
    // A perk of some 180000 % would make the period 0, and every later division by it fault.
    return std::max(static_cast<int>(period), 1);
}

int LayerLives::regenerateLives()
{
    const int lose = getSavedInt(kClockKey, kClockStopped);
    const int now = gameClockSeconds();
    const std::int64_t elapsed = static_cast<std::int64_t>(now) - lose;
    const int period = regenerationPeriod();
    const int result = lose > 0 && elapsed >= 0 && elapsed < period ? static_cast<int>(period - elapsed) : kNoNextLife;
    if (lose <= 0 || elapsed < period) {
        return result;
    }
    const std::int64_t regained = elapsed / period;
    setLivesCount(clampToInt(livesCount() + std::min<std::int64_t>(regained, kMaxLives)));
    // The clock restarts from now, not from the end of the last whole period.
    setSavedInt(kClockKey, livesCount() == kMaxLives ? now : kClockStopped);
    return result;
}

bool LayerLives::hasUnlimitedLives()
{
    return gameClockSeconds() < unlimitedEndTime();
}

int LayerLives::unlimitedSecondsLeft()
{
    const std::int64_t left = static_cast<std::int64_t>(unlimitedEndTime()) - gameClockSeconds();
    return left > 0 ? clampToInt(left) : 0;
}

void LayerLives::addUnlimitedLivesTime(int seconds)
{
    const int now = gameClockSeconds();
    const int end = unlimitedEndTime();
    setSavedInt(kUnlimitedEndKey, saturatingAdd(now < end ? end : now, seconds));
    setLivesCount(kMaxLives);
}

int LayerLives::unlimitedEndTime()
{
    return getSavedInt(kUnlimitedEndKey, 0);
}

void LayerLives::armRegenerationClock()
{
    if (livesCount() == kMaxLives - 1) {
        setSavedInt(kClockKey, gameClockSeconds());
    }
}
