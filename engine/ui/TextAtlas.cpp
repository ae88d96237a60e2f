/*
 * Maps characters to equal-sized items of an image and sizes the widget by the number of bytes in
 * its text. setProperty establishes the item size, start character and item count, which
 * itemIndexOf and getContentAdaptSize then rely on.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/ui/ImageView.h"

namespace engine::ui {

TextAtlas* TextAtlas::create()
{
    auto* atlas = new TextAtlas();
    if (atlas->init()) {
        atlas->autorelease();
        return atlas;
    }
    delete atlas;
    return nullptr;
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap)
{
    TextAtlas* atlas = create();
    if (atlas != nullptr) {
        atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    }
    return atlas;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap)
{
    _charMapFile = charMapFile;
    // Negative sizes become 0, which the divisions below test for and which keeps the cast to
    // size_t in getContentAdaptSize from wrapping.
    _itemWidth = itemWidth > 0 ? itemWidth : 0;
    _itemHeight = itemHeight > 0 ? itemHeight : 0;
    _startChar = startCharMap.empty() ? '0' : startCharMap[0];
    // Items laid out in rows across the map; a missing map still shows its characters' boxes.
    Size mapSize = ImageView::imageSizeOf(charMapFile, TextureResType::LOCAL);
    // Whole items only: a 105 x 20 map with 10 x 20 items has 10 columns and 1 row, so 10 items.
    int columns = _itemWidth > 0 ? static_cast<int>(mapSize.width) / _itemWidth : 0;
    int rows = _itemHeight > 0 ? static_cast<int>(mapSize.height) / _itemHeight : 0;
    _itemCount = columns * rows;
    // This comes last because it measures with the item size set above.
    setString(text);
}

void TextAtlas::setString(const std::string& text)
{
    _text = text;
    updateSizeFromContent();
}

int TextAtlas::itemIndexOf(char c) const
{
    // From '0', '7' gives 7. Going through unsigned char keeps bytes above 127 from turning
    // negative.
    int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(_startChar);
    // With 10 items ':' gives 10 and is rejected; with a count of 0 there is no upper limit.
    if (index < 0 || (_itemCount > 0 && index >= _itemCount)) {
        return -1;
    }
    return index;
}

Size TextAtlas::getContentAdaptSize() const
{
    // "125" with 10 x 20 items measures 30 x 20; characters without an item still take up width.
    return Size(static_cast<float>(_text.size() * static_cast<std::size_t>(_itemWidth)),
                _text.empty() ? 0.0f : static_cast<float>(_itemHeight));
}

} // namespace engine::ui
