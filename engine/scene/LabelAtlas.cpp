/*
 * Builds a label of equal cells whose content size is worked out from the text length and the item
 * size alone.
 */
#include "engine/scene/LabelAtlas.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap)
{
    auto* label = new LabelAtlas();
    label->_charMapFile = charMapFile;
    // Clamped at 0 because setString casts the width to an unsigned type, where a negative value
    // would become huge.
    label->_itemWidth = itemWidth > 0 ? itemWidth : 0;
    label->_itemHeight = itemHeight > 0 ? itemHeight : 0;
    label->_startChar = startCharMap;
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setString(text);
    label->autorelease();
    return label;
}

void LabelAtlas::setString(const std::string& text)
{
    _text = text;
    // Each byte counts as one item: "125" with 20 x 30 items is 60 x 30, and an empty text is 0 x
    // 0.
    setContentSize(Size(static_cast<float>(text.size() * static_cast<std::size_t>(_itemWidth)),
                        text.empty() ? 0.0f : static_cast<float>(_itemHeight)));
}

} // namespace engine
