#pragma once

#include <string>

#include "engine/render/BitmapFontFile.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Text in a bitmap font (".fnt"). The size follows the text by the engine's text metric at the
// font's size, read from the "size=" field of the file's info line (kDefaultFontSize when the
// file is missing or says nothing).
class TextBMFont : public Widget {
public:
    static constexpr float kDefaultFontSize = BitmapFontFile::kDefaultFontSize;

    ENGINE_CREATE_FUNC(TextBMFont)
    static TextBMFont* create(const std::string& text, const std::string& fntFile);

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return _fntFile; }
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    std::size_t getStringLength() const;
    float getFontSize() const { return _fontSize; }

    // The font size a ".fnt" file declares, or kDefaultFontSize; cached by name.
    static float fontSizeOfFile(const std::string& fntFile);

protected:
    TextBMFont() = default;
    Size getContentAdaptSize() const override;

private:
    std::string _fntFile;
    std::string _text;
    float _fontSize = kDefaultFontSize;
};

} // namespace engine::ui
