// libFuzzer target: the property-list reader on a property list the engine parses from the input.
#include "LevelFuzzChecks.h"

#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    LevelData::parsePlistLevel(engine::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size));
    require(LevelData::starScores.size() <= 3 && LevelData::boosterFills.size() <= 4);
    return 0;
}
