/*
 * Paints antialiased shapes by testing pixel centres against a signed distance. Each shape
 * supplies a bounding box and a distance function to fill(), which turns distance into coverage
 * and hands every pixel to blend(); that is where the picture's edges, the clip circle and the
 * alpha are dealt with. Arcs become polylines, and regular() and star() only compute corners for
 * the polygon and line calls. The gradient is the exception: it writes the bytes of the picture
 * directly.
 */
#include "ArtCanvas.h"

#include <algorithm>
#include <cmath>

#include "ArtPalette.h"

namespace {

// Arcs are drawn as polylines with a segment every this many degrees.
constexpr float kArcStepDegrees = 6.0f;

// Projects the point onto the line through a and b and holds the result between the two ends,
// which is what gives lines their round caps. When a and b are the same point, t stays 0 and the
// result is the distance to a, with no division by zero.
float segmentDistance(float px, float py, ArtCanvas::Point a, ArtCanvas::Point b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    const float t = lengthSquared > 0.0f ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / lengthSquared, 0.0f, 1.0f)
                                         : 0.0f;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

} // namespace

void ArtCanvas::blend(int x, int y, std::uint32_t colour, float coverage)
{
    // Shapes may reach over the picture's border, so this test must come before any pixel is read
    // or written.
    if (coverage <= 0.0f || x < 0 || y < 0 || x >= _image.getWidth() || y >= _image.getHeight()) {
        return;
    }
    if (_clipped) {
        // Measured from the pixel's centre, hence the 0.5. The clip edge is soft like a shape's: a
        // pixel whose centre lies exactly on the circle keeps half its coverage.
        const float d = std::hypot(static_cast<float>(x) + 0.5f - _clipCentre.x,
                                   static_cast<float>(y) + 0.5f - _clipCentre.y);
        coverage *= std::clamp(_clipRadius + 0.5f - d, 0.0f, 1.0f);
        if (coverage <= 0.0f) {
            return;
        }
    }
    // Most pixels of a shape are wholly covered by an opaque colour: they simply take it.
    if (coverage >= 1.0f && (colour & 0xFF) == 0xFF) {
        _image.setPixel(x, y, colour);
        return;
    }
    // The usual "over" rule with straight alpha. An opaque colour at coverage 0.5 over an empty
    // pixel gives outAlpha 0.5, and mix() divides by it again, so the colour keeps its full
    // strength and only the alpha is halved.
    const float alpha = static_cast<float>(colour & 0xFF) / 255.0f * std::min(coverage, 1.0f);
    const std::uint32_t under = _image.pixelAt(x, y);
    const float underAlpha = static_cast<float>(under & 0xFF) / 255.0f;
    const float outAlpha = alpha + underAlpha * (1.0f - alpha);
    // Nothing on top of nothing; going on would divide by zero in mix().
    if (outAlpha <= 0.0f) {
        return;
    }
    auto mix = [&](int shift) {
        const float top = static_cast<float>((colour >> shift) & 0xFF) / 255.0f;
        const float bottom = static_cast<float>((under >> shift) & 0xFF) / 255.0f;
        return (top * alpha + bottom * underAlpha * (1.0f - alpha)) / outAlpha;
    };
    _image.setPixel(x, y, ArtPalette::rgba(mix(24), mix(16), mix(8), outAlpha));
}

