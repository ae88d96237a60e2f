#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sqlite3.h>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"

#include "engine/platform/UserDefault.h"

namespace {

// The store lives in a fresh temporary folder for each benchmark, never in the player's own.
class ScratchStore {
public:
    ScratchStore()
    {
        // Inside the benchmarks' own scratch folder, which a stopped run removes too.
        _folder = bench::scratchFolder() + "store-XXXXXX";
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
    const std::string& folder() const { return _folder; }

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

// Screens save the same value many times a second: the set finds the value in the cache and
// writes nothing.
void BM_SettingsSkipOfAnUnchangedValue(benchmark::State& state)
{
    ScratchStore scratch;
    scratch.store().setIntegerForKey("m_arrowIndex", 12);
    for (auto _ : state) {
        scratch.store().setIntegerForKey("m_arrowIndex", 12);
    }
}
BENCHMARK(BM_SettingsSkipOfAnUnchangedValue);

// The slowest writes: a long run of sets as play makes them (a dice move rewriting its
// configuration, coins, a counter), each timed on its own as the game's thread waits for it, with
// the median, the 99th and 99.9th percentile and the slowest in the counters (microseconds). A set
// returns once its change is in the store's log of pending changes, where a kill cannot take it;
// the store's writer puts it into the file meanwhile, and `drain_ms` is how long the file took
// after the last set to hold everything (not in the times).
struct WriteTimes {
    std::vector<double> micros;

    void report(benchmark::State& state)
    {
        std::sort(micros.begin(), micros.end());
        const auto at = [&](double share) { return micros[static_cast<std::size_t>(share * (micros.size() - 1))]; };
        state.counters["p50_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        state.counters["p999_us"] = at(0.999);
        state.counters["max_us"] = micros.back();
    }
};

template <typename Write>
void timeWrites(benchmark::State& state, Write write)
{
    WriteTimes times;
    times.micros.reserve(static_cast<std::size_t>(state.max_iterations));
    std::string config = eventConfig() + eventConfig() + eventConfig();
    int step = 0;
    for (auto _ : state) {
        config[static_cast<std::size_t>(step % 64)] = static_cast<char>('0' + step % 10);
        const auto start = std::chrono::steady_clock::now();
        write(step, config);
        const auto end = std::chrono::steady_clock::now();
        times.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++step;
    }
    times.report(state);
}

constexpr int kTailWrites = 30000;

void BM_SettingsWriteTail(benchmark::State& state)
{
    ScratchStore scratch;
    timeWrites(state, [&](int step, const std::string& config) {
        if (step % 3 == 0) {
            scratch.store().setStringForKey("asiajourney_config", config);
        } else {
            scratch.store().setIntegerForKey(step % 3 == 1 ? "goldCount" : "quest_current_count", step);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    scratch.store().flush();
    state.counters["drain_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
BENCHMARK(BM_SettingsWriteTail)->Iterations(kTailWrites)->Unit(benchmark::kMicrosecond);

// Baseline: the same writes as plain statements on an SQLite file in the same mode (write-ahead
// log, normal sync) with SQLite's own checkpoints, which run inside a commit.
void BM_Baseline_SqliteWriteTail(benchmark::State& state)
{
    ScratchStore scratch; // only its folder
    sqlite3* db = nullptr;
    sqlite3_open((scratch.folder() + "/plain.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    timeWrites(state, [&](int step, const std::string& config) {
        const char* key = step % 3 == 0 ? "asiajourney_config" : step % 3 == 1 ? "goldCount" : "quest_current_count";
        sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, step % 3 == 0 ? 5 : 1);
        if (step % 3 == 0) {
            sqlite3_bind_text(upsert, 3, config.data(), static_cast<int>(config.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int(upsert, 3, step);
        }
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_Baseline_SqliteWriteTail)->Iterations(kTailWrites)->Unit(benchmark::kMicrosecond);

} // namespace
