// libFuzzer target: the keyword text reader on descrambled text.
#include "LevelFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    LevelData::parseKeywordFormat(levelOf(data, size), textOf(data, size));
    checkField(FieldList::Keyword);
    return 0;
}
