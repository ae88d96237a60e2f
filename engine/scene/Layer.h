#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A screen-sized container: popups and screens derive from it. Its corner sits at its position.
class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)

protected:
    Layer() = default;
    bool init() override;
};

// A layer filled with one colour (RGBA): the dimming behind popups, the fade of transitions.
class LayerColor : public Layer {
public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    Color4B getColor4B() const { return Color4B(getColor(), getOpacity()); }

protected:
    LayerColor() = default;
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
};

} // namespace engine
