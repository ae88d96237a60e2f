/*
 * Translates widgets into draw-list items: pictures, colour boxes, texts and clips.
 * addWidgetDrawings registers a function for each widget type, and each one casts the node to that
 * type, reads its state and adds items in back-to-front order. Images go through pictureFor, which
 * finds the texture and the part of it to show, and most of them then through addPicture, which
 * stretches that part whole or in nine pieces. Nothing is kept between calls, so a changed widget
 * shows its new state the next time it is drawn.
 */
#include "engine/ui/WidgetDrawings.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

namespace engine::ui {

namespace {

// What the classic engines use when a text asks for a shadow without saying which.
const Color4B kShadowColour(0, 0, 0, 128);
// Right and down, because y grows upward in a node.
const Vec2 kShadowOffset(2.0f, -2.0f);

// A part of a texture to draw. A null texture means there is nothing to draw, and the drawing
// functions check for it; rotated is copied from the sprite frame and handed on to the draw item.
struct Picture {
    Texture2D* texture = nullptr;
    Rect rect;
    bool rotated = false;
};

// A widget's image by name: a sprite frame when the cache has one (frame names are image paths),
// else the image file (or its placeholder).
Picture pictureFor(const std::string& name, TextureResType type)
{
    Picture picture;
    if (name.empty()) {
        return picture;
    }
    // The frame cache is asked first whatever the type, so a LOCAL name that matches a frame also
    // uses the frame.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        picture.texture = frame->getTexture();
        picture.rect = frame->getRect();
        picture.rotated = frame->isRotated();
        return picture;
    }
    TextureCache* cache = TextureCache::getInstance();
    // A PLIST name without a frame is not loaded as a file; it gets the placeholder for that name.
    picture.texture = type == TextureResType::PLIST ? cache->getPlaceholder(name) : cache->addImage(name);
    if (picture.texture != nullptr) {
        picture.rect = Rect(Vec2::ZERO, picture.texture->getContentSize());
    }
    return picture;
}

// The picture stretched over `size`; with cap insets, its corners keep their size and only the
// edges and the middle stretch.
void addPicture(const Node& node, const AffineTransform& world, DrawList& list, const Picture& picture,
                const Size& size, const Color4B& colour, bool nineSlice = false, const Rect& insets = Rect::ZERO,
                bool flippedX = false, bool flippedY = false)
{
    if (picture.texture == nullptr || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    const Rect& source = picture.rect;
    // Slicing needs a middle part with some area and a border left at the right and bottom. For a
    // 40 by 30 picture, insets at (10, 5) sized 20 by 15 end at 30 and 20 and pass; sized 30 by 15
    // they would end at 40, and the picture would be stretched whole.
    const bool sliced = nineSlice && !picture.rotated && insets.size.width > 0.0f && insets.size.height > 0.0f &&
                        insets.getMaxX() < source.size.width && insets.getMaxY() < source.size.height;
    if (!sliced) {
        DrawItem& item = list.addImage(node, world, picture.texture, source, Rect(Vec2::ZERO, size), colour,
                                       BlendFunc::ALPHA_PREMULTIPLIED);
        item.rotated = picture.rotated;
        item.flippedX = flippedX;
        item.flippedY = flippedY;
        return;
    }
    // Source columns and rows in the picture's pixels (rows from the top), and where they land in
    // the node (rows from the bottom).
    const float left = insets.getMinX();
    const float right = source.size.width - insets.getMaxX();
    const float top = insets.getMinY();
    const float bottom = source.size.height - insets.getMaxY();
    const float columnsFrom[3] = {0.0f, left, insets.getMaxX()};
    const float columnWidths[3] = {left, insets.size.width, right};
    // Row 0 is the node's bottom row, so it takes the picture's last rows, and the source offsets
    // run backwards. With a 40 by 30 picture and insets at (10, 5) sized 20 by 15, the offsets are
    // 20, 5, 0 and the heights 10, 15, 5.
    const float rowsFrom[3] = {insets.getMaxY(), top, 0.0f};
    const float rowHeights[3] = {bottom, insets.size.height, top};
    // Only the middle takes up the change in size. With borders of 10 on each side, a node 100
    // wide gets a middle of 80 and columns at 0, 10 and 90. The lower limit of zero stops a node
    // narrower than its borders from getting a negative middle.
    const float middleWidth = std::max(0.0f, size.width - left - right);
    const float middleHeight = std::max(0.0f, size.height - top - bottom);
    const float xs[3] = {0.0f, left, left + middleWidth};
    const float widths[3] = {left, middleWidth, right};
    const float ys[3] = {0.0f, bottom, bottom + middleHeight};
    const float heights[3] = {bottom, middleHeight, top};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Empty cells are normal: insets that start at 0 have no left column, and a small node
            // may have no middle.
            if (widths[column] <= 0.0f || heights[row] <= 0.0f || columnWidths[column] <= 0.0f ||
                rowHeights[row] <= 0.0f) {
                continue;
            }
            const Rect part(source.origin.x + columnsFrom[column], source.origin.y + rowsFrom[row],
                            columnWidths[column], rowHeights[row]);
            list.addImage(node, world, picture.texture, part, Rect(xs[column], ys[row], widths[column], heights[row]),
                          colour, BlendFunc::ALPHA_PREMULTIPLIED);
        }
    }
}

