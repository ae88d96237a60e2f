#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// Characters from a character-map image, each an item of the same size, the first item showing
// `startCharMap`: the atlas label of digits and counters.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    const std::string& getCharMapFile() const { return _charMapFile; }
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }
    int getStartChar() const { return _startChar; }

private:
    LabelAtlas() = default;

    std::string _text;
    std::string _charMapFile;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _startChar = '0';
};

} // namespace engine
