#include "engine/render/RenderTexture.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* texture = new RenderTexture();
    texture->initWithSize(width, height);
    texture->autorelease();
    return texture;
}

RenderTexture::~RenderTexture()
{
    if (_drawing) {
        Renderer::getInstance()->popTarget(this);
    }
}

bool RenderTexture::initWithSize(int width, int height)
{
    Size size(static_cast<float>(width > 0 ? width : 0), static_cast<float>(height > 0 ? height : 0));
    setContentSize(size);
    // Each render texture has a texture of its own; it holds no pixels here, only the size its
    // sprite shows.
    static int serial = 0;
    Texture2D* texture = TextureCache::getInstance()->getPlaceholder("<render texture " + std::to_string(++serial) + ">");
    _sprite = Sprite::createWithTexture(texture, Rect(Vec2::ZERO, size));
    _sprite->setFlippedY(true);
    _sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_sprite.get());
    return true;
}

void RenderTexture::begin()
{
    if (_drawing) {
        return;
    }
    _drawing = true;
    Renderer::getInstance()->pushTarget(this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end()
{
    if (!_drawing) {
        return;
    }
    _drawing = false;
    ++_drawCount;
    Renderer::getInstance()->popTarget(this);
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    _clearColor = Color4F(r, g, b, a);
    _commands.clear();
    _visited.clear();
    _drawCount = 0;
}

} // namespace engine
