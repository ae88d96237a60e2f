#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Every level file ships XOR-ed with one repeating 32-character key. This is obfuscation, so that
// the files are not plain text in the package; it protects nothing and must not be treated as a
// secret store. The key never goes to a log.
class LevelScrambler {
public:
    static constexpr std::size_t kKeyLength = 32;

    // XOR is its own inverse: the same call scrambles a plain file and descrambles a shipped one.
    // `offset` is the position of data[0] within the whole file.
    static void apply(unsigned char* data, std::size_t size, std::size_t offset = 0);
    static void apply(std::vector<unsigned char>& data) { apply(data.data(), data.size()); }
    static std::string applied(std::string_view text);

    // The text formats end at the first zero byte, or at the end of the buffer when there is none.
    static std::string_view textOf(const std::vector<unsigned char>& data);
};
