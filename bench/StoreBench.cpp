#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "store/PurchaseLedger.h"
#include "store/SceneBase.h"

#if __has_include(<jni.h>)
#include <jni.h>
extern "C" JNIEXPORT void JNICALL Java_org_quillon_cpp_Game_notifyItemBought(JNIEnv* env, jclass owner, jint id);
#endif

namespace {

using bench::kBenchTime;

// The once-a-second poll of a base scene with nothing bought: every id of its table looked up
// in the ledger, 41 keys.
void BM_PurchasePollNothingPending(benchmark::State& state)
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(kBenchTime);
    PurchaseLedger::close();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    auto* scene = static_cast<SceneBase*>(SceneBase::createScene());
    director->runWithScene(scene);
    scene->grantPurchases();
    for (auto _ : state) {
        scene->grantPurchases();
    }
    director->reset();
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_PurchasePollNothingPending)->Unit(benchmark::kMicrosecond);

// What the host app's thread spends in the item-bought entry point: the report written to the
// purchase journal.
void BM_PurchaseReportOnTheHostThread(benchmark::State& state)
{
    bench::useShippedResources();
    PurchaseLedger::close();
    for (auto _ : state) {
#if __has_include(<jni.h>)
        Java_org_quillon_cpp_Game_notifyItemBought(nullptr, nullptr, 3);
#else
        PurchaseLedger::report(3);
#endif
    }
    // The reports were for the benchmark only: the journal goes, nothing is delivered.
    PurchaseLedger::close();
    std::remove((engine::FileUtils::getInstance()->getWritablePath() + PurchaseLedger::kJournalFileName).c_str());
}
BENCHMARK(BM_PurchaseReportOnTheHostThread)->Unit(benchmark::kMicrosecond);

// For comparison: the report as a read and a write of the ledger's key in the settings store,
// which is what the host's thread would pay without the journal.
void BM_PurchaseReportAsASettingsWrite(benchmark::State& state)
{
    bench::useShippedResources();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (auto _ : state) {
        settings->setIntegerForKey("item_bought3", settings->getIntegerForKey("item_bought3", 0) + 1);
    }
    settings->deleteValueForKey("item_bought3");
}
BENCHMARK(BM_PurchaseReportAsASettingsWrite)->Unit(benchmark::kMicrosecond);

} // namespace
