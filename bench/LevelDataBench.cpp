/*
 * Times LevelData's readers for each level format at several depths: the whole read from a
 * scrambled file, the parse of text already in memory, and single steps such as descrambling or
 * the XML or JSON parser alone. The readers leave their results in LevelData's static containers,
 * and the loops hand a container's data pointer to DoNotOptimize so that the work counts as used.
 * Resources, levels and texts are prepared before the timed loop, so the figures hold the reading
 * only and those for the same text can be subtracted from one another.
 */
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cjson/cJSON.h>
#include <cstdlib>
#include <string>
#include <tinyxml2.h>

#include "BenchLevels.h"
#include "level_data/JsonValues.h"
#include "level_data/LevelData.h"
#include "level_data/LevelScrambler.h"

namespace {

// Descrambling and reading the largest shipped sample of each format, from the file.
void BM_ReadKeywordLevel(benchmark::State& state)
{
    // Set up before the loop, because the reader is given only a level number to find its file by,
    // and the setup must stay out of the timing.
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::readKeywordFormatLevel(10);
        benchmark::DoNotOptimize(LevelData::bubbles.data());
    }
}
BENCHMARK(BM_ReadKeywordLevel);

void BM_ReadLineLevel(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::readLineFormatLevel(852);
        benchmark::DoNotOptimize(LevelData::bubbleDatas.data());
    }
}
BENCHMARK(BM_ReadLineLevel);

void BM_ReadXmlLevel(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::readXmlLevel(2002);
        benchmark::DoNotOptimize(LevelData::bubbleConfigDatas.data());
    }
}
BENCHMARK(BM_ReadXmlLevel);

void BM_ReadJsonLevel(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::readJsonLevel(1);
        benchmark::DoNotOptimize(LevelData::bubbleConfigDatas.data());
    }
}
BENCHMARK(BM_ReadJsonLevel);

void BM_ReadBubbleListLevel(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::readBubbleListJson(2);
        benchmark::DoNotOptimize(LevelData::bubbleDatas.data());
    }
}
BENCHMARK(BM_ReadBubbleListLevel);

void BM_ReadCardLevel(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::readCardLevel(1);
        benchmark::DoNotOptimize(LevelData::cards.data());
    }
}
BENCHMARK(BM_ReadCardLevel);

void BM_ReadPlistLevel(benchmark::State& state)
{
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::readPlistLevel(1);
        benchmark::DoNotOptimize(LevelData::starScores.data());
    }
}
BENCHMARK(BM_ReadPlistLevel);

