/*
 * Works out the colour of one design point by arithmetic on the draw list, with no frame drawn.
 * `over` walks a range of items in list order, asks `itemColourAt` for the straight colour each
 * shows at the point, and lays it on the running colour with `blend`. `itemColourAt` takes the
 * point back into the item's own space and reads a polygon, a gradient or a picture's pixel there.
 * Decoded pictures sit in one store shared by every sampler of the process, while the sampler
 * holds only a reference to the list, which must outlive it. `contrast` then compares two such
 * colours through `luminance`.
 */
#include "DrawListSampler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "DrawListRenderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace {

// Decoded pictures by resource name; an unreadable one stays empty.
const engine::Image& imageOf(const engine::Texture2D& texture)
{
    // References into a `std::map` stay good when more entries are added, so a caller may keep the
    // returned picture while others are read.
    static std::map<std::string, engine::Image> images;
    auto found = images.find(texture.getPath());
    if (found != images.end()) {
        return found->second;
    }
    engine::Image image;
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(texture.getPath());
    if (!path.empty()) {
        image.initWithFile(path);
    }
    // An empty picture is stored too, so a file that cannot be found or read is tried once per
    // name, not at each sample.
    return images.emplace(texture.getPath(), std::move(image)).first->second;
}

std::uint32_t rgbaOf(const engine::Color4B& c)
{
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

// The pixel times the item's tint (colour and alpha), as the renderer's colour and alpha mods.
std::uint32_t tinted(std::uint32_t pixel, const engine::Color4B& tint)
{
    // Whole-number division rounds down: 128 tinted by 128 gives 16384 / 255 = 64, and a tint of
    // 255 leaves the channel as it was.
    auto channel = [&](int shift, std::uint8_t by) {
        return ((pixel >> shift) & 0xFFu) * by / 255u;
    };
    return (channel(24, tint.r) << 24) | (channel(16, tint.g) << 16) | (channel(8, tint.b) << 8) | channel(0, tint.a);
}

// The point is inside when it lies on the same side of each edge, whichever way round the corners
// run. In the square (0,0) (10,0) (10,10) (0,10), the point (15,5) gives +50 on the first edge and
// -50 on the second, so it is outside. A zero, on the line of an edge, decides nothing.
bool insideConvex(const engine::Vec2* points, std::size_t count, const engine::Vec2& p)
{
    if (count < 3) {
        return false;
    }
    int sign = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vec2& a = points[i];
        const engine::Vec2& b = points[(i + 1) % count];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0.0f) {
            continue;
        }
        const int side = cross > 0.0f ? 1 : -1;
        if (sign != 0 && side != sign) {
            return false;
        }
        sign = side;
    }
    return true;
}

} // namespace

bool DrawListSampler::insideClip(const engine::DrawItem& item, const engine::Vec2& point) const
{
    if (item.clip < 0) {
        return true;
    }
    return _list.clips()[static_cast<std::size_t>(item.clip)].containsPoint(point);
}

engine::Rect DrawListSampler::boxOf(const engine::DrawItem& item) const
{
    // Clips are in design points, so the quad is transformed first and cut afterwards.
    engine::Rect box = item.transform.apply(item.rect);
    if (item.clip >= 0) {
        box = box.intersectionWithRect(_list.clips()[static_cast<std::size_t>(item.clip)]);
    }
    return box;
}

