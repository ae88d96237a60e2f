#pragma once

#include <cstdint>
#include <vector>

// The maker's own random numbers (splitmix64): the same on every machine and library, so that a
// level comes out the same wherever it is made. Each level draws from its own stream.
class MakerRandom {
public:
    explicit MakerRandom(std::uint64_t seed) : _state(seed) {}
    MakerRandom(std::uint64_t seed, int level, int format, int variant)
        : _state(seed * 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(level) << 20) ^
                 (static_cast<std::uint64_t>(format) << 8) ^ static_cast<std::uint64_t>(variant))
    {
        next();
    }

    std::uint64_t next()
    {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. count-1.
    int below(int count) { return count <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    // low .. high, both included.
    int between(int low, int high) { return high <= low ? low : low + below(high - low + 1); }
    // 0.0 up to 1.0.
    double real() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double share) { return real() < share; }

    template <typename T>
    const T& pick(const std::vector<T>& values)
    {
        return values[static_cast<std::size_t>(below(static_cast<int>(values.size())))];
    }
    template <typename T>
    void shuffle(std::vector<T>& values)
    {
        for (std::size_t i = values.size(); i > 1; --i) {
            std::swap(values[i - 1], values[static_cast<std::size_t>(below(static_cast<int>(i)))]);
        }
    }

private:
    std::uint64_t _state;
};
