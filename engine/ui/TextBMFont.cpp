#include "engine/ui/TextBMFont.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/FileUtils.h"
#include "engine/NumberText.h"
#include "engine/TextMetrics.h"

namespace engine::ui {

float TextBMFont::fontSizeOfFile(const std::string& fntFile)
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
        std::size_t at = info == std::string::npos ? std::string::npos : text.find(" size=", info);
        std::size_t lineEnd = info == std::string::npos ? std::string::npos : text.find('\n', info);
        double parsed = 0.0;
        if (at != std::string::npos && (lineEnd == std::string::npos || at < lineEnd) &&
            parseNumberPrefix(std::string_view(text).substr(at + 6), parsed) && std::abs(parsed) > 0.0) {
            size = static_cast<float>(std::abs(parsed));
        }
    }
    sizes.emplace(fntFile, size);
    return size;
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile)
{
    TextBMFont* label = create();
    if (label != nullptr) {
        label->setFntFile(fntFile);
        label->setString(text);
    }
    return label;
}

void TextBMFont::setFntFile(const std::string& fntFile)
{
    _fntFile = fntFile;
    _fontSize = fontSizeOfFile(fntFile);
    updateSizeFromContent();
}

void TextBMFont::setString(const std::string& text)
{
    _text = text;
    updateSizeFromContent();
}

std::size_t TextBMFont::getStringLength() const
{
    return TextMetrics::codePointCount(_text);
}

Size TextBMFont::getContentAdaptSize() const
{
    return TextMetrics::measure(_text, _fontSize);
}

} // namespace engine::ui
