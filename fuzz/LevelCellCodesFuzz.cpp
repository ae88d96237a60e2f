// libFuzzer target: the XML and foreign cell-code parsers, one code per line.
#include "LevelFuzzChecks.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace level_fuzz;
    quietLog();
    startFromAValidLevel();
    const std::string_view all = textOf(data, size);
    std::size_t start = 0;
    // The <= lets an empty input, or the end after a last newline, still test one empty code.
    while (start <= all.size()) {
        // Without another newline, find gives npos and min cuts it to the size; start then passes
        // the size and the loop ends.
        const std::size_t end = std::min(all.find(char(10), start), all.size());
        const std::string code(all.substr(start, end - start));
        const BubbleConfigData cell = LevelData::parseXmlCellCode(code);
        require(cell.x == 0 && cell.y == 0 && cell.tops.size() <= 2);
        (void)LevelData::parseForeignCellCode(code);
        start = end + 1;
    }
    return 0;
}
