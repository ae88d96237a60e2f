/*
 * Keeps a button's image names, title and press zoom, and picks the image for its current state.
 * Only the normal image is measured, and its size is what getContentAdaptSize() reports. The press
 * callbacks work as a pair around _zoomed: one saves the scale and enlarges it, the other puts it
 * back.
 */
#include "engine/ui/Button.h"

#include "engine/base/TextMetrics.h"
#include "engine/ui/ImageView.h"

namespace engine::ui {

Button* Button::create()
{
    auto* button = new Button();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage, TextureResType type)
{
    Button* button = create();
    if (button != nullptr) {
        button->loadTextures(normalImage, pressedImage, disabledImage, type);
    }
    return button;
}

bool Button::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    _normalImage = name;
    // Must be set before updateSizeFromContent(), so that the new image's size is the one
    // reported.
    _normalSize = ImageView::imageSizeOf(name, type);
    updateSizeFromContent();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    _pressedImage = name;
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    _disabledImage = name;
}

const std::string& Button::getCurrentImage() const
{
    // A button that is not bright never shows its pressed image: without a disabled image it falls
    // through to the normal one, even while highlighted.
    if (!isBright() && !_disabledImage.empty()) {
        return _disabledImage;
    }
    if (isBright() && isHighlighted() && !_pressedImage.empty()) {
        return _pressedImage;
    }
    return _normalImage;
}

void Button::setTitleText(const std::string& text)
{
    _titleText = text;
}

Size Button::getTitleSize() const
{
    return TextMetrics::measure(_titleText, _titleFontSize);
}

void Button::setPressedActionEnabled(bool enabled)
{
    // Undoes a zoom in progress first, so that switching the feature off during a press doesn't
    // leave the button enlarged.
    if (!enabled && _zoomed) {
        onPressStateChangedToNormal();
    }
    _pressedActionEnabled = enabled;
}

void Button::onPressStateChangedToPressed()
{
    // The _zoomed test keeps the saved scale true. With scale 2 and zoom 0.1 the button goes to
    // 2.2; a second press callback without the test would save 2.2 and grow it to 2.42.
    if (!_pressedActionEnabled || _zoomed) {
        return;
    }
    _scaleBeforeZoomX = getScaleX();
    _scaleBeforeZoomY = getScaleY();
    setScale(_scaleBeforeZoomX * (1.0f + _zoomScale), _scaleBeforeZoomY * (1.0f + _zoomScale));
    _zoomed = true;
}

void Button::onPressStateChangedToNormal()
{
    if (!_zoomed) {
        return;
    }
    // Restores the saved values instead of dividing, so changing the zoom factor during a press
    // does no harm. A scale set during the press is overwritten.
    setScale(_scaleBeforeZoomX, _scaleBeforeZoomY);
    _zoomed = false;
}

} // namespace engine::ui
