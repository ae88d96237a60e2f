/*
 * Holds a text with its font and layout settings, and derives the node's content size from them.
 * The font factories set the kind and the font fields. After that, a setter whose value can change
 * the size also measures again, while the ones for font name, text colour and alignment only
 * store, because the measurement does not use those values.
 */
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/TextMetrics.h"
#include "engine/scene/Node.h"

namespace engine {

// A text node outside the UI widgets: a system font ("Arial" 50), a TrueType file or a bitmap
// font. Its content size follows the text by the engine's text metric (TextMetrics), or is the
// dimensions when they were set.
class Label : public Node {
public:
    enum class Kind { SYSTEM_FONT, TTF, BMFONT };

    ENGINE_CREATE_FUNC(Label)
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Dimensions and alignment keep their defaults here, so the size follows the text until
    // setDimensions is called.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    std::size_t getStringLength() const;
    Kind getKind() const { return _kind; }
    const std::string& getFontName() const { return _fontName; }
    void setSystemFontName(const std::string& font) { _fontName = font; }
    const std::string& getSystemFontName() const { return _fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _fontSize; }
    float getFontSize() const { return _fontSize; }
    // Kept apart from the node's own colour, which setColor changes.
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int size = -1);
    int getOutlineSize() const { return _outlineSize; }
    void disableEffect();
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setAlignment(TextHAlignment h) { _hAlignment = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { _hAlignment = h; _vAlignment = v; }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

protected:
    Label() = default;
    bool init() override;

private:
    // Has to run after a change to the text, font size, outline size or dimensions, or the content
    // size goes stale.
    void refreshSize();

    Kind _kind = Kind::SYSTEM_FONT;
    std::string _text;
    // A font name for SYSTEM_FONT, a file for TTF and BMFONT.
    std::string _fontName;
    float _fontSize = 12.0f;
    Color4B _textColor = Color4B::WHITE;
    // Not below 0, as enableOutline clamps it; 0 means no outline.
    int _outlineSize = 0;
    Color4B _outlineColor = Color4B::BLACK;
    // Replaces the measured size only when both sides are above 0; a width alone replaces just the
    // width.
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
};

} // namespace engine
