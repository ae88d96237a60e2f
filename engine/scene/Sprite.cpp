/*
 * Builds sprites from an image file, a texture or a sprite frame, and keeps texture, rectangle and
 * content size in step when any of them changes. The factories end in finishCreate(), which runs
 * an init method on a new object and autoreleases it. Later changes go through setTexture() or
 * setSpriteFrame(), and both end in the three-argument setTextureRect(), the one place that writes
 * the rectangle. draw() hands the renderer a command held by the sprite itself.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

SpriteFrame* frameOrPlaceholder(const std::string& frameName)
{
    return SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName);
}

} // namespace

// Takes ownership of a freshly allocated sprite. On success the autorelease pool holds it, so a
// caller that keeps it must retain it or add it to a parent; on failure it is deleted here and the
// caller gets null.
template <typename Init>
Sprite* Sprite::finishCreate(Sprite* sprite, Init init)
{
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::setGLProgramState(GLProgramState* state)
{
    _programState = state;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    GLProgramState* state = _programState.get();
    // The fallback state is looked up for this draw and not stored, so getGLProgramState() still
    // returns null for a sprite that was given none.
    if (state == nullptr) {
        state = GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    }
    // The renderer receives a pointer to this command, so it is a member and not a local that
    // would die when draw() returns.
    _trianglesCommand.init(getGlobalZOrder(), _texture.get(), state, _blendFunc, TrianglesCommand::Triangles{},
                           transform, flags);
    renderer->addCommand(&_trianglesCommand);
}

Sprite* Sprite::create()
{
    return finishCreate(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    // Without a texture the caller still gets a valid, empty sprite, with no resource name
    // recorded.
    if (texture == nullptr) {
        return create();
    }
    Sprite* sprite = createWithTexture(texture);
    if (sprite != nullptr) {
        sprite->_resourceName = filename;
    }
    return sprite;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return create();
    }
    Sprite* sprite = createWithTexture(texture, rect);
    if (sprite != nullptr) {
        sprite->_resourceName = filename;
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (texture == nullptr) {
        return nullptr;
    }
    return finishCreate(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        return nullptr;
    }
    return finishCreate(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    Sprite* sprite = createWithSpriteFrame(frameOrPlaceholder(frameName));
    if (sprite != nullptr) {
        sprite->_resourceName = frameName;
    }
    return sprite;
}

bool Sprite::init()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// Assigns _texture directly: setTexture() would replace the requested rectangle with the whole
// image. The content size is the rectangle's own size, as nothing was trimmed.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    init();
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return;
    }
    // The pointer overload writes the texture's path into _resourceName, so the requested name
    // must be stored after it. When no texture comes back, the sprite keeps its old picture and
    // name.
    setTexture(texture);
    _resourceName = filename;
}

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == nullptr) {
        return;
    }
    // getSpriteFrame() prefers a held frame, so leaving the old one here would make it report a
    // picture no longer shown.
    _spriteFrame.reset();
    _texture = texture;
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    _resourceName = texture->getPath();
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

// The rectangle says which part of the texture is used, the untrimmed size how big the node is. A
// 40x30 rectangle trimmed from a 64x64 picture gives _rect 40x30 and a content size of 64x64, so
// layout and anchor ignore the trimming.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    setSpriteFrame(frameOrPlaceholder(frameName));
    // Keeps the name that was asked for, even when the frame shown is the placeholder.
    _resourceName = frameName;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        return;
    }
    // The new frame is held before the old frame and texture go: it may be held only by them.
    _spriteFrame = frame;
    _texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    if (_spriteFrame) {
        return _spriteFrame.get();
    }
    if (!_texture) {
        return nullptr;
    }
    // Built anew on each call and not stored, so two calls need not give the same pointer; compare
    // with isFrameDisplayed() instead.
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, Vec2::ZERO, getContentSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    if (frame == nullptr) {
        return false;
    }
    // A different frame object also counts as displayed when it has the same texture and an equal
    // rectangle.
    return _spriteFrame == frame || (_texture == frame->getTexture() && frame->getRect() == _rect);
}

} // namespace engine
