// libFuzzer target: the foreign-JSON converter on descrambled text and a score text, without writing its file.
#include "LevelFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    // The score side file is the tail after the first zero byte, the level text the head.
    const std::string_view all = textOf(data, size);
    const std::size_t zero = all.find(char(0));
    const std::string_view level = all.substr(0, zero);
    const std::string_view score = zero == std::string_view::npos ? std::string_view() : all.substr(zero + 1);
    LevelData::parseForeignJsonLevel(levelOf(data, size), level, score, false);
    checkField(FieldList::Line);
    (void)LevelData::levelDataFile12Text(false, LevelData::tmpColors);
    (void)LevelData::toLineFormatString();
    return 0;
}
