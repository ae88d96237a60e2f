#pragma once

#include <string>

namespace engine {

// What the engine reads of a bitmap font (".fnt"): only its declared size, which labels and
// widgets in that font need to measure their text.
class BitmapFontFile {
public:
    static constexpr float kDefaultFontSize = 32.0f;

    // The size the file's info line declares ("size="), or kDefaultFontSize when the file is
    // missing or says nothing; cached by name.
    static float fontSizeOfFile(const std::string& fntFile);
};

} // namespace engine
