/*
 * Keeps a label's content size in step with its text. The font factories fill in what the
 * measurement needs and then call setString, which stores the text and measures it through
 * refreshSize. Later changes to the text, font size, outline or dimensions end in the same
 * refreshSize.
 */
#include "engine/scene/Label.h"

#include "engine/render/BitmapFontFile.h"

namespace engine {

bool Label::init()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    label->_kind = Kind::SYSTEM_FONT;
    label->_fontName = font;
    label->_fontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = createWithSystemFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    // Changing the kind after the text was measured needs no second measurement, since refreshSize
    // does not read it.
    label->_kind = Kind::TTF;
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text)
{
    Label* label = create();
    label->_kind = Kind::BMFONT;
    label->_fontName = fntFile;
    // Must be set before setString, or the text would be measured at the default size of 12.
    label->_fontSize = BitmapFontFile::fontSizeOfFile(fntFile);
    label->setString(text);
    return label;
}

void Label::setString(const std::string& text)
{
    _text = text;
    refreshSize();
}

std::size_t Label::getStringLength() const
{
    return TextMetrics::codePointCount(_text);
}

void Label::setSystemFontSize(float size)
{
    _fontSize = size;
    refreshSize();
}

void Label::enableOutline(const Color4B& color, int size)
{
    _outlineColor = color;
    // Zero and negative sizes, the default -1 among them, are stored as 0.
    _outlineSize = size > 0 ? size : 0;
    refreshSize();
}

void Label::disableEffect()
{
    _outlineSize = 0;
    refreshSize();
}

void Label::setDimensions(float width, float height)
{
    _dimensions = Size(width, height);
    refreshSize();
}

void Label::refreshSize()
{
    // With both dimensions set the box wins and the text is not measured.
    if (_dimensions.width > 0.0f && _dimensions.height > 0.0f) {
        setContentSize(_dimensions);
        return;
    }
    Size measured = TextMetrics::measure(_text, _fontSize, static_cast<float>(_outlineSize));
    // A fixed width with a free height keeps the width and grows with the lines.
    if (_dimensions.width > 0.0f) {
        // For example, dimensions of 200 x 0 and a text measured at 340 x 60 give 200 x 60.
        measured.width = _dimensions.width;
    }
    setContentSize(measured);
}

} // namespace engine
