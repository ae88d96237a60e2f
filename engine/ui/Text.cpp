/*
 * Keeps a label's text and style, and measures the widget again whenever the string, font size or
 * outline changes. The measured size reaches the base class through getContentAdaptSize, which
 * ignores the text area.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Text* Text::create()
{
    auto* text = new Text();
    if (text->init()) {
        text->autorelease();
        return text;
    }
    delete text;
    return nullptr;
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize)
{
    Text* label = create();
    if (label != nullptr) {
        // The fields are set directly so that the one measurement, in setString, already uses the
        // right font size.
        label->_fontName = fontName;
        label->_fontSize = fontSize;
        label->setString(text);
    }
    return label;
}

bool Text::init()
{
    if (!Widget::init()) {
        return false;
    }
    updateSizeFromContent();
    return true;
}

void Text::setString(const std::string& text)
{
    _text = text;
    updateSizeFromContent();
}

std::size_t Text::getStringLength() const
{
    return TextMetrics::codePointCount(_text);
}

void Text::setFontSize(float size)
{
    _fontSize = size;
    updateSizeFromContent();
}

void Text::enableOutline(const Color4B& color, int size)
{
    _outlineColor = color;
    // A negative size such as -3 becomes 0, which is the same as no outline.
    _outlineSize = size > 0 ? size : 0;
    updateSizeFromContent();
}

void Text::enableShadow(const Color4B& color, const Size& offset)
{
    _shadowEnabled = true;
}

void Text::disableEffect()
{
    _outlineSize = 0;
    _shadowEnabled = false;
    // The outline size enters the measurement, so removing it can change the label's size.
    updateSizeFromContent();
}

void Text::setTextAreaSize(const Size& size)
{
    _textAreaSize = size;
    // Only when both sides are 0 or less does the size follow the text again.
    ignoreContentAdaptWithSize(size.width <= 0.0f && size.height <= 0.0f);
    if (!isIgnoreContentAdaptWithSize()) {
        setContentSize(size);
    }
}

Size Text::getAutoRenderSize() const
{
    return TextMetrics::measure(_text, _fontSize, static_cast<float>(_outlineSize));
}

Size Text::getContentAdaptSize() const
{
    return getAutoRenderSize();
}

} // namespace engine::ui