// The box is widened by a pixel on each side, since the soft edge reaches half a pixel beyond the
// shape, and then cut to the picture.
template <typename Distance>
void ArtCanvas::fill(float left, float top, float right, float bottom, const Distance& distance, std::uint32_t colour)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int x1 = std::min(width(), static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(height(), static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Coverage runs from 1 at half a pixel inside the edge (d = -0.5) through 0.5 on it to
            // 0 at half a pixel outside.
            blend(x, y, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
}

// Needs at least one point, as the box starts from the first; the callers turn shorter lists away
// beforehand.
ArtCanvas::Bounds ArtCanvas::boundsOf(const std::vector<Point>& points)
{
    Bounds box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

void ArtCanvas::fillCircle(Point centre, float radius, std::uint32_t colour)
{
    if (radius <= 0.0f) {
        return;
    }
    fill(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
         [&](float x, float y) { return std::hypot(x - centre.x, y - centre.y) - radius; }, colour);
}

void ArtCanvas::fillEllipse(Point centre, float rx, float ry, std::uint32_t colour)
{
    if (rx <= 0.0f || ry <= 0.0f) {
        return;
    }
    // Scaled to a unit circle and back: close enough to the true distance for shapes this round.
    const float scale = std::min(rx, ry);
    // The scale makes the distance exact along the short axis and too small along the long one.
    // With rx 40 and ry 20, a point 2 pixels past the end of the long axis gets 42/40 - 1 = 0.05,
    // times 20, so 1.
    fill(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry,
         [&](float x, float y) { return (std::hypot((x - centre.x) / rx, (y - centre.y) / ry) - 1.0f) * scale; },
         colour);
}

void ArtCanvas::ring(Point centre, float radius, float lineWidth, std::uint32_t colour)
{
    const float half = lineWidth / 2.0f;
    // The distance to the circle line less half the width: radius 10 and width 4 cover everything
    // from 8 to 12 pixels off the centre.
    fill(centre.x - radius - half, centre.y - radius - half, centre.x + radius + half, centre.y + radius + half,
         [&](float x, float y) { return std::fabs(std::hypot(x - centre.x, y - centre.y) - radius) - half; }, colour);
}

void ArtCanvas::arc(Point centre, float radius, float from, float to, float lineWidth, std::uint32_t colour)
{
    std::vector<Point> points;
    // A quarter circle gives 90 / 6 = 15 steps and so 16 points. Even a tiny or empty sweep has
    // two steps, and `to` may be smaller than `from`.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(to - from) / kArcStepDegrees)));
    for (int i = 0; i <= steps; ++i) {
        const float angle = radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    polyline(points, lineWidth, colour);
}

void ArtCanvas::line(Point a, Point b, float lineWidth, std::uint32_t colour)
{
    const float half = lineWidth / 2.0f;
    fill(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half, std::max(a.y, b.y) + half,
         [&](float x, float y) { return segmentDistance(x, y, a, b) - half; }, colour);
}

void ArtCanvas::polyline(const std::vector<Point>& points, float lineWidth, std::uint32_t colour, bool closed)
{
    if (points.size() < 2) {
        return;
    }
    // One pass over the whole line, so that joints are not covered twice.
    const Bounds box = boundsOf(points);
    const float half = lineWidth / 2.0f;
    // A closed line has one segment more, from the last point back to the first; the modulo below
    // matters only for that one.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    fill(box.left - half, box.top - half, box.right + half, box.bottom + half,
         [&](float x, float y) {
             // Starts far larger than any distance on a picture, so the first segment replaces it.
             float nearest = 1e9f;
             for (std::size_t i = 0; i < segments; ++i) {
                 nearest = std::min(nearest, segmentDistance(x, y, points[i], points[(i + 1) % points.size()]));
             }
             return nearest - half;
         },
         colour);
}

void ArtCanvas::fillPolygon(const std::vector<Point>& points, std::uint32_t colour)
{
    if (points.size() < 3) {
        return;
    }
    const Bounds box = boundsOf(points);
    fill(box.left, box.top, box.right, box.bottom,
         [&](float x, float y) {
             float nearest = 1e9f;
             bool inside = false;
             // j trails i by one corner and starts at the last, so the closing edge is tested too.
             for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                 const Point& a = points[i];
                 const Point& b = points[j];
                 nearest = std::min(nearest, segmentDistance(x, y, a, b));
                 // Counts the edges that a ray to the right of the pixel crosses; an odd count
                 // means inside, so areas covered twice by a self-crossing outline stay empty. The
                 // first test also rules out level edges, for which the division would have a zero
                 // divisor.
                 if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                     inside = !inside;
                 }
             }
             return inside ? -nearest : nearest;
         },
         colour);
}

void ArtCanvas::fillRoundedBox(float left, float top, float right, float bottom, float corner, std::uint32_t colour)
{
    if (right <= left || bottom <= top) {
        return;
    }
    // A corner larger than half the shorter side is cut down to it, which gives a box with fully
    // round ends.
    corner = std::clamp(corner, 0.0f, std::min(right - left, bottom - top) / 2.0f);
    fill(left, top, right, bottom,
         [&](float x, float y) {
             // qx and qy tell how far the point lies beyond the inner box that the corner circles
             // are centred on. For a box of 100 by 40 with corner 10, the middle has qx -40 and qy
             // -10, which makes -10 - 10 = -20: the true depth, half the height.
             const float qx = std::fabs(x - (left + right) / 2.0f) - ((right - left) / 2.0f - corner);
             const float qy = std::fabs(y - (top + bottom) / 2.0f) - ((bottom - top) / 2.0f - corner);
             const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
             return outside + std::min(std::max(qx, qy), 0.0f) - corner;
         },
         colour);
}

void ArtCanvas::verticalGradient(std::uint32_t top, std::uint32_t bottom)
{
    const int h = height();
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 lets the last row reach the bottom colour exactly; a picture one row
        // high takes the top colour.
        const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
        auto channel = [&](int shift) {
            const float a = static_cast<float>((top >> shift) & 0xFF);
            const float b = static_cast<float>((bottom >> shift) & 0xFF);
            return (a + (b - a) * t) / 255.0f;
        };
        const std::uint32_t row = ArtPalette::rgba(channel(24), channel(16), channel(8), channel(0));
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(row >> 24), static_cast<std::uint8_t>(row >> 16),
                                       static_cast<std::uint8_t>(row >> 8), static_cast<std::uint8_t>(row)};
        // Rows lie one after another at four bytes a pixel, red first. Written this way the
        // gradient replaces what was there, alpha included, and takes no notice of the clip
        // circle, so it belongs before the shapes.
        std::uint8_t* pixel = _image.pixels().data() + static_cast<std::size_t>(y) * width() * 4;
        for (int x = 0; x < width(); ++x, pixel += 4) {
            std::copy(bytes, bytes + 4, pixel);
        }
    }
}

void ArtCanvas::clipToCircle(Point centre, float radius)
{
    // There is one circle at a time: another call replaces it, and it holds for every blend()
    // until clearClip().
    _clipped = true;
    _clipCentre = centre;
    _clipRadius = radius;
}

std::vector<ArtCanvas::Point> ArtCanvas::regular(Point centre, float radius, int sides, float startDegrees)
{
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i) {
        // Angles grow clockwise because y points down: four sides from -90 give the top, right,
        // bottom and left corners in turn.
        const float angle = radians(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides));
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

std::vector<ArtCanvas::Point> ArtCanvas::star(Point centre, float outer, float inner, int points, float startDegrees)
{
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at half the angle between tips. Five points make ten corners
        // 36 degrees apart, the even ones on the outer radius.
        const float angle = radians(startDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return corners;
}
