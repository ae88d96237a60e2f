#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture: an image file or a sprite frame. Its size follows the picture unless a size was
// set. A missing picture shows the texture cache's placeholder.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& imageFile, TextureResType type = TextureResType::LOCAL);

    void loadTexture(const std::string& imageFile, TextureResType type = TextureResType::LOCAL);
    // A frame of the sprite-frame cache by name (the same as loadTexture(name, PLIST)).
    void setSpriteFrame(const std::string& frameName) { loadTexture(frameName, TextureResType::PLIST); }
    const std::string& getImageFile() const { return _imageFile; }
    TextureResType getTextureResType() const { return _resType; }
    const Size& getImageSize() const { return _imageSize; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }

    // The pixel size of an image file or sprite frame (the placeholder's when missing).
    static Size imageSizeOf(const std::string& name, TextureResType type);

protected:
    ImageView() = default;
    Size getContentAdaptSize() const override { return _imageSize; }

private:
    std::string _imageFile;
    TextureResType _resType = TextureResType::LOCAL;
    Size _imageSize;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _scale9Enabled = false;
    Rect _capInsets;
};

} // namespace engine::ui
