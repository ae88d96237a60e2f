#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/RenderCommand.h"
#include "engine/scene/Node.h"

namespace engine {

class GLProgramState;
class SpriteFrame;
class Texture2D;

// A node showing a rectangle of a texture. Its content size is the rectangle's (or, for a
// trimmed atlas frame, the untrimmed size). A missing image or sprite frame gives a placeholder
// of TextureCache::kPlaceholderSize pixels, never a null sprite.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    // The whole image.
    void setTexture(const std::string& filename);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    // The frame on show: the one set, or a new one for the current texture and rectangle.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The name of the image file or sprite frame on show, for whoever draws or inspects.
    const std::string& getResourceName() const { return _resourceName; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    // ---- drawing: the program and blending the sprite's own triangles command uses.
    // Retained while set; null draws with the standard textured program.
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _programState.get(); }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    // Out of line, like the destructor: the held texture, frame and program state are only
    // declared here.
    Sprite();
    ~Sprite() override;
    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

private:
    template <typename Init>
    static Sprite* finishCreate(Sprite* sprite, Init init);

    RefPtr<Texture2D> _texture;
    RefPtr<SpriteFrame> _spriteFrame;
    Rect _rect;
    bool _rectRotated = false;
    bool _flippedX = false;
    bool _flippedY = false;
    std::string _resourceName;
    RefPtr<GLProgramState> _programState;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    TrianglesCommand _trianglesCommand;
};

} // namespace engine
