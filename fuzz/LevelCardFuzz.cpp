// libFuzzer target: the card-layout reader on descrambled text.
#include "LevelFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    LevelData::parseCardLevel(textOf(data, size));
    return 0;
}
