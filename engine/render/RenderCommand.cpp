/*
 * Fills in draw commands: each init passes the shared fields to the base class and then stores its
 * own count or counts, overwriting every field but the type, so one command object can be filled
 * again for a later draw.
 */
#include "engine/render/RenderCommand.h"

namespace engine {

void RenderCommand::set(float globalOrder, Texture2D* texture, GLProgramState* programState,
                        const BlendFunc& blendFunc, const AffineTransform& transform, std::uint32_t flags)
{
    _globalOrder = globalOrder;
    _texture = texture;
    _programState = programState;
    _blendFunc = blendFunc;
    _transform = transform;
    _flags = flags;
}

void QuadCommand::init(float globalOrder, Texture2D* texture, GLProgramState* programState,
                       const BlendFunc& blendFunc, std::size_t quadCount, const AffineTransform& transform,
                       std::uint32_t flags)
{
    set(globalOrder, texture, programState, blendFunc, transform, flags);
    _quadCount = quadCount;
}

void TrianglesCommand::init(float globalOrder, Texture2D* texture, GLProgramState* programState,
                            const BlendFunc& blendFunc, const Triangles& triangles, const AffineTransform& transform,
                            std::uint32_t flags)
{
    set(globalOrder, texture, programState, blendFunc, transform, flags);
    // Only the vertex and index counts are stored; there is no pointer to vertex data to keep
    // alive.
    _triangles = triangles;
}

} // namespace engine