void drawImageView(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& view = static_cast<const ImageView&>(node);
    addPicture(node, world, list, pictureFor(view.getImageFile(), view.getTextureResType()), view.getContentSize(),
               DrawList::shownColour(node), view.isScale9Enabled(), view.getCapInsets(), view.isFlippedX(),
               view.isFlippedY());
}

void drawButton(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& button = static_cast<const Button&>(node);
    const Size& size = button.getContentSize();
    addPicture(node, world, list, pictureFor(button.getCurrentImage(), TextureResType::LOCAL), size,
               DrawList::shownColour(node), button.isScale9Enabled(), button.getCapInsets());
    // Added after the image so that the title lies on top of it. The title colour has no alpha of
    // its own, hence the 255.
    if (!button.getTitleText().empty()) {
        list.addText(node, world, Rect(Vec2::ZERO, size),
                     DrawText::of(button.getTitleText(), button.getTitleFontName(), button.getTitleFontSize()),
                     DrawList::shownColour(node, Color4B(button.getTitleColor(), 255)));
    }
}

void drawLoadingBar(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& bar = static_cast<const LoadingBar&>(node);
    const Picture picture = pictureFor(bar.getTextureFile(), TextureResType::LOCAL);
    const float filled = std::clamp(bar.getFilledFraction(), 0.0f, 1.0f);
    if (picture.texture == nullptr || filled <= 0.0f) {
        return;
    }
    const Size& size = bar.getContentSize();
    Rect source = picture.rect;
    Rect quad(Vec2::ZERO, Size(size.width * filled, size.height));
    if (!picture.rotated) {
        // The picture is cropped by the same fraction as the quad, so the bar uncovers it instead
        // of squeezing it. A bar 200 wide with a 100 pixel picture at 0.25 shows 25 pixels over a
        // width of 50.
        source.size.width *= filled;
        if (bar.getDirection() == LoadingBar::Direction::RIGHT) {
            // A RIGHT bar keeps the picture's right end and fills from the right edge. In the same
            // example the source starts 75 pixels in and the quad at 150.
            source.origin.x += picture.rect.size.width - source.size.width;
            quad.origin.x = size.width - quad.size.width;
        }
    }
    DrawItem& item = list.addImage(node, world, picture.texture, source, quad, DrawList::shownColour(node),
                                   BlendFunc::ALPHA_PREMULTIPLIED);
    item.rotated = picture.rotated;
}

