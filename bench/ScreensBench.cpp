#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A cell look of the size the board uses: a handful of named nodes with a short keyed timeline.
const char* const kCellLayout = R"({"name": "cell", "children": [
    {"name": "body", "type": "Sprite", "image": "cell.png", "children": [{"name": "shine"}, {"name": "mark"}]},
    {"name": "ice", "type": "Sprite", "image": "ice.png", "visible": false},
    {"name": "count", "type": "Text", "text": "3", "fontSize": 28, "customProperty": "40*40"}],
  "timeline": {"duration": 60, "tracks": {
    "body": {"scale": [[0, 1], [30, 1.1], [60, 1]]},
    "shine": {"opacity": [[0, 0], [30, 255], [60, 0]]}}}})";

std::string scratchLayout()
{
    static const std::string path = [] {
        char pattern[] = "/tmp/bubble-bench-XXXXXX";
        std::string folder = ::mkdtemp(pattern) != nullptr ? std::string(pattern) + "/" : std::string("/tmp/");
        std::FILE* file = std::fopen((folder + "cell.csb").c_str(), "wb");
        if (file != nullptr) {
            std::fputs(kCellLayout, file);
            std::fclose(file);
        }
        engine::FileUtils::getInstance()->setSearchPaths({folder});
        // Missing images report once each; keep the output readable.
        engine::setLogSink([](const std::string&) {});
        return folder + "cell.csb";
    }();
    return path;
}

engine::Scene* freshScene()
{
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    return scene;
}

// Building a cell from its (cached) layout file.
void BM_CreateCellNode(benchmark::State& state)
{
    scratchLayout();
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
    scratchLayout();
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
