/*
 * Records shapes as plain data: the draw methods append Primitives, getPrimitives exposes the same
 * list for reading, and one blend function covers the whole node.
 */
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

// Lines, dots and polygons in the node's own coordinates, kept as a list until cleared.
class DrawNode : public Node {
public:
    // The kind decides which fields are filled in: LINE, RECT and CIRCLE set the border, SEGMENT,
    // DOT and SOLID_RECT the fill, and POLYGON both. Radius is set for SEGMENT, DOT and CIRCLE and
    // stays 0 otherwise.
    struct Primitive {
        enum class Kind { LINE, SEGMENT, DOT, POLYGON, RECT, SOLID_RECT, CIRCLE };
        Kind kind = Kind::LINE;
        std::vector<Vec2> points;
        float radius = 0.0f;
        Color4F fillColor;
        Color4F borderColor;
        float borderWidth = 0.0f;
    };

    static DrawNode* create();

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    void clear() { _primitives.clear(); }

    // Refers to the live list, so a later draw call or clear can invalidate iterators and element
    // references taken from it.
    const std::vector<Primitive>& getPrimitives() const { return _primitives; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

protected:
    DrawNode() = default;

private:
    std::vector<Primitive> _primitives;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
