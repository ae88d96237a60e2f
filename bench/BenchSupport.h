#pragma once

// What every benchmark of the game binary shares: the built resources, a scratch saved game of
// its own, a silent log and a fixed moment of the clock.

#include <ctime>

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
// Noon, 10 June 2026 (UTC): the same moment for every run.
constexpr std::time_t kBenchTime = 1781092800;

// Points the file search at the built resources, opens a scratch settings store, silences the
// log (placeholder pictures and the XML readers report as they go) and loads the main text
// table. Safe to call from every benchmark: it does its work once per process.
void useShippedResources();

} // namespace bench
