#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <string>

#include "common/GameClock.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "hub/LayerInbox.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "stores/ItemLevelQuest.h"
#include "stores/StarProgressBar.h"

namespace {

using bench::kBenchTime;

void prepareHomeMap(int level)
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(kBenchTime);
    LevelData::setCurrentLevel(level);
    StarProgressBar::starsCount = 0;
    bench::freshScene();
}

// Building the home map with every widget and icon, its layout, guide layer and touch shield, as
// every return to the map does; the scene goes again at the end of each round.
void BM_HomeSceneBuild(benchmark::State& state)
{
    prepareHomeMap(120);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        SceneHome* home = SceneHome::createScene();
        benchmark::DoNotOptimize(home);
        director->mainLoop(0.0f);
    }
}
BENCHMARK(BM_HomeSceneBuild)->Unit(benchmark::kMicrosecond);

// One pass of the popup chain on a running map that finds nothing due: every row is asked, the
// guide rows read their saved counters and the features their end times.
void BM_PopupChainPass(benchmark::State& state)
{
    prepareHomeMap(40);
    SceneHome::fromType = kEnterAfterLeavingLevel;
    SceneHome* home = SceneHome::createScene();
    engine::Director::getInstance()->replaceScene(home);
    engine::Director::getInstance()->mainLoop(0.0f);
    // A quest reward waiting would end every pass at its first step.
    ItemLevelQuest::willReward = false;
    for (auto _ : state) {
        SceneHome::showLayerTimes = 0;
        home->runPopupChain();
    }
    SceneHome::fromType = kEnterAtStartUp;
}
BENCHMARK(BM_PopupChainPass)->Unit(benchmark::kMicrosecond);

// The inbox read from and written back to the settings store with 100 mails.
void BM_InboxLoadSave100(benchmark::State& state)
{
    prepareHomeMap(40);
    std::string saved;
    for (int i = 0; i < 100; ++i) {
        saved += (i > 0 ? "*" : "") + std::to_string(i % 10 + 1) + "*" + std::to_string(1000 * (i + 1)) + "*" +
                 std::to_string(i % 2) + "*" + std::to_string(gameClockSeconds() - i);
    }
    engine::UserDefault::getInstance()->setStringForKey("inbox_mails", saved);
    for (auto _ : state) {
        LayerInbox::loadMails();
        LayerInbox::saveMails();
        benchmark::DoNotOptimize(LayerInbox::mails.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(LayerInbox::mails.size()));
    LayerInbox::mails.clear();
}
BENCHMARK(BM_InboxLoadSave100)->Unit(benchmark::kMicrosecond);

} // namespace
