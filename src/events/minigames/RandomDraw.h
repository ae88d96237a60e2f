#pragma once

#include <cstdlib>
#include <functional>

// The mini-game rules draw from the C library generator in a fixed order and read the game clock
// where their odds depend on it. Both come in as functions, so that the rules can be replayed with
// a scripted sequence of draws and clock readings.
using RandomDraw = std::function<int()>;
using ClockRead = std::function<int()>;

inline int libraryRandom()
{
    return std::rand();
}

// A draw modulo `range`, as every rule takes it; 0 for an empty range.
inline int drawBelow(const RandomDraw& draw, int range)
{
    return range > 0 ? draw() % range : 0;
}
