#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <string>

#include "build/LayerHomeBuild.h"
#include "build/LayerVilla.h"
#include "common/SavedSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "stores/SavedIntList.h"

namespace {

using bench::kBenchTime;
using bench::kFrame;
using bench::kFramesPerSecond;

// A saved game halfway through area 0 (the build screen) or through villa 1 (the villa).
engine::Scene* prepare(bool villa)
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(kBenchTime);
    std::vector<int> words(37, 0);
    for (int item = 0; item < (villa ? 19 : 9); ++item) {
        words[static_cast<std::size_t>(2 + item)] = 1 + item % 3;
    }
    if (villa) {
        words[0] = 1;
        for (int item = 0; item < 15; ++item) {
            words[static_cast<std::size_t>(21 + item)] = 2;
        }
    }
    saveSavedIntList("build_config", words);
    LayerHomeBuild::configs.clear();
    LayerVilla::setVillaStars(40);
    setSavedInt("maxPetIndex", 1);
    setSavedBool("unlock_pet_1", true);
    setSavedInt("furnitureIndex_1", 12);
    LayerVilla::initVillaState();
    return bench::freshScene();
}

// The home build screen as a home map builds it behind the map: its layout, the three panels, a
// skeleton for each of the 19 items of area 0 and the star counter.
void BM_HomeBuildScreenBuild(benchmark::State& state)
{
    engine::Scene* scene = prepare(false);
    for (auto _ : state) {
        LayerHomeBuild* build = LayerHomeBuild::create();
        scene->addChild(build);
        benchmark::DoNotOptimize(build);
        build->removeFromParent();
        engine::Director::getInstance()->mainLoop(0.0f);
    }
}
BENCHMARK(BM_HomeBuildScreenBuild)->Unit(benchmark::kMicrosecond);

// What the badges and the map's popup chain ask of the home build on every refresh.
void BM_AffordableItemCount(benchmark::State& state)
{
    prepare(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayerHomeBuild::affordableItemCount());
    }
}
BENCHMARK(BM_AffordableItemCount);

// The villa layer as the home map builds it in place of the home build: villa 1's map with its
// 29 pieces, old pieces and parts, the build button and panel, the pet and its speech bubble.
void BM_VillaLayerBuild(benchmark::State& state)
{
    engine::Scene* scene = prepare(true);
    for (auto _ : state) {
        LayerVilla* villa = LayerVilla::create();
        scene->addChild(villa);
        benchmark::DoNotOptimize(villa);
        villa->removeFromParent();
        engine::Director::getInstance()->mainLoop(0.0f);
    }
    LayerVilla::instance = nullptr;
}
BENCHMARK(BM_VillaLayerBuild)->Unit(benchmark::kMicrosecond);

// A second of the villa while a finger pans the map: sixty frames, each with a move of the map
// and the pet's idle timer.
void BM_VillaPanSecond(benchmark::State& state)
{
    engine::Scene* scene = prepare(true);
    LayerVilla* villa = LayerVilla::create();
    scene->addChild(villa);
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(1, 360, 700));
    engine::Director* director = engine::Director::getInstance();
    villa->onTouchBegan(touch->getLocation());
    float x = 360;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            x = x > 600 ? 120 : x + 7;
            touch->moveTo(x, 700);
            villa->onTouchMoved(touch.get());
            director->mainLoop(kFrame);
        }
    }
    villa->removeFromParent();
    director->mainLoop(0.0f);
    LayerVilla::instance = nullptr;
}
BENCHMARK(BM_VillaPanSecond)->Unit(benchmark::kMicrosecond);

} // namespace
