// The level maker as the build runs it: every level file that ships and is not hand-made, made
// from the design table and written out scrambled, beside the same texts only scrambled and
// written (what the build does with a hand-made file).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "LevelCatalogue.h"
#include "LevelSet.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelScrambler.h"

namespace {

// The lambda loads the level set on the first call, and every later call returns the same object.
// Both benchmarks go through madeEntries before their timed loop, so reading the design table is
// in neither figure.
const LevelSet& shippedLevels()
{
    static const LevelSet levels = [] {
        const std::string dir = std::string(GAME_SOURCE_DIR) + "/assets/levels";
        LevelSet set;
        std::string error;
        set.load(dir + "/made/design.txt", dir + "/made/calibration.txt", dir, &error);
        return set;
    }();
    return levels;
}

void writeScrambled(const std::string& name, const std::string& text)
{
    // The name is joined on without a separator, so the scratch folder has to end in its own
    // slash. The next line cuts the path at its last slash to get the folder the file goes in.
    const std::string path = bench::scratchFolder() + name;
    engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
    const std::string scrambled = LevelScrambler::applied(text);
    // Binary mode keeps the scrambled bytes as they are, with no newline translation on Windows,
    // and the file of the pass before is replaced.
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(scrambled.data(), 1, scrambled.size(), file);
        std::fclose(file);
    }
}

std::vector<LevelCatalogue::Entry> madeEntries()
{
    std::vector<LevelCatalogue::Entry> made;
    for (const LevelCatalogue::Entry& entry : LevelCatalogue::levelFiles()) {
        if (!shippedLevels().isHandMade(entry.file)) {
            made.push_back(entry);
        }
    }
    return made;
}

void BM_MakeAndWriteEveryMadeLevel(benchmark::State& state)
{
    bench::useShippedResources();
    const std::vector<LevelCatalogue::Entry> entries = madeEntries();
    for (auto _ : state) {
        for (const LevelCatalogue::Entry& entry : entries) {
            // The text is asked for inside the timed loop, which is the one difference from the
            // benchmark below.
            writeScrambled(entry.file, shippedLevels().plainText(entry));
        }
    }
    // One item is one level file, so the rate reads as levels per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));
}
BENCHMARK(BM_MakeAndWriteEveryMadeLevel)->Unit(benchmark::kMillisecond);

void BM_WriteEveryMadeLevelAlreadyMade(benchmark::State& state)
{
    bench::useShippedResources();
    // The texts are made ahead of the timing and all held in memory, so taking this benchmark's
    // time from the one above leaves the cost of making them.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const LevelCatalogue::Entry& entry : madeEntries()) {
        texts.emplace_back(entry.file, shippedLevels().plainText(entry));
    }
    for (auto _ : state) {
        for (const auto& [name, text] : texts) {
            writeScrambled(name, text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_WriteEveryMadeLevelAlreadyMade)->Unit(benchmark::kMillisecond);

} // namespace
