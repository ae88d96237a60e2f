#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>

#include "common/StringTable.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/dice/AsiaJourneyPath.h"
#include "events/dice/LayerAsiaJourney.h"

namespace {

// A journey under way: dice to throw, a task, the token on the path.
void startJourney()
{
    engine::Clock::setFixed(bench::kBenchTime);
    LayerAsiaJourney::configs.clear();
    LayerAsiaJourney::reset();
    LayerAsiaJourney::addDice(1000000);
    LayerAsiaJourney::setPosition(40);
}

// The event screen opened: its layout with the 375 cells read, their timelines started, the
// labels filled and the board scrolled to the token; then the frame that enters it.
void BM_AsiaJourneyScreenOpen(benchmark::State& state)
{
    bench::useShippedResources();
    startJourney();
    engine::Scene* scene = bench::freshScene();
    const std::string name = stringTableEntry(LayerAsiaJourney::kNodeNameEntry);
    for (auto _ : state) {
        LayerAsiaJourney* screen = LayerAsiaJourney::create();
        scene->addChild(screen, 0, name);
        engine::Director::getInstance()->mainLoop(bench::kFrame);
        state.PauseTiming();
        screen->removeFromParent();
        engine::Director::getInstance()->mainLoop(bench::kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AsiaJourneyScreenOpen)->Unit(benchmark::kMillisecond);

// What one roll decides and saves before anything moves, as the screen saves it: the die spent
// with the roll counted, then the face with its steps counted, and the move planned.
void BM_AsiaJourneyRollPlanAndSave(benchmark::State& state)
{
    bench::useShippedResources();
    startJourney();
    AsiaJourneyPath path;
    path.setKind(45, 3);
    path.setKind(AsiaJourneyPath::kLastCell, AsiaJourneyPath::kLandmark);
    for (auto _ : state) {
        {
            engine::UserDefault::Batch batch;
            LayerAsiaJourney::addDice(-1);
            LayerAsiaJourney::addTaskProgress(kAsiaTaskRolls, 1);
        }
        const int face = std::rand() % LayerAsiaJourney::kFaces;
        const int steps = LayerAsiaJourney::faceSteps(face);
        {
            engine::UserDefault::Batch batch;
            LayerAsiaJourney::setLastFace(face);
            LayerAsiaJourney::addTaskProgress(kAsiaTaskSteps, steps);
        }
        benchmark::DoNotOptimize(path.plan(LayerAsiaJourney::position(), steps));
    }
}
BENCHMARK(BM_AsiaJourneyRollPlanAndSave)->Unit(benchmark::kMicrosecond);

} // namespace
