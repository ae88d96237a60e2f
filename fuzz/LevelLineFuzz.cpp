// libFuzzer target: the line text reader (sources 0 and 2) on descrambled text.
#include "LevelFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    LevelData::parseLineFormat(levelOf(data, size), std::string(textOf(data, size)));
    checkField(FieldList::Line);
    return 0;
}
