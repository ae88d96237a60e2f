#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

// The colour a draw list shows at a design point, worked out from its items the way the desktop
// renderer lays them over one another (black first, straight alpha, additive where the item
// says), without drawing the frame. Images are read from their files once a process; a missing
// image shows the renderer's placeholder colour.
class DrawListSampler {
public:
    struct Colour {
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
    };

    explicit DrawListSampler(const engine::DrawList& list) : _list(list) {}

    // What items [from, to) lay over `under` at `point`. Texts are left out: where their glyphs
    // fall is the renderer's business, and what is behind a text is what the check asks for.
    Colour over(Colour under, const engine::Vec2& point, std::size_t from, std::size_t to) const;
    // The straight colour (0xRRGGBBAA) a quad or polygon shows at `point`, within its clip; alpha 0
    // where it does not reach, and for texts.
    std::uint32_t itemColourAt(const engine::DrawItem& item, const engine::Vec2& point) const;
    // The item's quad as a box in design points, within its clip.
    engine::Rect boxOf(const engine::DrawItem& item) const;
    bool insideClip(const engine::DrawItem& item, const engine::Vec2& point) const;

    // The relative luminance of a colour and the contrast ratio of two, as readers of screens
    // measure them (1 for equal colours, 21 for black on white).
    static float luminance(const Colour& colour);
    static float contrast(const Colour& a, const Colour& b);
    static Colour blend(const Colour& under, std::uint32_t rgba, bool additive);

private:
    const engine::DrawList& _list;
};
