/*
 * Builds sprite frames over shared textures and keeps them by name. All the factories end in the
 * five-argument createWithTexture, which returns an autoreleased frame, so a caller that wants to
 * keep one must hold a reference, as the cache does. Lookups try the real frames first and use a
 * separate map for placeholders.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    // Without trimming data the frame counts as unrotated and centred, with its original size
    // equal to the rectangle's.
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    if (frame->init(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    // Deleted directly, since a frame that failed init was not yet autoreleased. A null texture is
    // the one cause, and callers get null.
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame() = default;

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize)
{
    if (texture == nullptr) {
        return false;
    }
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const
{
    // The copy shares the texture and duplicates only the geometry.
    return createWithTexture(_texture.get(), _rect, _rotated, _offset, _originalSize);
}

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    // Never deleted, so the held frames are not released during static destruction at exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame == nullptr || name.empty()) {
        return;
    }
    // A name already in use now leads to the new frame.
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameOrPlaceholder(const std::string& name)
{
    // Asked on every call, so a real frame added later takes over from a placeholder already
    // handed out for that name.
    if (SpriteFrame* frame = getSpriteFrameByName(name)) {
        return frame;
    }
    RefPtr<SpriteFrame>& placeholder = _placeholders[name];
    if (!placeholder) {
        Texture2D* texture = TextureCache::getInstance()->getPlaceholder(name);
        placeholder = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    }
    return placeholder.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    // Leaves the sheet records and any placeholder of that name in place.
    _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFrames()
{
    _frames.clear();
    // The sheet records hold references too, and would keep the frames alive if they stayed.
    _sheets.clear();
    _placeholders.clear();
}

} // namespace engine
