#pragma once

#include <cstdint>

namespace engine {

// Numbers for what must differ from run to run and that no one may guess (the name a purchase
// journal gives itself): drawn from the system's source, unless a replay or a test has fixed the
// sequence, as they fix the clock, so that a replay gives the same saved game every time. The C
// library's rand is the game's own and is not touched. Safe to call from any thread.
class Randomness {
public:
    // The next number: from the system's source, or the next of the fixed sequence.
    static std::uint32_t unpredictable();

    // Replays and tests: from now on the numbers follow from `seed`, the same for the same seed,
    // until useSystemSource().
    static void setSeed(std::uint32_t seed);
    static void useSystemSource();
    static bool isFixed();
};

} // namespace engine
