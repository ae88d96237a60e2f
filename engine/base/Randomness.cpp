/*
 * Hands out 32-bit numbers from std::random_device or, once seeded, from a Mersenne Twister. Every
 * access to the shared flag and generator holds one mutex, so concurrent callers draw successive
 * numbers of the fixed sequence.
 */
#include "engine/base/Randomness.h"

#include <mutex>
#include <random>

namespace engine {

namespace {

struct RandomnessState {
    std::mutex mutex;
    bool fixed = false;
    std::mt19937 sequence;
};

RandomnessState& state()
{
    // Built on first use, which keeps it usable from other static initialisers.
    static RandomnessState randomnessState;
    return randomnessState;
}

} // namespace

std::uint32_t Randomness::unpredictable()
{
    RandomnessState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.fixed) {
        return static_cast<std::uint32_t>(s.sequence());
    }
    std::random_device device;
    return static_cast<std::uint32_t>(device());
}

void Randomness::setSeed(std::uint32_t seed)
{
    RandomnessState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = true;
    // Seeding again restarts the sequence, even with the same seed.
    s.sequence.seed(seed);
}

void Randomness::useSystemSource()
{
    RandomnessState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = false;
}

bool Randomness::isFixed()
{
    RandomnessState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixed;
}

} // namespace engine
