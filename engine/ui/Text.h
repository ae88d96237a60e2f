#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/TextMetrics.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A text label. Its content size follows the text by the engine's text metric (TextMetrics)
// unless a text area was set, which then is the size. The font is a file name (TrueType) or a
// system font name; it does not change the metric.
class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 20.0f;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    std::size_t getStringLength() const;
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2));
    void disableEffect();
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    bool isShadowEnabled() const { return _shadowEnabled; }

    // A fixed box for the text; Size::ZERO goes back to a size that follows the text.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _textAreaSize; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { _hAlignment = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return _hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment) { _vAlignment = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return _vAlignment; }
    // The size the text needs, whatever the area.
    Size getAutoRenderSize() const;

protected:
    Text() = default;
    bool init() override;
    Size getContentAdaptSize() const override;

private:
    std::string _text;
    std::string _fontName;
    float _fontSize = kDefaultFontSize;
    Color4B _textColor = Color4B::WHITE;
    int _outlineSize = 0;
    Color4B _outlineColor = Color4B::BLACK;
    bool _shadowEnabled = false;
    Size _textAreaSize;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
};

} // namespace engine::ui
