// libFuzzer target: the bubble-XML converter on descrambled text, without writing its file.
#include "LevelFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    LevelData::parseBubbleXmlLevel(levelOf(data, size), reinterpret_cast<const char*>(data), size, false);
    checkField(FieldList::Line);
    (void)LevelData::narrowLevelFileText();
    return 0;
}
