/*
 * Measures pictures and keeps the chosen picture's name, kind and size for an image widget.
 * imageSizeOf() is static, so other widgets can measure by the same rules.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

Size ImageView::imageSizeOf(const std::string& name, TextureResType type)
{
    if (name.empty()) {
        return Size::ZERO;
    }
    if (type == TextureResType::PLIST) {
        // The original size is the untrimmed one, so trimming in an atlas doesn't shrink the
        // widget. A name not in the cache gets the placeholder's size.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            return frame->getOriginalSize();
        }
        return TextureCache::getInstance()->getPlaceholder(name)->getContentSize();
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    return texture != nullptr ? texture->getContentSize() : Size::ZERO;
}

ImageView* ImageView::create()
{
    auto* view = new ImageView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ImageView* ImageView::create(const std::string& imageFile, TextureResType type)
{
    ImageView* view = create();
    if (view != nullptr) {
        view->loadTexture(imageFile, type);
    }
    return view;
}

void ImageView::loadTexture(const std::string& imageFile, TextureResType type)
{
    _imageFile = imageFile;
    _resType = type;
    // Stored before updateSizeFromContent(), because getContentAdaptSize() returns this field.
    _imageSize = imageSizeOf(imageFile, type);
    updateSizeFromContent();
}

} // namespace engine::ui
