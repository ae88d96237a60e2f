// The desktop host: one frame of the play field drawn by the software renderer, and the game's
// own work for a frame (the engine's frame and the draw list it hands the host).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "HostApp.h"
#include "HostFieldScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Eleven rows of eleven and ten: every row the screen shows on a plain (not tall) screen.
constexpr int kFullRows = 11;

std::unique_ptr<HostApp> fullFieldHost()
{
    bench::useShippedResources();
    HostOptions options;
    options.headless = true;
    options.level = 1;
    auto host = std::make_unique<HostApp>(options, [](const std::string&) {});
    std::string error;
    if (!host->start(&error)) {
        return nullptr;
    }
    // The play scene the game starts in gives way to a field filled in every row the screen shows.
    HostFieldScene* scene = HostFieldScene::create();
    scene->fill(kFullRows);
    engine::Director::getInstance()->replaceScene(scene);
    host->stepFrames(2);
    return host;
}

void BM_SoftwareFrameOfAFullField(benchmark::State& state)
{
    auto host = fullFieldHost();
    if (!host) {
        state.SkipWithError("no headless host");
        return;
    }
    for (auto _ : state) {
        host->renderFrame();
    }
    state.counters["items"] = static_cast<double>(host->drawList().size());
}
BENCHMARK(BM_SoftwareFrameOfAFullField)->Unit(benchmark::kMillisecond);

void BM_GameWorkPerFrameOfAFullField(benchmark::State& state)
{
    auto host = fullFieldHost();
    if (!host) {
        state.SkipWithError("no headless host");
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop(HostApp::kFrameTime);
        list.capture();
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_GameWorkPerFrameOfAFullField)->Unit(benchmark::kMicrosecond);

// The baseline of the frame: clearing the picture and nothing else.
void BM_SoftwareFrameOfAnEmptyScene(benchmark::State& state)
{
    auto host = fullFieldHost();
    if (!host) {
        state.SkipWithError("no headless host");
        return;
    }
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    host->stepFrames(1);
    for (auto _ : state) {
        host->renderFrame();
    }
}
BENCHMARK(BM_SoftwareFrameOfAnEmptyScene)->Unit(benchmark::kMillisecond);

} // namespace
