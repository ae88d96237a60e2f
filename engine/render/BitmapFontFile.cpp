/*
 * Finds the declared size by a plain text search and keeps the result for each file name.
 * Fallbacks are kept too, so a file that appears after the first call still reports the default.
 */
#include "engine/render/BitmapFontFile.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/base/NumberText.h"
#include "engine/platform/FileUtils.h"

namespace engine {

float BitmapFontFile::fontSizeOfFile(const std::string& fntFile)
{
    static std::unordered_map<std::string, float> sizes;
    auto found = sizes.find(fntFile);
    if (found != sizes.end()) {
        return found->second;
    }
    float size = kDefaultFontSize;
    if (!fntFile.empty()) {
        std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
        // The text form of a bitmap font starts "info face=... size=32 ...".
        std::size_t info = text.find("info ");
        // This search can run past the info line; the comparison with `lineEnd` rejects such a
        // hit.
        std::size_t at = info == std::string::npos ? std::string::npos : text.find(" size=", info);
        std::size_t lineEnd = info == std::string::npos ? std::string::npos : text.find('\n', info);
        double parsed = 0.0;
        if (at != std::string::npos && (lineEnd == std::string::npos || at < lineEnd) &&
            parseNumberPrefix(std::string_view(text).substr(at + 6), parsed) && std::abs(parsed) > 0.0) {
            // The sign is dropped, so "size=-24" gives 24, while 0 keeps the default.
            size = static_cast<float>(std::abs(parsed));
        }
    }
    sizes.emplace(fntFile, size);
    return size;
}

} // namespace engine
