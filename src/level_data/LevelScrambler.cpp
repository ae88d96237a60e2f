#include "level_data/LevelScrambler.h"

#include <cstring>

namespace {

// Letters and digits only, one key for all level files; the shipped files are produced from the
// plain sources with this same key by the level_scramble tool.
constexpr char kLevelFileKey[LevelScrambler::kKeyLength + 1] = "q7Rm2XvB9kLp4TzW8nHc3JdY6sFg1AeU";

} // namespace

void LevelScrambler::apply(unsigned char* data, std::size_t size, std::size_t offset)
{
    for (std::size_t i = 0; i < size; ++i) {
        data[i] ^= static_cast<unsigned char>(kLevelFileKey[(offset + i) % kKeyLength]);
    }
}

std::string LevelScrambler::applied(std::string_view text)
{
    std::string out(text);
    apply(reinterpret_cast<unsigned char*>(out.data()), out.size());
    return out;
}

std::string_view LevelScrambler::textOf(const std::vector<unsigned char>& data)
{
    const char* begin = reinterpret_cast<const char*>(data.data());
    const void* zero = data.empty() ? nullptr : std::memchr(begin, 0, data.size());
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - begin) : data.size();
    return std::string_view(begin, length);
}
