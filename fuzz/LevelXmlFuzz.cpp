// libFuzzer target: the XML reader on a descrambled document.
#include "LevelFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    LevelData::parseXmlLevel(levelOf(data, size), reinterpret_cast<const char*>(data), size);
    checkField(FieldList::Config, size);
    return 0;
}
