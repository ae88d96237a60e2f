/*
 * Defines the shared geometry constants and the longer rectangle and affine transform
 * calculations. Rectangles are handled through their min and max edges and turned back into origin
 * and size at the end. Transforms are plain values: translated, rotated and scaled return a new
 * one with the added step applied before the existing transform, whereas multiply applies its
 * argument after it.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

// Constexpr constructors with constant arguments initialise these before any dynamic initialiser
// runs, so other static objects may read them.
const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);
const Vec3 Vec3::ZERO(0.0f, 0.0f, 0.0f);
const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);
const AffineTransform AffineTransform::IDENTITY(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);

Vec2 Vec2::getNormalized() const
{
    float len = length();
    // A zero vector comes back unchanged; dividing by its length would give NaN.
    if (len == 0.0f) {
        return *this;
    }
    return {x / len, y / len};
}

bool Rect::intersectsCircle(const Vec2& center, float radius) const
{
    // Clamping the centre gives the rectangle's nearest point; std::clamp needs min <= max, so
    // width and height must not be negative. For (0, 0, 10, 10), centre (13, 14) and radius 5,
    // that point is (10, 10) and 9 + 16 <= 25, so touching counts.
    float nearestX = std::clamp(center.x, getMinX(), getMaxX());
    float nearestY = std::clamp(center.y, getMinY(), getMaxY());
    float dx = center.x - nearestX;
    float dy = center.y - nearestY;
    return dx * dx + dy * dy <= radius * radius;
}

Rect Rect::unionWithRect(const Rect& r) const
{
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Rect::intersectionWithRect(const Rect& r) const
{
    const float minX = std::max(getMinX(), r.getMinX());
    const float minY = std::max(getMinY(), r.getMinY());
    const float maxX = std::min(getMaxX(), r.getMaxX());
    const float maxY = std::min(getMaxY(), r.getMaxY());
    // Spans 0..10 and 20..30 give minX 20 and maxX 10; the -10 is raised to width 0.
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

Rect AffineTransform::apply(const Rect& r) const
{
    // A rotation or mirroring can make any corner the extreme one, so all four are mapped.
    Vec2 corners[4] = {
        apply(Vec2(r.getMinX(), r.getMinY())),
        apply(Vec2(r.getMaxX(), r.getMinY())),
        apply(Vec2(r.getMinX(), r.getMaxY())),
        apply(Vec2(r.getMaxX(), r.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2)
{
    return {t1.a * t2.a + t1.b * t2.c,
            t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,
            t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx,
            t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransform::invert() const
{
    float det = a * d - b * c;
    if (det == 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    float inv = 1.0f / det;
    return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
}

AffineTransform AffineTransform::translated(float x, float y) const
{
    // The offset goes through a, b, c and d, so it is in local units: after a scale of 2,
    // translated(5, 0) adds 10 to tx.
    return {a, b, c, d, tx + a * x + c * y, ty + b * x + d * y};
}

AffineTransform AffineTransform::rotated(float radians) const
{
    float s = std::sin(radians);
    float co = std::cos(radians);
    // Equal to concat(rotation, *this); tx and ty stay, so the turn is about the local origin.
    return {a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty};
}

AffineTransform AffineTransform::scaled(float sx, float sy) const
{
    return {a * sx, b * sx, c * sy, d * sy, tx, ty};
}

} // namespace engine