std::uint32_t DrawListSampler::itemColourAt(const engine::DrawItem& item, const engine::Vec2& point) const
{
    using Kind = engine::DrawItem::Kind;
    if (item.kind == Kind::TEXT || !insideClip(item, point)) {
        return 0;
    }
    // A node scaled to nothing shows nothing (its inverse would take every point to its origin).
    const engine::AffineTransform& world = item.transform;
    // The determinant is the factor by which the transform scales areas: a scale of 0.0005 both
    // ways gives 0.00000025, which counts as nothing.
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-6f) {
        return 0;
    }
    const engine::Vec2 local = world.invert().apply(point);
    if (item.kind == Kind::POLYGON) {
        const engine::Vec2* points = _list.points().data() + item.first;
        return insideConvex(points, item.count, local) ? rgbaOf(item.colour) : 0;
    }
    const engine::Rect& quad = item.rect;
    // The size test also keeps the two divisions below from dividing by zero.
    if (quad.size.width <= 0.0f || quad.size.height <= 0.0f || !quad.containsPoint(local)) {
        return 0;
    }
    // Across (s) from the left and up (t) from the bottom of the quad, 0..1.
    const float s = (local.x - quad.getMinX()) / quad.size.width;
    const float t = (local.y - quad.getMinY()) / quad.size.height;
    if (item.kind == Kind::COLOUR) {
        // A gradient runs from `colour` at the top to `colourEnd` at the bottom.
        auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
            // The difference is taken as an int and may be negative: top 100, bottom 200 at t =
            // 0.25 gives 175.
            return static_cast<std::uint8_t>(std::lround(bottom + (top - bottom) * t));
        };
        return rgbaOf(engine::Color4B(mix(item.colour.r, item.colourEnd.r), mix(item.colour.g, item.colourEnd.g),
                                      mix(item.colour.b, item.colourEnd.b), mix(item.colour.a, item.colourEnd.a)));
    }
    if (!item.texture || item.texture->isBlank()) {
        return 0;
    }
    const engine::Image& image = imageOf(*item.texture);
    if (item.texture->isPlaceholder() || image.isEmpty()) {
        return tinted(DrawListRenderer::kMissingColour, item.colour);
    }
    // Flips mirror the position within the quad, before a turned frame swaps the axes.
    const float across = item.flippedX ? 1.0f - s : s;
    const float up = item.flippedY ? 1.0f - t : t;
    const engine::Rect& source = item.textureRect;
    // A frame stored turned has its sides swapped in the texture (the renderer's mapping).
    const float x = item.rotated ? source.origin.x + up * source.size.height : source.origin.x + across * source.size.width;
    // Picture rows count from the top while `up` counts from the bottom: a frame at y 20, 100
    // high, is read at row 95 for up = 0.25. `source` keeps its upright size, so a turned 30 x 50
    // frame covers 50 across and 30 down.
    const float y = item.rotated ? source.origin.y + across * source.size.width
                                 : source.origin.y + (1.0f - up) * source.size.height;
    // At the far edge of a frame the position can be one past the last pixel, 64 in a picture 64
    // wide, and is held at 63.
    const int px = std::clamp(static_cast<int>(x), 0, image.getWidth() - 1);
    const int py = std::clamp(static_cast<int>(y), 0, image.getHeight() - 1);
    return tinted(image.pixelAt(px, py), item.colour);
}

DrawListSampler::Colour DrawListSampler::blend(const Colour& under, std::uint32_t rgba, bool additive)
{
    const float alpha = static_cast<float>(rgba & 0xFFu) / 255.0f;
    auto channel = [&](int shift, float below) {
        const float above = static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f;
        // The additive sum can pass 1 and is capped; the other is a weighted mean, which cannot
        // leave the range of its two colours.
        return additive ? std::min(1.0f, below + above * alpha) : above * alpha + below * (1.0f - alpha);
    };
    return {channel(24, under.r), channel(16, under.g), channel(8, under.b)};
}

DrawListSampler::Colour DrawListSampler::over(Colour under, const engine::Vec2& point, std::size_t from,
                                              std::size_t to) const
{
    const auto& items = _list.items();
    // A `to` past the end means up to the last item, and an empty range gives `under` back
    // unchanged.
    to = std::min(to, items.size());
    for (std::size_t i = from; i < to; ++i) {
        const std::uint32_t shown = itemColourAt(items[i], point);
        if ((shown & 0xFFu) != 0) {
            under = blend(under, shown, items[i].blend.dst == engine::GL_ONE);
        }
    }
    return under;
}

float DrawListSampler::luminance(const Colour& colour)
{
    // Undoes the sRGB curve, for channels in 0..1: a straight line near black and a power above
    // it. The weights below apply to linear light only.
    auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float DrawListSampler::contrast(const Colour& a, const Colour& b)
{
    const float la = luminance(a);
    const float lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter, and 0.05
    // keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