void drawText(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& label = static_cast<const Text&>(node);
    if (label.getString().empty()) {
        return;
    }
    DrawText text = DrawText::of(label.getString(), label.getFontName(), label.getFontSize(),
                                 label.getTextHorizontalAlignment(), label.getTextVerticalAlignment());
    text.outlineSize = static_cast<float>(label.getOutlineSize());
    text.outlineColour = label.getOutlineColor();
    const Rect box(Vec2::ZERO, label.getContentSize());
    if (label.isShadowEnabled()) {
        // A copy, because the text itself is still needed below. It is added first so that it lies
        // under the text, and without the outline.
        DrawText shadow = text;
        shadow.outlineSize = 0.0f;
        list.addText(node, world, Rect(box.origin + kShadowOffset, box.size), std::move(shadow),
                     DrawList::shownColour(node, kShadowColour));
    }
    list.addText(node, world, box, std::move(text), DrawList::shownColour(node, label.getTextColor()));
}

void drawTextAtlas(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& atlas = static_cast<const TextAtlas&>(node);
    // Where char is signed, the cast keeps character codes above 127 from turning negative.
    list.addCharacterMap(node, world, atlas.getString(), atlas.getCharMapFile(), atlas.getItemWidth(),
                         atlas.getItemHeight(), static_cast<unsigned char>(atlas.getStartChar()));
}

void drawBitmapText(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& label = static_cast<const TextBMFont&>(node);
    if (label.getString().empty()) {
        return;
    }
    list.addText(node, world, Rect(Vec2::ZERO, label.getContentSize()),
                 DrawText::of(label.getString(), label.getFntFile(), label.getFontSize()), DrawList::shownColour(node));
}

// Returns true only if it pushed a clip, so the result tells whether there is one to take off
// again.
bool enterPanel(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& panel = static_cast<const Layout&>(node);
    if (!panel.isClippingEnabled()) {
        return false;
    }
    list.pushClip(world, Rect(Vec2::ZERO, panel.getContentSize()));
    return true;
}

void drawPanel(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& panel = static_cast<const Layout&>(node);
    const Rect box(Vec2::ZERO, panel.getContentSize());
    // Applies to the background colours only; the background image is drawn without it.
    const std::uint8_t opacity = panel.getBackGroundColorOpacity();
    switch (panel.getBackGroundColorType()) {
    case Layout::BackGroundColorType::NONE:
        break;
    case Layout::BackGroundColorType::SOLID:
        list.addColour(node, world, box, DrawList::shownColour(node, Color4B(panel.getBackGroundColor(), opacity)));
        break;
    case Layout::BackGroundColorType::GRADIENT: {
        DrawItem& item =
            list.addColour(node, world, box, DrawList::shownColour(node, Color4B(panel.getBackGroundColor(), opacity)));
        // The item starts with the first colour; setting the end colour on it makes the gradient,
        // with the same opacity at both ends.
        item.colourEnd = DrawList::shownColour(node, Color4B(panel.getBackGroundEndColor(), opacity));
        break;
    }
    }
    if (!panel.getBackGroundImage().empty()) {
        addPicture(node, world, list, pictureFor(panel.getBackGroundImage(), TextureResType::LOCAL), box.size,
                   DrawList::shownColour(node));
    }
}

} // namespace

void addWidgetDrawings()
{
    // The first entry is the function that runs on entering a node and may set a clip; null means
    // the type has none. The type must match the cast inside its drawing function.
    DrawList::setDrawing<ImageView>({nullptr, drawImageView});
    DrawList::setDrawing<Button>({nullptr, drawButton});
    DrawList::setDrawing<LoadingBar>({nullptr, drawLoadingBar});
    DrawList::setDrawing<Text>({nullptr, drawText});
    DrawList::setDrawing<TextAtlas>({nullptr, drawTextAtlas});
    DrawList::setDrawing<TextBMFont>({nullptr, drawBitmapText});
    // Scroll views are panels: they clip to their view and draw their background.
    DrawList::setDrawing<Layout>({enterPanel, drawPanel});
}

} // namespace engine::ui
