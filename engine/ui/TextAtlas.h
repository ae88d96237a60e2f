#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Digits and the like drawn from a character-map image: every character is an item of the same
// size, the first item showing `startCharMap`. The size is (characters x item width, item height).
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap);

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    std::size_t getStringLength() const { return _text.size(); }
    const std::string& getCharMapFile() const { return _charMapFile; }
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }
    char getStartChar() const { return _startChar; }
    // The item index of each character (character - start); -1 for one the map cannot show.
    int itemIndexOf(char c) const;

protected:
    TextAtlas() = default;
    Size getContentAdaptSize() const override;

private:
    std::string _text;
    std::string _charMapFile;
    int _itemWidth = 0;
    int _itemHeight = 0;
    char _startChar = '0';
    int _itemCount = 0;
};

} // namespace engine::ui
