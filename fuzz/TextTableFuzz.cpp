// libFuzzer target: a text table as the game ships it, scrambled, read into rows and looked up by
// row and language through the one-file cache.
#include "FuzzSupport.h"
#include "common/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fuzz_support;
    quietLog();
    engine::Data plain(data, data + size);
    engine::Data scrambled = plain;
    TextTable::scramble(scrambled);
    const std::vector<TextTable::Row> rows = TextTable::parse(scrambled);
    require(TextTable::parse(scrambled).size() == rows.size());
    writeScratchFile("cursor/fuzz.csv", std::string_view(reinterpret_cast<const char*>(scrambled.data()), scrambled.size()));
    TextTable::clearCache();
    for (int row = -1; row <= static_cast<int>(rows.size()) && row < 64; ++row) {
        (void)TextTable::getString("fuzz.csv", row);
    }
    return 0;
}
