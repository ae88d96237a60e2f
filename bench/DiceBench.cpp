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
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"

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

// The monopoly board opened: its layout with the 24 cells, twelve sites and built buildings, the
// two dice, the build panel and the labels; then the frame that enters it.
void BM_MonopolyBoardOpen(benchmark::State& state)
{
    bench::useShippedResources();
    engine::Clock::setFixed(bench::kBenchTime);
    LayerMonopoly::reset();
    LayerMonopoly::storeFinishedBuildings(5);
    engine::Scene* scene = bench::freshScene();
    for (auto _ : state) {
        LayerMonopoly* board = LayerMonopoly::create();
        scene->addChild(board);
        engine::Director::getInstance()->mainLoop(bench::kFrame);
        state.PauseTiming();
        board->removeFromParent();
        engine::Director::getInstance()->mainLoop(bench::kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MonopolyBoardOpen)->Unit(benchmark::kMillisecond);

// What every cell the token enters saves, as the board saves it: the cell and its cash in one
// write, up to twelve times a roll.
void BM_MonopolyHopSaved(benchmark::State& state)
{
    bench::useShippedResources();
    engine::Clock::setFixed(bench::kBenchTime);
    LayerMonopoly::reset();
    int cell = 0;
    for (auto _ : state) {
        cell = (cell + 1) % LayerMonopoly::kCells;
        engine::UserDefault::Batch batch;
        LayerMonopoly::storePosition(cell);
        LayerMonopoly::changeCash(185 + std::rand() % 30);
    }
    benchmark::DoNotOptimize(LayerMonopoly::cash());
}
BENCHMARK(BM_MonopolyHopSaved)->Unit(benchmark::kMicrosecond);

// A jigsaw roll as the screen saves it: the die spent and the face kept, the 21 numbers of the
// configuration written whole in one write.
void BM_JigsawRollSaved(benchmark::State& state)
{
    bench::useShippedResources();
    engine::Clock::setFixed(bench::kBenchTime);
    LayerJigsawEvent::configs.clear();
    LayerJigsawEvent::reset();
    LayerJigsawEvent::addDice(1000000);
    for (auto _ : state) {
        engine::UserDefault::Batch batch;
        LayerJigsawEvent::addDice(-1);
        LayerJigsawEvent::setLastFace(std::rand() % LayerJigsawEvent::kFaces);
    }
    benchmark::DoNotOptimize(LayerJigsawEvent::dice());
}
BENCHMARK(BM_JigsawRollSaved)->Unit(benchmark::kMicrosecond);

} // namespace
