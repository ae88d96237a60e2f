// libFuzzer target: the level store's choice of file by the saved level and test bucket, and the
// read of that level from its scrambled file, as the play layer's set-up runs it. The input's first
// four bytes are the saved "levelId", the fifth the bucket, the rest the file.
#include <cstring>

#include "LevelFuzzChecks.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelScrambler.h"

namespace {

struct Source {
    int source;
    const char* prefix;
    const char* suffix;
    void (*read)(int level);
};
const Source kSources[] = {
    {LevelData::kSourceLine, "airport/import", "", &LevelData::readLineFormatLevel},
    {LevelData::kSourceKeyword, "worse/litter_", ".data", &LevelData::readKeywordFormatLevel},
    {LevelData::kSourceLineAlt, "scroll/into", "", &LevelData::readLineFormatLevelAlt},
    {LevelData::kSourceJson, "waitingroom/maintaining", "", &LevelData::readJsonLevel},
    {LevelData::kSourceXml, "candle/topic", "", &LevelData::readXmlLevel},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    static const bool opened = [] {
        engine::UserDefault::openAt(fuzz_support::scratchFolder() + "settings.db");
        return true;
    }();
    (void)opened;
    if (size < 5) {
        return 0;
    }
    std::int32_t stored = 0;
    std::memcpy(&stored, data, sizeof stored);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("levelId", stored);
    settings->setIntegerForKey("a_test_bubble", data[4] % 4);

    const int level = LevelData::currentLevel();
    require(level >= LevelData::kFirstLevel && level <= LevelData::kLastLevel);
    const int source = LevelData::chooseLevelSource();
    require(source == LevelData::levelSource);
    // The band decides, whatever the stored number: below 851 keyword, to 2000 line, then XML.
    const bool bucketTwo = data[4] % 4 == 2 && stored <= 19;
    const int band = stored <= 850 ? LevelData::kSourceKeyword : stored <= 2000 ? LevelData::kSourceLine : LevelData::kSourceXml;
    require(source == (bucketTwo ? LevelData::kSourceXml : band));

    // Every source the dispatch can reach reads its own file of the clamped level.
    const std::string plain(reinterpret_cast<const char*>(data + 5), size - 5);
    const std::string file = LevelScrambler::applied(plain);
    for (const Source& entry : kSources) {
        if (entry.source != source && data[4] < 128) {
            continue;
        }
        const std::string name = std::string(entry.prefix) + std::to_string(level) + entry.suffix;
        fuzz_support::writeScratchFile(name, file);
        const std::vector<unsigned char> read = LevelData::readScrambledFile(name);
        require(std::equal(read.begin(), read.end(), plain.begin(), plain.end(),
            [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }));
        startFromAValidLevel();
        entry.read(level);
        require(LevelData::boosterFills.size() == 4);
    }
    return 0;
}
