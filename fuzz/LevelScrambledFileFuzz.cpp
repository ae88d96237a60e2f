// libFuzzer target: the whole road of a shipped file: descrambling, the end of the text, then the keyword and line readers.
#include "LevelFuzzChecks.h"

#include <algorithm>
#include <vector>

#include "level_data/LevelScrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    std::vector<unsigned char> file(data, data + size);
    LevelScrambler::apply(file);
    const std::string_view text = LevelScrambler::textOf(file);
    require(text.size() <= file.size());
    LevelScrambler::apply(file);
    require(std::equal(file.begin(), file.end(), data));
    LevelScrambler::apply(file);
    LevelData::parseKeywordFormat(levelOf(data, size), LevelScrambler::textOf(file));
    checkField(FieldList::Keyword);
    LevelData::parseLineFormat(levelOf(data, size), std::string(LevelScrambler::textOf(file)));
    checkField(FieldList::Line);
    return 0;
}
