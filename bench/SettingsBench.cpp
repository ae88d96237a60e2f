#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/platform/UserDefault.h"

namespace {

// The store lives in a fresh temporary folder for each benchmark, never in the player's own.
class ScratchStore {
public:
    ScratchStore()
    {
        const char* base = std::getenv("TMPDIR");
        _folder = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/bubble-bench-XXXXXX";
        if (::mkdtemp(_folder.data()) == nullptr) {
            std::abort();
        }
        engine::UserDefault::openAt(_folder + "/settings.db");
    }
    ~ScratchStore()
    {
        engine::UserDefault::destroyInstance();
        ::nftw(_folder.c_str(), [](const char* path, const struct stat*, int, struct FTW*) {
            return ::remove(path);
        }, 16, FTW_DEPTH | FTW_PHYS);
    }
    engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }

private:
    std::string _folder;
};

// About as many keys as a long-played saved game holds.
constexpr int kSavedKeys = 600;

std::vector<std::string> keys()
{
    std::vector<std::string> result;
    for (int i = 0; i < kSavedKeys; ++i) {
        result.push_back("booster_count" + std::to_string(i));
    }
    return result;
}

// A "*"-joined event configuration of 32 slots.
std::string eventConfig()
{
    std::string config;
    for (int i = 0; i < 32; ++i) {
        config += std::to_string(i * 37) + "*";
    }
    return config;
}

void BM_SettingsReadInteger(benchmark::State& state)
{
    ScratchStore scratch;
    const std::vector<std::string> names = keys();
    for (int i = 0; i < kSavedKeys; ++i) {
        scratch.store().setIntegerForKey(names[i].c_str(), i);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.store().getIntegerForKey(names[next].c_str(), -1));
        next = (next + 1) % names.size();
    }
}
BENCHMARK(BM_SettingsReadInteger);

void BM_SettingsReadEndTimeAsInteger(benchmark::State& state)
{
    ScratchStore scratch;
    scratch.store().setDoubleForKey("asiajourney_endtime", 1704164645.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.store().getIntegerForKey("asiajourney_endtime", 0));
    }
}
BENCHMARK(BM_SettingsReadEndTimeAsInteger);

void BM_SettingsReadString(benchmark::State& state)
{
    ScratchStore scratch;
    scratch.store().setStringForKey("asiajourney_config", eventConfig());
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.store().getStringForKey("asiajourney_config"));
    }
}
BENCHMARK(BM_SettingsReadString);

void BM_SettingsWriteInteger(benchmark::State& state)
{
    ScratchStore scratch;
    int value = 0;
    for (auto _ : state) {
        scratch.store().setIntegerForKey("goldCount", ++value);
    }
}
BENCHMARK(BM_SettingsWriteInteger);

void BM_SettingsWriteString(benchmark::State& state)
{
    ScratchStore scratch;
    std::string config = eventConfig();
    int step = 0;
    for (auto _ : state) {
        // A new value each time, as a dice move rewrites the configuration.
        config[0] = static_cast<char>('0' + (++step % 10));
        scratch.store().setStringForKey("asiajourney_config", config);
    }
}
BENCHMARK(BM_SettingsWriteString);

void BM_SettingsWriteUnchangedValue(benchmark::State& state)
{
    ScratchStore scratch;
    for (auto _ : state) {
        scratch.store().setIntegerForKey("m_arrowIndex", 12);
    }
}
BENCHMARK(BM_SettingsWriteUnchangedValue);

} // namespace
