#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A panel: a sized container with an optional background colour or image that may clip its
// children. A clipping panel also clips touches: a widget inside it claims only touches that
// fall inside the panel too.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };

    ENGINE_CREATE_FUNC(Layout)

    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { _backGroundColor = color; }
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    const Color3B& getBackGroundEndColor() const { return _backGroundEndColor; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { _backGroundOpacity = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return _backGroundOpacity; }
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImage() const { return _backGroundImage; }

    virtual void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setLayoutType(Type type) { _layoutType = type; }
    Type getLayoutType() const { return _layoutType; }

protected:
    Layout() = default;
    bool init() override;

private:
    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B::WHITE;
    Color3B _backGroundEndColor = Color3B::WHITE;
    std::uint8_t _backGroundOpacity = 255;
    std::string _backGroundImage;
    bool _clippingEnabled = false;
    Type _layoutType = Type::ABSOLUTE;
};

} // namespace engine::ui
