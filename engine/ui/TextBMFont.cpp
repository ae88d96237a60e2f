/*
 * Measures text at the size declared by its bitmap font file. Changing either the file or the
 * string measures the widget again, through getContentAdaptSize.
 */
#include "engine/ui/TextBMFont.h"

#include <cmath>

#include "engine/base/TextMetrics.h"
#include "engine/render/BitmapFontFile.h"

namespace engine::ui {

float TextBMFont::fontSizeOfFile(const std::string& fntFile)
{
    return BitmapFontFile::fontSizeOfFile(fntFile);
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
    // The size must be updated before measuring, or the text would be measured at the previous
    // font's size.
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
    // Unlike _text.size(), this does not count bytes, so a multi-byte character is one.
    return TextMetrics::codePointCount(_text);
}

Size TextBMFont::getContentAdaptSize() const
{
    return TextMetrics::measure(_text, _fontSize);
}

} // namespace engine::ui
