#pragma once

// What every benchmark of the game binary shares: the built resources, a scratch saved game of
// its own, a silent log, a fixed moment of the clock and a fresh running scene.

#include <ctime>
#include <string>

namespace engine {
class Scene;
}

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
// Noon, 10 June 2026 (UTC): the same moment for every run.
constexpr std::time_t kBenchTime = 1781092800;

// Points the file search at the built resources, opens a scratch settings store, silences the
// log (placeholder pictures and the XML readers report as they go) and loads the main text
// table. Safe to call from every benchmark: the search paths are set on every call, since a
// benchmark of its own files may have replaced them, and the rest is done once per process.
void useShippedResources();

// A folder of the process's own (ends in "/"), removed with everything in it when the process
// ends: benchmarks leave nothing behind.
const std::string& scratchFolder();

// The director reset and running a new, empty scene.
engine::Scene* freshScene();

} // namespace bench
