/*
 * Converts between lists of ints and text joined by "*", and loads or stores such text in the
 * settings. Parsing accepts any text and yields ints in range; the two-piece minimum and the zero
 * padding belong to loadSavedIntList alone, so direct callers of parseIntList get short lists as
 * they are.
 */
#include "stores/SavedIntList.h"

#include <cstdlib>

#include "common/Utilities.h"
#include "engine/platform/UserDefault.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kSeparator = "*";

int readInt(const std::string& piece)
{
    // strtoll stops at the first non-digit like atoi, but a run of digits too long for an int
    // saturates instead of being undefined.
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    // "12ab" gives 12, an empty piece 0, and "99999999999" the largest int.
    return clampToInt(value);
}

} // namespace

std::vector<int> parseIntList(const std::string& text)
{
    std::vector<int> values;
    for (const std::string& piece : splitString(text, kSeparator, false)) {
        values.push_back(readInt(piece));
    }
    return values;
}

std::string joinIntList(const std::vector<int>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += kSeparator;
        }
        text += std::to_string(values[i]);
    }
    return text;
}

std::vector<int> loadSavedIntList(const char* key, std::size_t size)
{
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "");
    std::vector<int> values = parseIntList(text);
    if (values.size() < 2) {
        // With size 4, "5*7" becomes 5, 7, 0, 0, while a lone "5" is dropped and gives four zeros.
        // A list longer than `size` is not cut.
        values.clear();
    }
    if (values.size() < size) {
        values.resize(size, 0);
    }
    return values;
}

void saveSavedIntList(const char* key, const std::vector<int>& values)
{
    engine::UserDefault::getInstance()->setStringForKey(key, joinIntList(values));
}
