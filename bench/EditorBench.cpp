// The level editor on a field of the game's largest size (twelve columns, a hundred rows): opening
// it, the support walk every drop runs, and the text a save writes.

#include <benchmark/benchmark.h>

#include "BenchLevels.h"
#include "BenchSupport.h"

#include "editor/LevelEditorLayer.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"

namespace {

// Opens the editor on the level that LevelData holds as current. create() takes no level argument,
// so the level has to be chosen before it. The scene is the editor's parent, and callers detach it
// with removeFromParent().
LevelEditorLayer* openLargeLevel(engine::Scene* scene)
{
    LevelData::setCurrentLevel(bench::kLineLevel);
    LevelEditorLayer* editor = LevelEditorLayer::create();
    scene->addChild(editor);
    return editor;
}

void prepare()
{
    bench::useShippedResources();
    bench::installLevels();
}

void BM_EditorOpenLargeLevel(benchmark::State& state)
{
    prepare();
    engine::Scene* scene = bench::freshScene();
    for (auto _ : state) {
        LevelEditorLayer* editor = openLargeLevel(scene);
        benchmark::DoNotOptimize(editor->grid.data());
        // Read inside the loop because the editor is detached before the iteration ends.
        state.counters["rows"] = editor->rows;
        // Teardown stays off the clock. Clearing the pool in each iteration keeps autoreleased
        // objects from piling up over the run. No frame is run, so the figure covers only creating
        // the editor and adding it.
        state.PauseTiming();
        editor->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["cells"] = bench::kLevelCells;
}
BENCHMARK(BM_EditorOpenLargeLevel)->Unit(benchmark::kMillisecond);

void BM_EditorSupportWalk(benchmark::State& state)
{
    prepare();
    engine::Scene* scene = bench::freshScene();
    // Opened once, before the timed loop, so every iteration walks the same field with no edit in
    // between.
    LevelEditorLayer* editor = openLargeLevel(scene);
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor->markConnectedToTop());
    }
    state.counters["cells"] = bench::kLevelCells;
    editor->removeFromParent();
}
BENCHMARK(BM_EditorSupportWalk)->Unit(benchmark::kMicrosecond);

void BM_EditorSaveText(benchmark::State& state)
{
    prepare();
    engine::Scene* scene = bench::freshScene();
    LevelEditorLayer* editor = openLargeLevel(scene);
    for (auto _ : state) {
        // The string is local to the iteration, so its allocation and release are timed with the
        // formatting.
        const std::string text = editor->levelFileText();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["cells"] = bench::kLevelCells;
    editor->removeFromParent();
}
BENCHMARK(BM_EditorSaveText)->Unit(benchmark::kMicrosecond);

} // namespace
