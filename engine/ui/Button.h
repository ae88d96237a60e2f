#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A pressable image with an optional title. It shows its normal, pressed or disabled image by
// state; its size follows the normal image unless a size was set (a layout's own size).
// The engine's press zoom is off by default: the game draws its own press looks.
class Button : public Widget {
public:
    static constexpr float kDefaultZoomScale = 0.1f;

    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "", TextureResType type = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalImage() const { return _normalImage; }
    const std::string& getPressedImage() const { return _pressedImage; }
    const std::string& getDisabledImage() const { return _disabledImage; }
    // The image the button shows now: pressed while highlighted, disabled when not bright (each
    // falls back to the normal image when not given).
    const std::string& getCurrentImage() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _titleText; }
    void setTitleFontName(const std::string& font) { _titleFontName = font; }
    const std::string& getTitleFontName() const { return _titleFontName; }
    void setTitleFontSize(float size) { _titleFontSize = size; }
    float getTitleFontSize() const { return _titleFontSize; }
    void setTitleColor(const Color3B& color) { _titleColor = color; }
    const Color3B& getTitleColor() const { return _titleColor; }
    // The title's size by the engine's text metric.
    Size getTitleSize() const;

    // The classic zoom on press: scale by 1 + zoom while pressed. Off unless turned on.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }

protected:
    Button() = default;
    bool init() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    Size getContentAdaptSize() const override { return _normalSize; }

private:
    std::string _normalImage;
    std::string _pressedImage;
    std::string _disabledImage;
    Size _normalSize;
    std::string _titleText;
    std::string _titleFontName;
    float _titleFontSize = 14.0f;
    Color3B _titleColor = Color3B::WHITE;
    bool _pressedActionEnabled = false;
    bool _zoomed = false;
    float _zoomScale = kDefaultZoomScale;
    float _scaleBeforeZoomX = 1.0f;
    float _scaleBeforeZoomY = 1.0f;
    bool _scale9Enabled = false;
    Rect _capInsets;
};

} // namespace engine::ui
