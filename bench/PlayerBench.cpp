// The player of `bubble_desktop --autoplay`: one look at the home map (what a person can see and
// touch), and a whole level played by it, beside the same level replayed from its recording,
// which is what the game costs without the player's looking and choosing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AutoPlayer.h"
#include "BenchSupport.h"
#include "HostApp.h"
#include "SceneProbe.h"

namespace {

std::unique_ptr<HostApp> startHost(const ReplayScript& script)
{
    bench::useShippedResources();
    HostOptions options;
    options.headless = true;
    auto host = std::make_unique<HostApp>(options, [](const std::string&) {});
    host->useScript(script);
    std::string error;
    if (!host->start(&error)) {
        return nullptr;
    }
    return host;
}

ReplayScript levelStart()
{
    ReplayScript script;
    script.seed = 3;
    script.level = 2;
    return script;
}

AutoPlayer::Plan givingUp()
{
    AutoPlayer::Plan plan;
    plan.exit = LevelExit::MOVES_GIVE_UP;
    plan.seed = 11;
    return plan;
}

void BM_ProbeOfTheHomeMap(benchmark::State& state)
{
    ReplayScript script;
    script.level = 40;
    auto host = startHost(script);
    if (!host) {
        state.SkipWithError("no headless host");
        return;
    }
    host->stepFrames(300);
    SceneProbe probe;
    for (auto _ : state) {
        probe.probe();
        benchmark::DoNotOptimize(probe.seenDigest());
    }
    state.counters["targets"] = static_cast<double>(probe.targets().size());
    state.counters["items"] = static_cast<double>(probe.drawList().size());
}
BENCHMARK(BM_ProbeOfTheHomeMap)->Unit(benchmark::kMicrosecond);

void BM_PlayerPlaysLevelTwo(benchmark::State& state)
{
    long long frames = 0;
    for (auto _ : state) {
        auto host = startHost(levelStart());
        if (!host) {
            state.SkipWithError("no headless host");
            return;
        }
        const AutoPlayer::Result result = AutoPlayer(*host, givingUp()).play();
        frames += result.frames;
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayerPlaysLevelTwo)->Unit(benchmark::kMillisecond);

// The baseline: the very same play, its inputs replayed by the host alone.
void BM_ReplayOfThePlayersLevelTwo(benchmark::State& state)
{
    ReplayScript recording;
    {
        auto host = startHost(levelStart());
        if (!host) {
            state.SkipWithError("no headless host");
            return;
        }
        AutoPlayer(*host, givingUp()).play();
        recording = host->recording();
        recording.frames = host->frame();
    }
    long long frames = 0;
    for (auto _ : state) {
        auto host = startHost(recording);
        if (!host) {
            state.SkipWithError("no headless host");
            return;
        }
        host->stepFrames(recording.lastFrame());
        frames += host->frame();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayOfThePlayersLevelTwo)->Unit(benchmark::kMillisecond);

} // namespace
