/*
 * Makes a node that collects draw records while it is the renderer's target, and shows them
 * through a child sprite. Beginning pushes it on the renderer's target stack and ending takes it
 * off, so the two must be paired. A map from texture to render texture, kept in step by setup and
 * destructor, leads from the sprite's texture back here.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

std::unordered_map<const Texture2D*, RenderTexture*>& targetsByTexture()
{
    static std::unordered_map<const Texture2D*, RenderTexture*> targets;
    return targets;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* texture = new RenderTexture();
    texture->initWithSize(width, height);
    texture->autorelease();
    return texture;
}

RenderTexture* RenderTexture::ofTexture(const Texture2D* texture)
{
    auto found = targetsByTexture().find(texture);
    return found != targetsByTexture().end() ? found->second : nullptr;
}

RenderTexture::~RenderTexture()
{
    if (_sprite) {
        // The sprite is still alive here, as members are destroyed after this body; a leftover
        // entry would make ofTexture return a dangling pointer.
        targetsByTexture().erase(_sprite->getTexture());
    }
    if (_drawing) {
        // Destroyed between begin and end: the renderer holds a plain pointer, which must go too.
        Renderer::getInstance()->popTarget(this);
    }
}

bool RenderTexture::initWithSize(int width, int height)
{
    Size size(static_cast<float>(width > 0 ? width : 0), static_cast<float>(height > 0 ? height : 0));
    setContentSize(size);
    // Each render texture has a texture of its own, of its size; it holds no pixels here: a sprite
    // of it shows the nodes drawn into it as they stand now.
    static int serial = 0;
    // The serial number gives each render texture its own cache name, so two of equal size do not
    // share a map key.
    Texture2D* texture = TextureCache::getInstance()->getBlank("<render texture " + std::to_string(++serial) + ">", size);
    targetsByTexture()[texture] = this;
    _sprite = Sprite::createWithTexture(texture, Rect(Vec2::ZERO, size));
    _sprite->setFlippedY(true);
    _sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_sprite.get());
    return true;
}

void RenderTexture::begin()
{
    // A repeated begin is ignored, so one end is enough to take the target off the stack.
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
    _kept.clear();
    _drawCount = 0;
}

} // namespace engine