// Descrambling alone, per byte.
void BM_Descramble(benchmark::State& state)
{
    // The buffer is made once and changed in place, so its allocation is not timed and each pass
    // works on what the last one left.
    std::vector<unsigned char> data(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        LevelScrambler::apply(data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The sizes are 4 << 10 = 4,096 bytes and 256 << 10 = 262,144 bytes; a gap between their rates
// would show a cost that does not grow in step with the length.
BENCHMARK(BM_Descramble)->Arg(4 << 10)->Arg(256 << 10);

// The keyword reader on a field of 300 rows of twelve cells with layer codes.
void BM_KeywordReaderTallField(benchmark::State& state)
{
    // SIZE has to agree with the loops below, which write 300 lines of 12 cells, 3,600 in all.
    std::string text = "MODE 0\nSIZE 12/300\nLIMIT 0/60\nSTARS 0/0/9000\nRANDOMCOLOR 1/1/1/1/1/0\n";
    // The fixed seed gives the same field on every run with the same C library, so the figures of
    // two runs can be compared.
    std::srand(1);
    for (int row = 0; row < 300; ++row) {
        for (int column = 0; column < 12; ++column) {
            // A cell is a number from 1 to 5, with a space before all but the first of a row;
            // about one in eight then gets "/6", so a row may begin "3 5/6 1".
            text += (column ? " " : "") + std::to_string(1 + std::rand() % 5);
            if (std::rand() % 8 == 0) {
                text += "/6";
            }
        }
        text += '\n';
    }
    for (auto _ : state) {
        LevelData::parseKeywordFormat(300, text);
        benchmark::DoNotOptimize(LevelData::bubbles.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_KeywordReaderTallField);

// The XML reader on a 12 × 150 field whose top rows are repeated: the cell list and the loop.
void BM_XmlReaderRepeatedField(benchmark::State& state)
{
    std::string elements;
    const char* codes[] = {"A", "B", "C", "D", "E", "A2", "@", "AB"};
    for (int i = 0; i < 12 * 150; ++i) {
        // The codes are joined by semicolons with none at the end. The eight codes repeat out of
        // step with the width of 12: cell 12 takes codes[12 % 8], "E", and cell 24 takes "A"
        // again, so each run of twelve differs from the next.
        elements += (i ? ";" : "") + std::string(codes[i % 8]);
    }
    // Width times height must equal the number of codes built above, 12 × 150 = 1,800.
    const std::string xml = "<level width=\"12\" height=\"150\"><property name=\"elements\">" + elements +
                            "</property><property name=\"loop\" value=\"20\" times=\"3\"/>"
                            "<property name=\"target\" value=\"baby:400\"/></level>";
    bench::useShippedResources();
    for (auto _ : state) {
        LevelData::parseXmlLevel(2500, xml.data(), xml.size());
        benchmark::DoNotOptimize(LevelData::bubbleConfigDatas.data());
    }
}
BENCHMARK(BM_XmlReaderRepeatedField);

// Levels of 1,200 cells of every format, read from their scrambled files as the play layer reads
// them, each beside its plain baselines in the same run: the file read and descrambled alone, and
// for XML and JSON the parser alone on the same text (tinyxml2's parse, cJSON's parse and free).
struct LevelRead {
    int level;
    const char* file;
    // A plain function pointer, so a reader fits only if it takes a single int, returns void and
    // needs no object, as the static LevelData readers do.
    void (*read)(int level);
};

// Runs the same setup and loop for whichever reader it is given, so the formats differ only in the
// level number and the function called.
void readLevel(benchmark::State& state, const LevelRead& format)
{
    bench::useShippedResources();
    bench::installLevels();
    for (auto _ : state) {
        format.read(format.level);
        // The formats fill different containers: XML and JSON bubbleConfigDatas, line and bubble
        // list bubbleDatas, keyword bubbles. Handing over all three lets one loop serve every
        // reader.
        benchmark::DoNotOptimize(LevelData::bubbleConfigDatas.data());
        benchmark::DoNotOptimize(LevelData::bubbleDatas.data());
        benchmark::DoNotOptimize(LevelData::bubbles.data());
    }
    state.counters["cells"] = bench::kLevelCells;
}

void BM_ReadLevel1200_Keyword(benchmark::State& state)
{
    readLevel(state, {bench::kKeywordLevel, "", LevelData::readKeywordFormatLevel});
}
BENCHMARK(BM_ReadLevel1200_Keyword)->Unit(benchmark::kMicrosecond);

void BM_ReadLevel1200_Line(benchmark::State& state)
{
    readLevel(state, {bench::kLineLevel, "", LevelData::readLineFormatLevel});
}
BENCHMARK(BM_ReadLevel1200_Line)->Unit(benchmark::kMicrosecond);

void BM_ReadLevel1200_Xml(benchmark::State& state)
{
    readLevel(state, {bench::kXmlLevel, "", LevelData::readXmlLevel});
}
BENCHMARK(BM_ReadLevel1200_Xml)->Unit(benchmark::kMicrosecond);

void BM_ReadLevel1200_Json(benchmark::State& state)
{
    readLevel(state, {bench::kJsonLevel, "", LevelData::readJsonLevel});
}
BENCHMARK(BM_ReadLevel1200_Json)->Unit(benchmark::kMicrosecond);

void BM_ReadLevel1200_BubbleList(benchmark::State& state)
{
    readLevel(state, {bench::kBubbleListLevel, "", LevelData::readBubbleListJson});
}
BENCHMARK(BM_ReadLevel1200_BubbleList)->Unit(benchmark::kMicrosecond);

// Baseline: the file of the largest of them read and descrambled, nothing parsed.
void BM_Baseline1200_ReadAndDescrambleFile(benchmark::State& state)
{
    bench::useShippedResources();
    bench::installLevels();
    // This is the file of the JSON level, so taking this figure from that of BM_ReadLevel1200_Json
    // leaves roughly the cost of parsing and storing that level.
    const std::string name = "waitingroom/maintaining" + std::to_string(bench::kJsonLevel);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelData::readScrambledFile(name).data());
    }
}
BENCHMARK(BM_Baseline1200_ReadAndDescrambleFile)->Unit(benchmark::kMicrosecond);

// The readers on the descrambled text, beside the parser alone on the same text.
void BM_ParseLevel1200_Xml(benchmark::State& state)
{
    bench::useShippedResources();
    const std::string text = bench::xmlLevelText();
    for (auto _ : state) {
        LevelData::parseXmlLevel(bench::kXmlLevel, text.data(), text.size());
        benchmark::DoNotOptimize(LevelData::bubbleConfigDatas.data());
    }
}
BENCHMARK(BM_ParseLevel1200_Xml)->Unit(benchmark::kMicrosecond);

void BM_Baseline1200_TinyXmlParse(benchmark::State& state)
{
    const std::string text = bench::xmlLevelText();
    for (auto _ : state) {
        // The document is made anew in each pass, so building and freeing its tree are both timed.
        // Parse copies the text into the document's own buffer, which leaves the source intact for
        // the next pass.
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        benchmark::DoNotOptimize(document.Parse(text.data(), text.size()));
    }
}
BENCHMARK(BM_Baseline1200_TinyXmlParse)->Unit(benchmark::kMicrosecond);

void BM_ParseLevel1200_Json(benchmark::State& state)
{
    const std::string text = bench::jsonLevelText();
    for (auto _ : state) {
        LevelData::parseJsonLevel(bench::kJsonLevel, text);
        benchmark::DoNotOptimize(LevelData::bubbleConfigDatas.data());
    }
}
BENCHMARK(BM_ParseLevel1200_Json)->Unit(benchmark::kMicrosecond);

void BM_ParseLevel1200_BubbleList(benchmark::State& state)
{
    const std::string text = bench::bubbleListLevelText();
    for (auto _ : state) {
        LevelData::parseBubbleListJson(bench::kBubbleListLevel, text);
        benchmark::DoNotOptimize(LevelData::bubbleDatas.data());
    }
}
BENCHMARK(BM_ParseLevel1200_BubbleList)->Unit(benchmark::kMicrosecond);

void cjsonParse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        cJSON* json = cJSON_ParseWithLength(text.data(), text.size());
        benchmark::DoNotOptimize(json);
        // Freed within the pass, so the figure includes the release of the tree and memory does
        // not grow with the number of passes. cJSON_Delete accepts the null that a failed parse
        // returns.
        cJSON_Delete(json);
    }
}

void BM_Baseline1200_CJsonParse_Json(benchmark::State& state)
{
    // The temporary text lives until cjsonParse returns, so the reference stays valid through all
    // passes, and it is built before the timing begins.
    cjsonParse(state, bench::jsonLevelText());
}
BENCHMARK(BM_Baseline1200_CJsonParse_Json)->Unit(benchmark::kMicrosecond);

void BM_Baseline1200_CJsonParse_BubbleList(benchmark::State& state)
{
    cjsonParse(state, bench::bubbleListLevelText());
}
BENCHMARK(BM_Baseline1200_CJsonParse_BubbleList)->Unit(benchmark::kMicrosecond);

// cJSON's parse as the JSON readers make it, into the memory of one arena, beside the parse above
// with cJSON's malloc and free: what remains of a reader's time beyond this is its own work.
void arenaParse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        // The document goes out of scope at the end of each pass, so giving its memory back is
        // timed here just as cJSON_Delete is in cjsonParse.
        const json_values::Document document = json_values::parseObject(text);
        benchmark::DoNotOptimize(document.get());
    }
}

void BM_ArenaParse1200_Json(benchmark::State& state)
{
    arenaParse(state, bench::jsonLevelText());
}
BENCHMARK(BM_ArenaParse1200_Json)->Unit(benchmark::kMicrosecond);

void BM_ArenaParse1200_BubbleList(benchmark::State& state)
{
    arenaParse(state, bench::bubbleListLevelText());
}
BENCHMARK(BM_ArenaParse1200_BubbleList)->Unit(benchmark::kMicrosecond);

} // namespace
