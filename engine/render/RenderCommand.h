#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class GLProgramState;
class Texture2D;

// What a node hands the renderer to draw. Nothing is drawn here: the renderer records what it
// was given (see Renderer), which is what the desktop host and the tests look at.
class RenderCommand {
public:
    enum class Type { QUAD, TRIANGLES, CUSTOM };

    virtual ~RenderCommand() = default;

    Type getType() const { return _type; }
    float getGlobalOrder() const { return _globalOrder; }
    Texture2D* getTexture() const { return _texture; }
    GLProgramState* getGLProgramState() const { return _programState; }
    const BlendFunc& getBlendType() const { return _blendFunc; }
    const AffineTransform& getModelView() const { return _transform; }
    std::uint32_t getFlags() const { return _flags; }

protected:
    explicit RenderCommand(Type type) : _type(type) {}
    void set(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blendFunc,
             const AffineTransform& transform, std::uint32_t flags);

private:
    Type _type;
    float _globalOrder = 0.0f;
    // Not owned: a command lives as long as the node that issues it, and the renderer's record
    // of a frame holds its own references.
    Texture2D* _texture = nullptr;
    GLProgramState* _programState = nullptr;
    BlendFunc _blendFunc;
    AffineTransform _transform;
    std::uint32_t _flags = 0;
};

// Draws quads (a sprite's one quad, a shader effect's copy of it).
class QuadCommand : public RenderCommand {
public:
    QuadCommand() : RenderCommand(Type::QUAD) {}

    void init(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blendFunc,
              std::size_t quadCount, const AffineTransform& transform, std::uint32_t flags);
    std::size_t getQuadCount() const { return _quadCount; }

private:
    std::size_t _quadCount = 0;
};

// Draws indexed triangles (a sprite's own draw: two triangles of four vertices).
class TrianglesCommand : public RenderCommand {
public:
    struct Triangles {
        std::size_t vertCount = 4;
        std::size_t indexCount = 6;
    };

    TrianglesCommand() : RenderCommand(Type::TRIANGLES) {}

    void init(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blendFunc,
              const Triangles& triangles, const AffineTransform& transform, std::uint32_t flags);
    const Triangles& getTriangles() const { return _triangles; }

private:
    Triangles _triangles;
};

} // namespace engine
