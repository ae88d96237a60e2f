#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Texture2D;

// A rectangle of a texture, as packed in a frame atlas: where it lies (rect, possibly rotated by
// 90 degrees), how far the trimmed image sits from the centre of the original (offset) and the
// size before trimming.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

// Sprite frames by name, added one by one or a whole sheet at a time.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Every frame of a sprite sheet: a property list with a "frames" dictionary and "metadata",
    // as the usual sprite packers write it (formats 0 to 3, aliases included). The texture is the
    // metadata's textureFileName beside the sheet, or the sheet's own name with ".png" when it
    // names none; `textureFile` overrides both. The sheet is read whole before a frame is added:
    // one that cannot be read or has an unknown format adds nothing (one log line); a frame whose
    // rectangle cannot be read is left out (one log line) and the others load. A sheet that is
    // already loaded is not read again. A frame name another sheet also has is taken over by the
    // later sheet. Returns the number of frames added.
    int addSpriteFramesWithFile(const std::string& sheetFile);
    int addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const;
    // The frames the sheet added that are still its own.
    void removeSpriteFramesFromFile(const std::string& sheetFile);

    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The frame of that name, or else the placeholder frame that stands for it (made once per
    // name, and not counted as available).
    SpriteFrame* getSpriteFrameOrPlaceholder(const std::string& name);
    bool isSpriteFrameAvailable(const std::string& name) const { return getSpriteFrameByName(name) != nullptr; }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _placeholders;
    // What each loaded sheet added, by name.
    std::unordered_map<std::string, std::vector<std::pair<std::string, RefPtr<SpriteFrame>>>> _sheets;
};

} // namespace engine
