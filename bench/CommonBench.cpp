#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/TextTable.h"
#include "common/Utilities.h"
#include "engine/ui/Text.h"
#include "level_data/LevelText.h"

namespace {

// Start-up reads the whole main table once, before the first screen.
void BM_LoadLanguageTable(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        loadLanguageTable();
    }
}
BENCHMARK(BM_LoadLanguageTable)->Unit(benchmark::kMicrosecond);

// A line level file of a large field, split as its reader splits it: into lines, each line into
// words, each cell's field into its seven numbers, with the level readers' own splitter.
std::string levelSizedText(int lines)
{
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += "B " + std::to_string(i % 12) + "/" + std::to_string(i / 12) + "/1/0/0/-1/-1\n";
    }
    return text;
}

void BM_SplitLevelText(benchmark::State& state)
{
    const std::string text = levelSizedText(static_cast<int>(state.range(0)));
    std::vector<std::string_view> lines;
    std::vector<std::string_view> words;
    std::vector<std::string_view> numbers;
    for (auto _ : state) {
        std::size_t fields = 0;
        level_text::split(text, '\n', lines);
        for (std::string_view line : lines) {
            level_text::split(line, ' ', words);
            if (words.size() >= 2) {
                level_text::split(words[1], '/', numbers);
                fields += numbers.size();
            }
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SplitLevelText)->Arg(1800)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The XML format's ";"-joined element list, one entry per cell, split in one go as its reader does.
void BM_SplitElementList(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        text += std::to_string(i % 97) + ";";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(level_text::split(text, ';'));
    }
}
BENCHMARK(BM_SplitElementList)->Unit(benchmark::kMicrosecond);

// A feature asking for a row its table does not hold rereads the file every time.
void BM_FeatureTableMiss(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextTable::getString("europe_sales.csv", 1000));
    }
}
BENCHMARK(BM_FeatureTableMiss)->Unit(benchmark::kMicrosecond);

void BM_FeatureTableHit(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextTable::getString("europe_sales.csv", 3));
    }
}
BENCHMARK(BM_FeatureTableHit);

// A long notice put into its label: broken into three lines, given its font and fitted into the
// layout's box, as every popup does with its message.
std::string longText(int words, const std::string& word)
{
    std::string text;
    for (int i = 0; i < words; ++i) {
        text += word;
    }
    return text;
}

void runLabelText(benchmark::State& state, int language, const std::string& text)
{
    bench::useShippedResources();
    setLanguage(language);
    engine::ui::Text* label = engine::ui::Text::create("", "", 32.0f);
    label->retain();
    label->setCustomProperty("480*200");
    for (auto _ : state) {
        setLabelTextLinesFromString(label, text, 3);
        benchmark::DoNotOptimize(label->getScale());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    label->release();
    setLanguage(0);
}

void BM_SetLabelTextFittedWords(benchmark::State& state)
{
    runLabelText(state, 0, longText(static_cast<int>(state.range(0)), "collect "));
}
BENCHMARK(BM_SetLabelTextFittedWords)->Arg(40)->Arg(400);

// Language 4 breaks between characters: the text is decoded, cut and encoded again.
void BM_SetLabelTextFittedCharacters(benchmark::State& state)
{
    runLabelText(state, 4, longText(static_cast<int>(state.range(0)), "\xe6\x94\xb6\xe9\x9b\x86"));
}
BENCHMARK(BM_SetLabelTextFittedCharacters)->Arg(40)->Arg(400);

} // namespace
