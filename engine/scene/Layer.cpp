/*
 * Sizes layers at creation, to the director's window size or to one the caller gives; the window
 * is read only then, so a later change of it does not resize them.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color)
{
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init()
{
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // The qualified call runs the base version; a plain init() would dispatch to LayerColor::init
    // and recurse without end.
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color));
    // Alpha is kept as the node's opacity, and getColor4B joins it to the colour again.
    setOpacity(color.a);
    // Must follow Layer::init, which sets the window size.
    setContentSize(Size(width, height));
    return true;
}

} // namespace engine
