/*
 * Each draw call turns its arguments into one Primitive and appends it to the node's list; nothing
 * is rasterized here. Shapes add up in call order, so a drawing rebuilt every frame needs a clear
 * first or the list keeps growing. Lines, rectangle outlines and circles store their colour as a
 * border of width 1, while segments, dots and solid shapes store it as the fill.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>

namespace engine {

DrawNode* DrawNode::create()
{
    auto* node = new DrawNode();
    node->autorelease();
    return node;
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    Primitive p;
    p.kind = Primitive::Kind::LINE;
    p.points = {from, to};
    p.borderColor = color;
    p.borderWidth = 1.0f;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    Primitive p;
    p.kind = Primitive::Kind::SEGMENT;
    p.points = {from, to};
    p.radius = radius;
    p.fillColor = color;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    Primitive p;
    p.kind = Primitive::Kind::DOT;
    p.points = {position};
    p.radius = radius;
    p.fillColor = color;
    _primitives.push_back(std::move(p));
}

// The vertices are copied, so the caller's array need not outlive the call. A null array or a
// count of zero or less adds nothing.
void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (vertices == nullptr || count <= 0) {
        return;
    }
    Primitive p;
    p.kind = Primitive::Kind::POLYGON;
    p.points.assign(vertices, vertices + count);
    p.fillColor = fillColor;
    p.borderWidth = borderWidth;
    p.borderColor = borderColor;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color)
{
    drawPolygon(vertices, static_cast<int>(count), color, 0.0f, Color4F(0.0f, 0.0f, 0.0f, 0.0f));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    Primitive p;
    p.kind = Primitive::Kind::RECT;
    // Corners go round the edge, not across it: (0,0) and (4,3) give (0,0), (4,0), (4,3), (0,3).
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.borderColor = color;
    p.borderWidth = 1.0f;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    Primitive p;
    p.kind = Primitive::Kind::SOLID_RECT;
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.fillColor = color;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color)
{
    Primitive p;
    p.kind = Primitive::Kind::CIRCLE;
    p.radius = radius;
    p.borderColor = color;
    p.borderWidth = 1.0f;
    // Zero segments still gives one point, at the start angle.
    unsigned int count = segments > 0 ? segments : 1;
    for (unsigned int i = 0; i < count; ++i) {
        // The angle is in radians and the first point is not repeated at the end: radius 10, angle
        // 0 and 4 segments around (0,0) give about (10,0), (0,10), (-10,0), (0,-10).
        float a = angle + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        p.points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    // The centre goes last, after the points of the rim.
    if (drawLineToCenter) {
        p.points.push_back(center);
    }
    _primitives.push_back(std::move(p));
}

} // namespace engine
