#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Saved counts, balances and deadlines are 32-bit. A sum that left that range would wrap to a
// negative number, which the stores then clamp to 0: a large reward would wipe the balance it was
// meant to raise. They saturate instead.

inline int clampToInt(std::int64_t value)
{
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    return static_cast<int>(value < lowest ? lowest : (value > highest ? highest : value));
}

inline int saturatingAdd(int a, int b)
{
    return clampToInt(static_cast<std::int64_t>(a) + b);
}

inline int saturatingMultiply(int a, int b)
{
    return clampToInt(static_cast<std::int64_t>(a) * b);
}
