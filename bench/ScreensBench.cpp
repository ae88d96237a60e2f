#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

using bench::freshScene;
using bench::kFrame;

// A cell look of the size the board uses: a handful of named nodes with a short keyed timeline.
const char* const kCellLayout = R"({"name": "cell", "children": [
    {"name": "body", "type": "Sprite", "image": "cell.png", "children": [{"name": "shine"}, {"name": "mark"}]},
    {"name": "ice", "type": "Sprite", "image": "ice.png", "visible": false},
    {"name": "count", "type": "Text", "text": "3", "fontSize": 28, "customProperty": "40*40"}],
  "timeline": {"duration": 60, "tracks": {
    "body": {"scale": [[0, 1], [30, 1.1], [60, 1]]},
    "shine": {"opacity": [[0, 0], [30, 255], [60, 0]]}}}})";

// Makes the folder holding the cell layout the only search path. On every call: the benchmarks of
// the shipped resources point the search elsewhere, and they may run in between.
void useScratchLayout()
{
    static const std::string folder = [] {
        const std::string made = bench::scratchFolder();
        std::FILE* file = std::fopen((made + "cell.csb").c_str(), "wb");
        if (file != nullptr) {
            std::fputs(kCellLayout, file);
            std::fclose(file);
        }
        // Missing images report once each; keep the output readable.
        engine::setLogSink([](const std::string&) {});
        return made;
    }();
    engine::FileUtils::getInstance()->setSearchPaths({folder});
}

// Building a cell from its (cached) layout file.
void BM_CreateCellNode(benchmark::State& state)
{
    useScratchLayout();
    freshScene();
    for (auto _ : state) {
        engine::Node* node = engine::CSLoader::createNode("cell.csb");
        benchmark::DoNotOptimize(node);
        engine::Director::getInstance()->mainLoop(0.0f);
    }
}
BENCHMARK(BM_CreateCellNode);

// One frame of a board of cells, each looping its own keyed timeline.
void BM_TimelinesPerFrame(benchmark::State& state)
{
    useScratchLayout();
    engine::Scene* scene = freshScene();
    for (int i = 0; i < state.range(0); ++i) {
        engine::Node* node = engine::CSLoader::createNode("cell.csb");
        scene->addChild(node);
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline("cell.csb");
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, 60, true);
    }
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimelinesPerFrame)->Arg(1000)->Arg(3000);

// One frame of a board of idle skeletons with a queued animation each.
void BM_SkeletonsPerFrame(benchmark::State& state)
{
    engine::Scene* scene = freshScene();
    for (int i = 0; i < state.range(0); ++i) {
        auto* skeleton = engine::SkeletonAnimation::createWithBinaryFile("none.skel", "none.atlas", 1.0f);
        scene->addChild(skeleton);
        skeleton->setAnimation(0, "idle", true);
        skeleton->addAnimation(0, "idle2", true, 2.0f);
    }
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonsPerFrame)->Arg(1000);

} // namespace
