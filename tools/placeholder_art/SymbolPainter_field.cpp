// The drawings of the bubble field: bubbles and cells with a colour, counters, layers and marks,
// booster balls, obstacles, specials, the effects' pieces, the aim line, the shooter and the HUD.
// Layers and marks are translucent or leave the cell's middle free, so the bubble under them
// keeps its colour.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "ArtPalette.h"
#include "SymbolPainter.h"

namespace {

constexpr float kBubbleRadius = 0.48f;
// The colour's mark on a plain bubble: large enough to tell its shape on a bubble 60 points wide.
constexpr float kMarkSize = 0.16f;
// Colours are packed as 0xRRGGBBAA, red first and opacity in the last byte. FF is opaque;
// 0xFFFFFFC0 further down is white at 192/255, about 75 percent.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0x2A2A33FF;
constexpr std::uint32_t kSteel = 0x8A96A8FF;
constexpr std::uint32_t kDarkSteel = 0x4A5462FF;
constexpr std::uint32_t kGold = 0xF0C030FF;
constexpr std::uint32_t kWood = 0x8A5A30FF;
constexpr std::uint32_t kLeaf = 0x3C9040FF;

} // namespace

// Returns true once it has drawn the symbol, and false with the canvas untouched when the symbol
// belongs to another group, so the draw methods can be tried one after another. The other methods
// below keep the same contract. A Symbol added to the enum without a case here falls into default
// and simply answers false.
bool SymbolPainter::drawBubbleKind(Symbol symbol)
{
    const Point centre = at(0.5f, 0.5f);
    const std::uint32_t colour = colourOf(_style.colour);
    // The mark is inked in a shade of the bubble's own colour, not in one fixed ink, so it stays
    // in the same hue whichever colour the style asks for.
    const std::uint32_t ink = ArtPalette::withAlpha(ArtPalette::shade(colour, 0.5f), 0.88f);
    switch (symbol) {
    case Symbol::BUBBLE:
        // The body has to come first: the mark is painted over it, and the other way round it
        // would be covered.
        bubbleBody(centre, len(kBubbleRadius), colour);
        colourMark(at(0.5f, 0.54f), len(kMarkSize), _style.colour, ink);
        return true;
    case Symbol::HALF_BUBBLE:
        // The second colour fills the bubble's right half; the first shows on the left.
        _canvas.clipToCircle(centre, len(0.44f));
        // A plain rectangle over the right half; the clip set just before turns it into a half
        // disc. Nothing is painted on the left, so whatever lies under the picture shows there.
        box(0.5f, 0.0f, 1.0f, 1.0f, 0.0f, colour);
        // The clip is state held by the canvas and would cut later strokes too, so it ends here.
        // The dividing line that follows runs from 0.06 to 0.94, which is 0.5 plus and minus the
        // clip's 0.44, and keeps its full ends.
        _canvas.clearClip();
        _canvas.line(at(0.5f, 0.06f), at(0.5f, 0.94f), len(0.035f), 0xFFFFFFC0);
        // 0.72 is halfway between the dividing line at 0.5 and the disc's edge at 0.94, so the
        // mark sits in the middle of the painted half.
        colourMark(at(0.72f, 0.55f), len(0.08f), _style.colour, ink);
        return true;
    case Symbol::GHOST:
        // A faint fill with a much denser ring of the same colour: the ring carries the outline,
        // which the fill at 0.35 would leave hard to see.
        _canvas.fillCircle(centre, len(0.46f), ArtPalette::withAlpha(colour, 0.35f));
        _canvas.ring(centre, len(0.43f), len(0.045f), ArtPalette::withAlpha(colour, 0.9f));
        colourMark(at(0.5f, 0.54f), len(kMarkSize), _style.colour, ArtPalette::withAlpha(ink, 0.6f));
        return true;
    case Symbol::LANTERN:
        bubbleBody(centre, len(kBubbleRadius), colour);
        // A translucent glow laid down before the lantern, so that the dark frame and the lit pane
        // stay sharp on top of it.
        _canvas.fillCircle(at(0.5f, 0.52f), len(0.24f), 0xFFF2A070);
        _canvas.arc(at(0.5f, 0.36f), len(0.08f), 180.0f, 360.0f, len(0.03f), kInk);
        box(0.4f, 0.36f, 0.6f, 0.68f, 0.05f, kInk);
        // Inset by 0.02 at the sides and 0.03 at top and bottom from the dark box before it; what
        // remains uncovered of that box is the lantern's frame.
        box(0.42f, 0.39f, 0.58f, 0.65f, 0.04f, 0xFFE680FF);
        // Moved down from the usual 0.54 because the lantern takes the middle: its frame ends at
        // 0.68 and a mark of 0.07 round 0.82 stays below that.
        colourMark(at(0.5f, 0.82f), len(0.07f), _style.colour, ink);
        return true;
    case Symbol::GEM: {
        const std::vector<Point> outline{at(0.3f, 0.22f), at(0.7f, 0.22f), at(0.9f, 0.42f), at(0.5f, 0.9f),
                                         at(0.1f, 0.42f)};
        // The gem is built by covering: a dark full outline, then a smaller shape in the plain
        // colour that leaves a dark rim, then a lighter facet along the top. Reordering the fills
        // would hide the smaller ones.
        _canvas.fillPolygon(outline, ArtPalette::shade(colour, 0.55f));
        _canvas.fillPolygon({at(0.32f, 0.26f), at(0.68f, 0.26f), at(0.84f, 0.43f), at(0.5f, 0.84f), at(0.16f, 0.43f)},
                            colour);
        _canvas.fillPolygon({at(0.32f, 0.26f), at(0.68f, 0.26f), at(0.78f, 0.42f), at(0.22f, 0.42f)},
                            ArtPalette::tint(colour, 0.35f));
        // The two facet edges run from the lower side of the light top facet to (0.5, 0.84), the
        // lower tip of the coloured shape. Move them together with that tip.
        _canvas.line(at(0.36f, 0.43f), at(0.5f, 0.84f), len(0.02f), ArtPalette::tint(colour, 0.5f));
        _canvas.line(at(0.64f, 0.43f), at(0.5f, 0.84f), len(0.02f), ArtPalette::tint(colour, 0.5f));
        colourMark(at(0.5f, 0.58f), len(0.07f), _style.colour, ink);
        return true;
    }
    case Symbol::CRYSTAL: {
        const std::vector<Point> corners = ArtCanvas::regular(centre, len(0.46f), 6, 0.0f);
        _canvas.fillPolygon(corners, ArtPalette::shade(colour, 0.6f));
        // Same centre and same turn as the dark hexagon, only 0.05 smaller, which leaves a rim of
        // even width on all six sides.
        const std::vector<Point> inner = ArtCanvas::regular(centre, len(0.41f), 6, 0.0f);
        // Fills the hexagon as six triangles that meet in the centre. The index wraps, so the last
        // triangle joins corner 5 to (5 + 1) % 6 = corner 0 and closes the shape.
        for (std::size_t i = 0; i < inner.size(); ++i) {
            // Facets 0, 2 and 4 are tinted and 1, 3 and 5 keep the plain colour. With six facets
            // the alternation also holds where the last one meets the first.
            const float light = i % 2 == 0 ? 0.3f : 0.0f;
            _canvas.fillPolygon({centre, inner[i], inner[(i + 1) % inner.size()]},
                                light > 0.0f ? ArtPalette::tint(colour, light) : colour);
        }
        colourMark(centre, len(0.1f), _style.colour, ink);
        return true;
    }
    case Symbol::CRYSTAL_PART: {
        // The six parts light one sixth each of the crystal, by colour.
        const int part = std::clamp(_style.colour, 1, 6) - 1;
        // Must match CRYSTAL's inner hexagon in centre, radius and turn, or a part would not lie
        // exactly over its facet there.
        const std::vector<Point> inner = ArtCanvas::regular(centre, len(0.41f), 6, 0.0f);
        // Colour 1 gives part 0, between corners 0 and 1; colour 6 gives part 5, between corner 5
        // and, through the remainder, corner 0. Colours outside 1 to 6 were clamped to the nearest
        // end, so the index stays within the six corners.
        _canvas.fillPolygon({centre, inner[static_cast<std::size_t>(part)], inner[static_cast<std::size_t>(part + 1) % 6]},
                            ArtPalette::tint(colour, 0.15f));
        return true;
    }
    case Symbol::FAIRY:
        // The wings go first because the body overlaps them: a wing round 0.2 reaches to 0.4,
        // while the body starts at 0.12. In each wing the smaller white ellipse leaves a bluish
        // edge.
        for (float side : {0.2f, 0.8f}) {
            _canvas.fillEllipse(at(side, 0.34f), len(0.2f), len(0.13f), 0xE8F4FFFF);
            _canvas.fillEllipse(at(side, 0.34f), len(0.16f), len(0.09f), 0xFFFFFFFF);
        }
        bubbleBody(at(0.5f, 0.56f), len(0.38f), colour);
        colourMark(at(0.5f, 0.6f), len(0.1f), _style.colour, ink);
        return true;
    case Symbol::CHANGER:
        bubbleBody(centre, len(kBubbleRadius), colour);
        _canvas.arc(centre, len(0.27f), 200.0f, 320.0f, len(0.05f), 0xFFFFFFE0);
        // The head sits 10 degrees past the arc's end at 320. Angles grow clockwise, as y runs
        // downwards, so the direction of travel is the position plus 90: 330 + 90 = 420, which is
        // 60. The second arrow is this one turned by half a circle: 150 and 240.
        arrowHead(at(0.5f + 0.27f * std::cos(ArtCanvas::radians(330.0f)), 0.5f + 0.27f * std::sin(ArtCanvas::radians(330.0f))), len(0.1f),
                  60.0f, 0xFFFFFFE0);
        _canvas.arc(centre, len(0.27f), 20.0f, 140.0f, len(0.05f), 0xFFFFFFE0);
        arrowHead(at(0.5f + 0.27f * std::cos(ArtCanvas::radians(150.0f)), 0.5f + 0.27f * std::sin(ArtCanvas::radians(150.0f))), len(0.1f),
                  240.0f, 0xFFFFFFE0);
        colourMark(centre, len(0.08f), _style.colour, ink);
        return true;
    case Symbol::COUNTER: {
        _canvas.fillCircle(centre, len(0.47f), 0x3A3550FF);
        _canvas.ring(centre, len(0.39f), len(0.06f), kGold);
        // As many pips on the ring as the number, so the count reads without its digit too.
        const int pips = std::clamp(_style.count, 0, 9);
        // A count of zero or less leaves pips at 0, and then the ring stays bare.
        for (int i = 0; i < pips; ++i) {
            // Starts at -90 degrees, the top, and shares out the full circle. A count of 4 gives
            // -90, 0, 90 and 180: top, right, bottom, left.
            const float angle = ArtCanvas::radians(-90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(std::max(pips, 1)));
            _canvas.fillCircle({centre.x + len(0.39f) * std::cos(angle), centre.y + len(0.39f) * std::sin(angle)},
                               len(0.045f), kWhite);
        }
        // Writes the count as it was given, not the clamped one: 12 shows nine pips and the text
        // "12".
        _write(std::to_string(_style.count), centre.x, centre.y, len(0.42f), kWhite);
        return true;
    }
    // Draws only the dial. Inside the ticks, up to a radius of 0.31, the middle stays empty, and
    // no number is written here even if the style carries a count.
    case Symbol::COUNTDOWN:
        _canvas.fillCircle(centre, len(0.47f), 0x2E3A48FF);
        _canvas.ring(centre, len(0.41f), len(0.04f), 0x9AD0F0FF);
        for (int i = 0; i < 12; ++i) {
            const float angle = ArtCanvas::radians(30.0f * static_cast<float>(i));
            // A tick runs outwards from 0.31 to 0.36, so it stops short of the ring at 0.41.
            // Twelve ticks 30 degrees apart close the circle.
            _canvas.line({centre.x + len(0.31f) * std::cos(angle), centre.y + len(0.31f) * std::sin(angle)},
                         {centre.x + len(0.36f) * std::cos(angle), centre.y + len(0.36f) * std::sin(angle)},
                         len(0.025f), 0x9AD0F0FF);
        }
        return true;
    default:
        return false;
    }
}

// Reads neither colour nor count from _style: a symbol here gives one fixed picture. It paints
// onto the canvas without clearing it, so the parts left free keep what was there.
bool SymbolPainter::drawLayer(Symbol symbol)
{
    const Point centre = at(0.5f, 0.5f);
    switch (symbol) {
    case Symbol::ICE:
        // Alpha 0x78 is 120/255, a bit under half. Raising it would drown the colour of the bubble
        // beneath; the nearly white ring and strokes are what make the ice readable.
        _canvas.fillCircle(centre, len(0.47f), 0xCFF4FF78);
        _canvas.ring(centre, len(0.45f), len(0.04f), 0xFFFFFFD0);
        _canvas.line(at(0.27f, 0.34f), at(0.4f, 0.2f), len(0.045f), 0xFFFFFFE0);
        _canvas.line(at(0.3f, 0.45f), at(0.36f, 0.38f), len(0.035f), 0xFFFFFFC0);
        _canvas.polyline({at(0.58f, 0.18f), at(0.62f, 0.38f), at(0.76f, 0.46f)}, len(0.025f), 0xE6FAFFD0);
        // The crack's side branch starts at (0.62, 0.38), the middle point of the polyline before
        // it. If one of them moves, the other has to follow.
        _canvas.polyline({at(0.62f, 0.38f), at(0.56f, 0.56f)}, len(0.02f), 0xE6FAFFC0);
        return true;
    case Symbol::NET:
        _canvas.clipToCircle(centre, len(0.46f));
        // Offsets run from -1 to 0.92 in steps of 0.16, 13 lines in each direction. Starting at -1
        // is needed because a line leans across a full width: the one at -1 just reaches the lower
        // left corner and the one at 0 is the main diagonal. Starting at 0 would leave half the
        // net empty.
        for (float offset = -1.0f; offset <= 1.0f; offset += 0.16f) {
            _canvas.line(at(offset, 0.0f), at(offset + 1.0f, 1.0f), len(0.03f), 0x30303AD8);
            _canvas.line(at(offset + 1.0f, 0.0f), at(offset, 1.0f), len(0.03f), 0x30303AD8);
        }
        _canvas.clearClip();
        // Drawn after the clip is lifted, over the cut ends of the strings, so that the net gets a
        // clean rim.
        _canvas.ring(centre, len(0.45f), len(0.045f), 0x30303AE8);
        return true;
    case Symbol::COAT:
        _canvas.fillCircle(centre, len(0.47f), 0x7A5AA088);
        for (int i = 0; i < 10; ++i) {
            // Ten steps of 36 degrees make the full circle, and a dash fills 18 of them, so dashes
            // and gaps are equally long.
            const float from = 36.0f * static_cast<float>(i);
            _canvas.arc(centre, len(0.4f), from, from + 18.0f, len(0.035f), 0xFFFFFFD0);
        }
        return true;
    case Symbol::CHAIN:
        // The links stand on the diagonal at 0.26, 0.5 and 0.74. Both this chain and the next get
        // their edge by stroking a ring wide and dark, then again narrower and paler.
        for (int i = 0; i < 3; ++i) {
            const Point link = at(0.26f + 0.24f * static_cast<float>(i), 0.26f + 0.24f * static_cast<float>(i));
            _canvas.ring(link, len(0.13f), len(0.07f), kDarkSteel);
            _canvas.ring(link, len(0.13f), len(0.035f), 0xC0C8D4FF);
        }
        return true;
    case Symbol::IRON_CHAIN:
        // The bar goes under the links. Their centres lie 0.22 apart at 0.17, 0.39, 0.61 and 0.83,
        // and with a radius of 0.09 they don't touch, so the bar is what joins them.
        _canvas.line(at(0.08f, 0.5f), at(0.92f, 0.5f), len(0.06f), kDarkSteel);
        for (int i = 0; i < 4; ++i) {
            const Point link = at(0.17f + 0.22f * static_cast<float>(i), 0.5f);
            _canvas.ring(link, len(0.09f), len(0.06f), kDarkSteel);
            _canvas.ring(link, len(0.09f), len(0.03f), kSteel);
        }
        return true;
    case Symbol::ROPE:
        // Each rope gets its dark and its light stroke before the next begins, so the second one
        // passes over the first with its edge intact. Drawing both dark strokes first would melt
        // the crossing together; the knot is then set on it.
        for (int side = 0; side < 2; ++side) {
            const Point a = side == 0 ? at(0.12f, 0.12f) : at(0.88f, 0.12f);
            const Point b = side == 0 ? at(0.88f, 0.88f) : at(0.12f, 0.88f);
            _canvas.line(a, b, len(0.09f), 0x6A4422FF);
            _canvas.line(a, b, len(0.06f), 0xB07A40FF);
        }
        _canvas.fillCircle(centre, len(0.08f), 0x6A4422FF);
        return true;
    case Symbol::ROPE_LOOSE: {
        std::vector<Point> sag;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            // Half a sine wave makes the sag: both ends hang at 0.3, and the middle, at t = 0.5,
            // drops to 0.3 + 0.32 = 0.62. The same points serve for the dark and the light stroke,
            // so the edge follows the curve.
            sag.push_back(at(0.08f + 0.84f * t, 0.3f + 0.32f * std::sin(t * ArtCanvas::kPi)));
        }
        _canvas.polyline(sag, len(0.08f), 0x6A4422FF);
        _canvas.polyline(sag, len(0.05f), 0xB07A40FF);
        return true;
    }
    case Symbol::DIRT:
        // Only the first entry names std::tuple. The list takes its element type from that one,
        // and the bare braces after it are converted to it; without the name the loop would not
        // compile. The other lists of this form rely on the same rule.
        for (const auto& [u, v, r] : {std::tuple{0.32f, 0.4f, 0.12f}, {0.6f, 0.32f, 0.09f}, {0.56f, 0.64f, 0.14f},
                                      {0.34f, 0.7f, 0.08f}, {0.74f, 0.52f, 0.07f}}) {
            _canvas.fillCircle(at(u, v), len(r), 0x6B4A2AE0);
        }
        return true;
    case Symbol::VINE: {
        const std::vector<Point> stem{at(0.14f, 0.86f), at(0.32f, 0.62f), at(0.5f, 0.5f), at(0.68f, 0.38f),
                                      at(0.86f, 0.14f)};
        _canvas.polyline(stem, len(0.06f), kLeaf);
        // The leaves grow from the stem's second and fourth points. The whole vine is unchanged by
        // half a turn: (0.32, 0.62) becomes (0.68, 0.38), and the tip (0.16, 0.46) becomes (0.84,
        // 0.54).
        leaf(at(0.32f, 0.62f), at(0.16f, 0.46f), len(0.1f), 0x5CB050FF);
        leaf(at(0.68f, 0.38f), at(0.84f, 0.54f), len(0.1f), 0x5CB050FF);
        return true;
    }
    case Symbol::LINK:
        // Widths 0.09 and 0.05 and both greens are repeated in LINK_END, so the ring and the
        // strand look like one cord. Change them in both cases.
        _canvas.ring(centre, len(0.2f), len(0.09f), 0x4E6A2AFF);
        _canvas.ring(centre, len(0.2f), len(0.05f), 0x8AB050FF);
        return true;
    case Symbol::LINK_END:
        // Runs from the centre upwards only; this picture has no version for other directions. The
        // knot comes last and covers the strand's blunt start.
        _canvas.line(centre, at(0.5f, 0.04f), len(0.09f), 0x4E6A2AFF);
        _canvas.line(centre, at(0.5f, 0.04f), len(0.05f), 0x8AB050FF);
        _canvas.fillCircle(centre, len(0.08f), 0x4E6A2AFF);
        return true;
    case Symbol::GUARD:
        _canvas.arc(centre, len(0.44f), 205.0f, 335.0f, len(0.11f), kDarkSteel);
        // Three degrees shorter at each end than the dark arc, 208 to 332 against 205 to 335, so
        // that the dark edge shows at the ends as well as along the sides. Both are centred on
        // 270, the top.
        _canvas.arc(centre, len(0.44f), 208.0f, 332.0f, len(0.07f), kSteel);
        // The rivets sit on the same radius of 0.44 as the plate, 35 degrees apart with the middle
        // one at the top.
        for (float angle : {235.0f, 270.0f, 305.0f}) {
            _canvas.fillCircle({centre.x + len(0.44f) * std::cos(ArtCanvas::radians(angle)),
                                centre.y + len(0.44f) * std::sin(ArtCanvas::radians(angle))},
                               len(0.022f), kDarkSteel);
        }
        return true;
    case Symbol::CROWN: {
        const std::vector<Point> crown{at(0.26f, 0.36f), at(0.24f, 0.12f), at(0.37f, 0.24f), at(0.5f, 0.06f),
                                       at(0.63f, 0.24f), at(0.76f, 0.12f), at(0.74f, 0.36f)};
        // The outline is stroked first and the fill then covers its inner half. The closing flag
        // draws the crown's base, from the last point back to the first, which would otherwise
        // have no edge.
        _canvas.polyline(crown, len(0.05f), ArtPalette::shade(kGold, 0.55f), true);
        _canvas.fillPolygon(crown, kGold);
        _canvas.fillCircle(at(0.5f, 0.28f), len(0.04f), 0xD03040FF);
        return true;
    }
    case Symbol::COMB:
    // Both combs share the whole drawing. They differ in the wax colour and in a second ring, so
    // they can be told apart by shape as well as by colour.
    case Symbol::COMB2: {
        const std::uint32_t wax = symbol == Symbol::COMB ? 0xE0A020FF : 0xA8641CFF;
        _canvas.fillCircle(centre, len(0.47f), ArtPalette::withAlpha(wax, 0.32f));
        _canvas.clipToCircle(centre, len(0.46f));
        const float r = 0.14f;
        // Spacing for hexagons that stand on a corner and share their sides: rows 1.5 r apart,
        // here 0.21, and columns r times the root of 3, about 0.24. Both follow from r, so the
        // cells still fit if it changes.
        const float rowStep = r * 1.5f;
        const float columnStep = r * std::sqrt(3.0f);
        // Starts one row and column outside the picture and ends beyond it: rows reach from -0.21
        // to 1.05, so the clip circle is filled to its edge. A larger comb pattern needs fewer
        // rows, a smaller one more.
        for (int row = -1; row <= 5; ++row) {
            for (int column = -1; column <= 5; ++column) {
                // Odd rows shift by half a column. The test is for "not 0" because -1 % 2 is -1 in
                // C++; comparing with 1 would leave row -1 unshifted and break the pattern at the
                // top.
                const float u = static_cast<float>(column) * columnStep + (row % 2 != 0 ? columnStep / 2.0f : 0.0f);
                const float v = static_cast<float>(row) * rowStep;
                _canvas.polyline(ArtCanvas::regular(at(u, v), len(r), 6), len(0.03f), ArtPalette::withAlpha(wax, 0.9f),
                                 true);
            }
        }
        _canvas.clearClip();
        _canvas.ring(centre, len(0.45f), len(0.045f), wax);
        if (symbol == Symbol::COMB2) {
            _canvas.ring(centre, len(0.37f), len(0.03f), wax);
        }
        return true;
    }
    case Symbol::BOOSTER_MARK:
        // Marks keep to corners so that they can be combined: this one and the plus and minus two
        // share the upper right, FILL_MARK has the upper left, ticket and gem badge the lower
        // right. Two marks of the same corner would cover each other.
        badge(at(0.78f, 0.22f), len(0.17f), 0x6A3CC0FF);
        shape(Symbol::STAR, at(0.78f, 0.22f), len(0.09f), kWhite);
        return true;
    case Symbol::FILL_MARK:
        badge(at(0.22f, 0.22f), len(0.16f), 0xE07820FF);
        _canvas.fillPolygon({at(0.24f, 0.1f), at(0.15f, 0.25f), at(0.22f, 0.25f), at(0.19f, 0.34f), at(0.29f, 0.19f),
                             at(0.22f, 0.19f)},
                            kWhite);
        return true;
    case Symbol::PLUS_TWO:
    case Symbol::MINUS_TWO: {
        const bool plus = symbol == Symbol::PLUS_TWO;
        badge(at(0.78f, 0.22f), len(0.2f), plus ? 0x2E9A40FF : 0xC03030FF);
        // The sign is written out besides the green or red badge, so the meaning doesn't hang on
        // colour alone.
        _write(plus ? "+2" : "-2", at(0.78f, 0.22f).x, at(0.78f, 0.22f).y, len(0.22f), kWhite);
        return true;
    }
    case Symbol::TICKET:
        box(0.54f, 0.62f, 0.96f, 0.9f, 0.05f, ArtPalette::shade(kGold, 0.55f));
        box(0.56f, 0.64f, 0.94f, 0.88f, 0.04f, kGold);
        _canvas.line(at(0.66f, 0.66f), at(0.66f, 0.86f), len(0.02f), ArtPalette::shade(kGold, 0.55f));
        shape(Symbol::STAR, at(0.8f, 0.76f), len(0.06f), ArtPalette::shade(kGold, 0.55f));
        return true;
    case Symbol::GEM_BADGE: {
        const Point gem = at(0.8f, 0.76f);
        // Half the gem's width in canvas units. The corner points are all multiples of it round
        // one centre, so size and place can be changed here alone.
        const float s = len(0.14f);
        _canvas.fillPolygon({{gem.x - s, gem.y - s * 0.4f}, {gem.x - s * 0.5f, gem.y - s},
                             {gem.x + s * 0.5f, gem.y - s}, {gem.x + s, gem.y - s * 0.4f}, {gem.x, gem.y + s}},
                            kWhite);
        // The same outline drawn closer to the centre, for instance 0.4 s instead of 0.5 s along
        // the top, which leaves the white shape showing as a border.
        _canvas.fillPolygon({{gem.x - s * 0.75f, gem.y - s * 0.35f}, {gem.x - s * 0.4f, gem.y - s * 0.78f},
                             {gem.x + s * 0.4f, gem.y - s * 0.78f}, {gem.x + s * 0.75f, gem.y - s * 0.35f},
                             {gem.x, gem.y + s * 0.7f}},
                            0x2EB4A0FF);
        return true;
    }
    case Symbol::AURA:
        _canvas.fillCircle(centre, len(0.47f), 0xFF604020);
        _canvas.ring(centre, len(0.45f), len(0.07f), 0xE04040A8);
        return true;
    case Symbol::SHADOW:
        _canvas.fillEllipse(at(0.5f, 0.8f), len(0.42f), len(0.12f), 0x00000058);
        return true;
    default:
        return false;
    }
}

// The boosters' colours are fixed; the style's colour plays no part. FLAME, FUSE and WAVE draw a
// sign without a ball, in the manner of the ball or bomb it goes with.
bool SymbolPainter::drawBooster(Symbol symbol)
{
    const Point centre = at(0.5f, 0.5f);
    const float radius = len(kBubbleRadius);
    // Shared by FIRE_BALL and FLAME. The point given is inside the flame, not at its foot: the tip
    // rises 1.3 sizes above it and the bottom lies 0.6 below. For size 0.22 at 0.58 that is 0.29
    // to 0.71, which stays within the ball.
    auto flame = [this](float u, float v, float size) {
        const Point base = at(u, v);
        const float s = len(size);
        const std::vector<Point> outer{{base.x, base.y - s * 1.3f}, {base.x + s * 0.55f, base.y - s * 0.3f},
                                       {base.x + s * 0.5f, base.y + s * 0.35f}, {base.x, base.y + s * 0.6f},
                                       {base.x - s * 0.5f, base.y + s * 0.35f}, {base.x - s * 0.55f, base.y - s * 0.3f}};
        _canvas.fillPolygon(outer, 0xE8401CFF);
        // The yellow core spans 0.6 sizes up and 0.45 down, less than the red shape in every
        // direction, so red remains all round it.
        const std::vector<Point> inner{{base.x, base.y - s * 0.6f}, {base.x + s * 0.3f, base.y},
                                       {base.x, base.y + s * 0.45f}, {base.x - s * 0.3f, base.y}};
        _canvas.fillPolygon(inner, 0xFFD840FF);
    };
    switch (symbol) {
    case Symbol::FIRE_BALL:
        bubbleBody(centre, radius, 0xF07020FF);
        flame(0.5f, 0.58f, 0.22f);
        return true;
    case Symbol::FLAME:
        flame(0.5f, 0.6f, 0.3f);
        return true;
    case Symbol::MAGIC_BALL:
        bubbleBody(centre, radius, 0x7A3CD0FF);
        shape(Symbol::STAR4, at(0.52f, 0.54f), len(0.2f), kWhite);
        shape(Symbol::STAR4, at(0.72f, 0.3f), len(0.07f), 0xFFFFFFD0);
        shape(Symbol::STAR4, at(0.3f, 0.72f), len(0.06f), 0xFFFFFFD0);
        return true;
    case Symbol::BOMB:
        // The fuse is drawn before the body because its lower end, at (0.55, 0.3), lies inside the
        // body's circle and should vanish under it. The spark goes last, on the fuse's free end.
        _canvas.line(at(0.55f, 0.3f), at(0.7f, 0.14f), len(0.05f), kWood);
        _canvas.fillCircle(at(0.48f, 0.58f), len(0.38f), 0x2A2A32FF);
        _canvas.fillCircle(at(0.36f, 0.46f), len(0.08f), 0xFFFFFF60);
        shape(Symbol::STAR4, at(0.72f, 0.12f), len(0.09f), 0xFFD840FF);
        return true;
    case Symbol::FUSE:
        _canvas.line(at(0.3f, 0.8f), at(0.62f, 0.36f), len(0.12f), kWood);
        shape(Symbol::STAR4, at(0.68f, 0.28f), len(0.26f), 0xFFD840FF);
        return true;
    case Symbol::LEAF_BALL:
        bubbleBody(centre, radius, 0x3CA83CFF);
        leaf(at(0.34f, 0.72f), at(0.68f, 0.3f), len(0.26f), 0xE8FFE0FF);
        return true;
    case Symbol::WATER_BALL:
        bubbleBody(centre, radius, 0x2E8ADCFF);
        _canvas.fillCircle(at(0.5f, 0.6f), len(0.14f), 0xE8F6FFFF);
        // Circle and triangle together make a drop. The triangle's lower corners lie about 0.136
        // from the circle's centre, just inside its radius of 0.14, so they don't stick out. LAVA,
        // POTION and DROP are built the same way; widen a triangle only together with its circle.
        _canvas.fillPolygon({at(0.5f, 0.28f), at(0.37f, 0.56f), at(0.63f, 0.56f)}, 0xE8F6FFFF);
        return true;
    case Symbol::WAVE: {
        for (int line = 0; line < 3; ++line) {
            std::vector<Point> wave;
            for (int i = 0; i <= 16; ++i) {
                const float t = static_cast<float>(i) / 16.0f;
                // Two full waves over 16 steps, eight steps to a wave. The lines lie at 0.35, 0.5
                // and 0.65 and swing by 0.05, so the lowest point of one, 0.40, stays clear of the
                // highest of the next, 0.45.
                wave.push_back(at(0.1f + 0.8f * t, 0.35f + 0.15f * static_cast<float>(line) +
                                                      0.05f * std::sin(t * 4.0f * ArtCanvas::kPi)));
            }
            _canvas.polyline(wave, len(0.04f), 0xBFE6FFC0);
        }
        return true;
    }
    case Symbol::RAINBOW_BALL:
        // The same near white stands for style colour 9 in drawPlayPiece, which puts rainbow bands
        // on the aim dot too. Keep the two alike, so that ball and aim match.
        bubbleBody(centre, radius, 0xF2F2F6FF);
        rainbowBands(at(0.5f, 0.66f), len(0.34f), len(0.05f));
        return true;
    case Symbol::BIRD_BALL:
        bubbleBody(centre, radius, 0x5CB0E8FF);
        // Two arches over the top, 200 to 340 degrees. Their centres are 0.24 apart, so with a
        // radius of 0.13 the inner ends meet close to 0.5 and read as one bird.
        _canvas.arc(at(0.38f, 0.56f), len(0.13f), 200.0f, 340.0f, len(0.06f), kWhite);
        _canvas.arc(at(0.62f, 0.56f), len(0.13f), 200.0f, 340.0f, len(0.06f), kWhite);
        return true;
    case Symbol::STAR_BALL:
        bubbleBody(centre, radius, 0x2050C0FF);
        shape(Symbol::STAR, at(0.5f, 0.54f), len(0.22f), kWhite);
        return true;
    default:
        return false;
    }
}

bool SymbolPainter::drawObstacle(Symbol symbol)
{
    const Point centre = at(0.5f, 0.5f);
    switch (symbol) {
    case Symbol::STONE: {
        const std::vector<Point> outline{at(0.3f, 0.06f), at(0.72f, 0.08f), at(0.94f, 0.36f), at(0.9f, 0.72f),
                                         at(0.64f, 0.94f), at(0.28f, 0.92f), at(0.06f, 0.66f), at(0.08f, 0.3f)};
        _canvas.fillPolygon(outline, 0x5E646EFF);
        _canvas.fillPolygon({at(0.32f, 0.11f), at(0.7f, 0.13f), at(0.88f, 0.37f), at(0.85f, 0.7f), at(0.62f, 0.89f),
                             at(0.3f, 0.87f), at(0.11f, 0.64f), at(0.13f, 0.32f)},
                            0x8A9098FF);
        // The light and the dark facet reuse corners of the grey shape and meet at (0.56, 0.4). A
        // corner moved in one polygon has to move in the others, or a gap or an overhang appears.
        _canvas.fillPolygon({at(0.32f, 0.11f), at(0.7f, 0.13f), at(0.56f, 0.4f), at(0.13f, 0.32f)}, 0xAEB4BCFF);
        _canvas.fillPolygon({at(0.56f, 0.4f), at(0.88f, 0.37f), at(0.85f, 0.7f), at(0.62f, 0.89f)}, 0x747A84FF);
        return true;
    }
    case Symbol::ROCK: {
        const std::vector<Point> outline{at(0.22f, 0.12f), at(0.66f, 0.06f), at(0.92f, 0.34f), at(0.86f, 0.8f),
                                         at(0.46f, 0.94f), at(0.1f, 0.74f), at(0.06f, 0.38f)};
        _canvas.fillPolygon(outline, 0x4A3428FF);
        _canvas.fillPolygon({at(0.25f, 0.17f), at(0.64f, 0.12f), at(0.86f, 0.36f), at(0.81f, 0.76f), at(0.46f, 0.88f),
                             at(0.15f, 0.71f), at(0.12f, 0.4f)},
                            0x7A5A44FF);
        _canvas.polyline({at(0.3f, 0.3f), at(0.46f, 0.46f), at(0.42f, 0.64f), at(0.58f, 0.8f)}, len(0.035f),
                         0x3A281EFF);
        // The side crack starts at (0.46, 0.46), the second point of the main one, so the two
        // join.
        _canvas.polyline({at(0.46f, 0.46f), at(0.7f, 0.42f)}, len(0.03f), 0x3A281EFF);
        return true;
    }
    case Symbol::WALL: {
        box(0.04f, 0.04f, 0.96f, 0.96f, 0.1f, 0xE2D6C6FF);
        // Rows are 0.22 apart and bricks 0.19 high, which leaves 0.03 of the pale ground showing
        // as mortar.
        const float rows[] = {0.08f, 0.3f, 0.52f, 0.74f};
        for (int row = 0; row < 4; ++row) {
            const float top = rows[row];
            // Every other row shifts by 0.2, half the brick step of 0.4, so that the upright
            // joints don't line up.
            const float offset = row % 2 == 0 ? 0.0f : 0.2f;
            for (float u = -0.2f + offset; u < 0.96f; u += 0.4f) {
                // Bricks are trimmed to 0.08 to 0.92. In row 0, u = -0.2 would span -0.17 to 0.17
                // and becomes a short brick from 0.08 to 0.17; u = 0.2 gives a whole one, 0.23 to
                // 0.57. The check that follows drops slivers of 0.06 or less, and also a brick
                // trimmed to nothing, whose right side would lie left of its left.
                const float left = std::max(u + 0.03f, 0.08f);
                const float right = std::min(u + 0.37f, 0.92f);
                if (right - left > 0.06f) {
                    box(left, top, right, top + 0.19f, 0.03f, 0xA8503AFF);
                }
            }
        }
        return true;
    }
    case Symbol::BAMBOO:
        _canvas.fillCircle(centre, len(0.47f), 0xE4ECB0FF);
        _canvas.clipToCircle(centre, len(0.44f));
        for (float u : {0.2f, 0.42f, 0.64f}) {
            // The canes run the full height and leave it to the clip circle to round them off.
            // Their joints reach 0.01 past both sides, so no green edge shows beside them.
            box(u, 0.0f, u + 0.16f, 1.0f, 0.05f, 0x6CA040FF);
            for (float v : {0.32f, 0.66f}) {
                _canvas.line(at(u - 0.01f, v), at(u + 0.17f, v), len(0.035f), 0x3E6A24FF);
            }
        }
        _canvas.clearClip();
        // Comes after the clip is lifted and hides the cut ends of the canes under a rim.
        _canvas.ring(centre, len(0.45f), len(0.04f), 0x3E6A24FF);
        return true;
    case Symbol::CRACK_ONE:
    // Only the cracks are drawn, with no stone beneath, so they can lie over another picture.
    // CRACK_TWO contains CRACK_ONE unchanged and adds branches: going from one to the other, the
    // first crack stays in place and grows.
    case Symbol::CRACK_TWO:
        _canvas.polyline({at(0.5f, 0.06f), at(0.42f, 0.3f), at(0.56f, 0.46f), at(0.44f, 0.68f), at(0.54f, 0.94f)},
                         len(0.045f), 0x2A1A10E8);
        if (symbol == Symbol::CRACK_TWO) {
            _canvas.polyline({at(0.1f, 0.4f), at(0.3f, 0.5f), at(0.42f, 0.46f)}, len(0.04f), 0x2A1A10E8);
            _canvas.polyline({at(0.56f, 0.46f), at(0.74f, 0.58f), at(0.92f, 0.54f)}, len(0.04f), 0x2A1A10E8);
            _canvas.polyline({at(0.44f, 0.68f), at(0.28f, 0.84f)}, len(0.035f), 0x2A1A10E8);
        }
        return true;
    case Symbol::SHARDS:
        for (const auto& [u, v, turn] : {std::tuple{0.28f, 0.3f, 0.0f}, {0.68f, 0.26f, 40.0f}, {0.3f, 0.7f, 80.0f},
                                         {0.72f, 0.7f, 120.0f}, {0.5f, 0.48f, 160.0f}}) {
            // The shards have the same green as BAMBOO's canes; a change of that colour belongs in
            // both places.
            _canvas.fillPolygon(ArtCanvas::regular(at(u, v), len(0.1f), 3, turn), 0x6CA040FF);
        }
        return true;
    default:
        return false;
    }
}

bool SymbolPainter::drawSpecial(Symbol symbol)
{
    const Point centre = at(0.5f, 0.5f);
    switch (symbol) {
    case Symbol::BLACK_HOLE:
        _canvas.fillCircle(centre, len(0.47f), 0x6A40B0FF);
        _canvas.fillCircle(centre, len(0.43f), 0x140C24FF);
        for (int arm = 0; arm < 3; ++arm) {
            const float start = 120.0f * static_cast<float>(arm);
            std::vector<Point> spiral;
            for (int i = 0; i <= 14; ++i) {
                const float t = static_cast<float>(i) / 14.0f;
                const float angle = ArtCanvas::radians(start + 200.0f * t);
                // The arms wind out from 0.08 to 0.38 while turning by 200 degrees, and the three
                // start 120 degrees apart. The black disc drawn at the end has a radius of 0.08
                // and sits on their inner ends.
                const float r = len(0.08f + 0.3f * t);
                spiral.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
            }
            _canvas.polyline(spiral, len(0.04f), 0x9A6AE8FF);
        }
        _canvas.fillCircle(centre, len(0.08f), 0x000000FF);
        return true;
    case Symbol::SKULL:
        _canvas.fillCircle(centre, len(0.47f), 0x403848FF);
        _canvas.fillCircle(at(0.5f, 0.44f), len(0.25f), 0xF0ECE0FF);
        // The jaw overlaps the head's circle, which reaches down to 0.69, and has the same colour,
        // so the two merge into one shape without a seam.
        box(0.37f, 0.54f, 0.63f, 0.76f, 0.05f, 0xF0ECE0FF);
        _canvas.fillCircle(at(0.41f, 0.45f), len(0.075f), 0x2A2430FF);
        _canvas.fillCircle(at(0.59f, 0.45f), len(0.075f), 0x2A2430FF);
        _canvas.fillPolygon({at(0.5f, 0.54f), at(0.46f, 0.62f), at(0.54f, 0.62f)}, 0x2A2430FF);
        for (float u : {0.44f, 0.5f, 0.56f}) {
            _canvas.line(at(u, 0.67f), at(u, 0.75f), len(0.02f), 0x2A2430FF);
        }
        return true;
    case Symbol::BOTTLE:
        box(0.26f, 0.34f, 0.74f, 0.92f, 0.13f, 0xFFFFFFD8);
        // The pane inside the glass, 0.29 to 0.71 across and down to 0.89. LIQUID is drawn to fit
        // in it, so its box has to follow if this one changes.
        box(0.29f, 0.37f, 0.71f, 0.89f, 0.11f, 0xBFE8F0A0);
        box(0.41f, 0.14f, 0.59f, 0.4f, 0.03f, 0xD8F2F8E0);
        box(0.39f, 0.05f, 0.61f, 0.17f, 0.03f, kWood);
        _canvas.line(at(0.36f, 0.46f), at(0.36f, 0.8f), len(0.035f), 0xFFFFFFC0);
        return true;
    // A picture of its own, so the filling can be coloured apart from the glass. Its box, 0.31 to
    // 0.69 across and 0.58 to 0.87 down, lies 0.02 inside BOTTLE's pane.
    case Symbol::LIQUID:
        // White, so the colour the bottle is tinted in shows as it is.
        box(0.31f, 0.58f, 0.69f, 0.87f, 0.1f, 0xFFFFFFD0);
        return true;
    case Symbol::WAND:
        _canvas.fillCircle(centre, len(0.44f), 0xE0F0FF50);
        _canvas.ring(centre, len(0.43f), len(0.04f), 0xFFFFFFD0);
        _canvas.line(at(0.3f, 0.78f), at(0.58f, 0.44f), len(0.06f), kWood);
        shape(Symbol::STAR, at(0.63f, 0.37f), len(0.14f), 0xFFD840FF);
        return true;
    case Symbol::CANNON:
        _canvas.fillCircle(at(0.5f, 0.64f), len(0.3f), 0x505866FF);
        box(0.39f, 0.08f, 0.61f, 0.62f, 0.05f, 0x2E333CFF);
        box(0.36f, 0.06f, 0.64f, 0.15f, 0.03f, 0x8A94A4FF);
        // The hub comes after the barrel and covers its lower end: the barrel stops at 0.62 and
        // the hub spans 0.54 to 0.74.
        _canvas.fillCircle(at(0.5f, 0.64f), len(0.1f), 0x8A94A4FF);
        return true;
    case Symbol::FIREWORKS: {
        _canvas.fillCircle(centre, len(0.47f), 0x202848FF);
        const std::uint32_t rays[] = {0xFF5050FF, 0xFFD840FF, 0x50E0FFFF};
        for (int i = 0; i < 12; ++i) {
            const float angle = ArtCanvas::radians(30.0f * static_cast<float>(i));
            const Point from{centre.x + len(0.12f) * std::cos(angle), centre.y + len(0.12f) * std::sin(angle)};
            const Point to{centre.x + len(0.36f) * std::cos(angle), centre.y + len(0.36f) * std::sin(angle)};
            // Three colours in turn over twelve rays: neighbours differ, also where ray 11 meets
            // ray 0, since 12 divides by 3. The remainder must match the length of the array.
            _canvas.line(from, to, len(0.04f), rays[i % 3]);
            _canvas.fillCircle(to, len(0.035f), rays[i % 3]);
        }
        _canvas.fillCircle(centre, len(0.07f), kWhite);
        return true;
    }
    case Symbol::SPROUT:
        _canvas.fillEllipse(at(0.5f, 0.74f), len(0.22f), len(0.14f), kWood);
        _canvas.line(at(0.5f, 0.68f), at(0.5f, 0.38f), len(0.05f), kLeaf);
        leaf(at(0.5f, 0.44f), at(0.26f, 0.26f), len(0.14f), 0x5CB050FF);
        leaf(at(0.5f, 0.4f), at(0.76f, 0.22f), len(0.14f), 0x5CB050FF);
        return true;
    case Symbol::SHELL: {
        const Point hinge = at(0.5f, 0.8f);
        // The outline begins at the hinge and then follows the rim, so closing the polygon makes a
        // fan instead of a half disc cut straight across.
        std::vector<Point> fan{hinge};
        for (int i = 0; i <= 12; ++i) {
            // From 180 to 360 degrees is the upper half, because y runs downwards.
            const float angle = ArtCanvas::radians(180.0f + 180.0f * static_cast<float>(i) / 12.0f);
            // Odd points are pulled in to 0.94 of the radius, which gives the rim its scallops.
            // The height is then flattened to 0.9.
            const float r = len(0.42f) * (i % 2 == 0 ? 1.0f : 0.94f);
            fan.push_back({hinge.x + r * std::cos(angle), hinge.y + r * 0.9f * std::sin(angle)});
        }
        _canvas.fillPolygon(fan, 0xF0C0A0FF);
        for (int i = 1; i < 6; ++i) {
            const float angle = ArtCanvas::radians(180.0f + 30.0f * static_cast<float>(i));
            // The ribs are 30 degrees apart and the rim points 15, so a rib heads for a
            // full-radius point. 0.34 is about 0.38 times 0.9, the same flattening as the rim's.
            _canvas.line(hinge, {hinge.x + len(0.38f) * std::cos(angle), hinge.y + len(0.34f) * std::sin(angle)},
                         len(0.025f), 0xB07860FF);
        }
        box(0.4f, 0.76f, 0.6f, 0.88f, 0.03f, 0xB07860FF);
        return true;
    }
    case Symbol::NEEDLE_BASE:
        _canvas.fillCircle(centre, len(0.45f), 0x5A6470FF);
        _canvas.fillCircle(centre, len(0.41f), 0x9AA4B0FF);
        _canvas.fillCircle(centre, len(0.07f), 0x5A6470FF);
        return true;
    case Symbol::NEEDLE:
        // The red and the pale piece meet at (0.5, 0.56), a little below the centre. Red is the
        // longer one, from 0.06, and tells which end points.
        _canvas.fillPolygon({at(0.5f, 0.06f), at(0.57f, 0.46f), at(0.5f, 0.56f), at(0.43f, 0.46f)}, 0xD03030FF);
        _canvas.fillPolygon({at(0.5f, 0.56f), at(0.56f, 0.62f), at(0.5f, 0.78f), at(0.44f, 0.62f)}, 0xE8ECF0FF);
        return true;
    case Symbol::PASS_THROUGH:
        _canvas.fillCircle(centre, len(0.44f), 0xFFFFFF28);
        for (int i = 0; i < 12; ++i) {
            const float from = 30.0f * static_cast<float>(i);
            _canvas.arc(centre, len(0.42f), from, from + 16.0f, len(0.05f), 0xFFFFFFD0);
        }
        return true;
    case Symbol::SWIRL: {
        _canvas.fillCircle(centre, len(0.46f), 0x30A0A0FF);
        std::vector<Point> spiral;
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40.0f;
            // Two full turns in 40 steps, 18 degrees to a step, which is fine enough for the
            // straight pieces to look round.
            const float angle = ArtCanvas::radians(720.0f * t);
            const float r = len(0.04f + 0.34f * t);
            spiral.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
        }
        _canvas.polyline(spiral, len(0.05f), 0xD8FFF8FF);
        return true;
    }
    case Symbol::HANG_UP:
    case Symbol::HANG_DOWN: {
        const bool up = symbol == Symbol::HANG_UP;
        _canvas.fillCircle(centre, len(0.46f), 0x6A5A90FF);
        _canvas.fillCircle(centre, len(0.42f), 0xB4A0D8FF);
        // The two arrows mirror each other in the middle: 0.16 and 0.84, 0.74 and 0.26, 0.3 and
        // 0.7 each add up to 1. The shaft stops short of the tip so that its broad end doesn't
        // show past the point.
        const float tip = up ? 0.16f : 0.84f;
        const float tail = up ? 0.74f : 0.26f;
        _canvas.line(at(0.5f, tail), at(0.5f, up ? 0.3f : 0.7f), len(0.1f), kWhite);
        arrowHead(at(0.5f, tip), len(0.24f), up ? -90.0f : 90.0f, kWhite);
        return true;
    }
    case Symbol::BUMPER_A:
    case Symbol::BUMPER_B:
    case Symbol::BUMPER_C: {
        // The bar runs through the centre to both sides and looks the same after half a turn, so
        // three turns 60 degrees apart give three evenly spread slants.
        const float turn = symbol == Symbol::BUMPER_A ? 0.0f : (symbol == Symbol::BUMPER_B ? 60.0f : 120.0f);
        _canvas.fillCircle(centre, len(0.46f), 0xA05C1CFF);
        _canvas.fillCircle(centre, len(0.42f), 0xE89030FF);
        const float a = ArtCanvas::radians(turn);
        const Point offset{len(0.32f) * std::cos(a), len(0.32f) * std::sin(a)};
        _canvas.line({centre.x - offset.x, centre.y - offset.y}, {centre.x + offset.x, centre.y + offset.y}, len(0.13f),
                     kWhite);
        return true;
    }
    case Symbol::SWAP:
        // Over a coloured bubble: arrows round its rim, its middle left free.
        _canvas.arc(centre, len(0.38f), 200.0f, 320.0f, len(0.07f), kInk);
        // A narrower white arc over the dark one drawn just before; the dark edge keeps the arrow
        // visible on a bubble of any colour, even a pale one.
        _canvas.arc(centre, len(0.38f), 200.0f, 320.0f, len(0.04f), kWhite);
        // The head stands 8 degrees past the arc's end, at 328; the direction of travel there is
        // 58, drawn as 60. The other arrow is the same turned by 180 degrees.
        arrowHead(at(0.5f + 0.38f * std::cos(ArtCanvas::radians(328.0f)), 0.5f + 0.38f * std::sin(ArtCanvas::radians(328.0f))), len(0.14f),
                  60.0f, kWhite);
        _canvas.arc(centre, len(0.38f), 20.0f, 140.0f, len(0.07f), kInk);
        _canvas.arc(centre, len(0.38f), 20.0f, 140.0f, len(0.04f), kWhite);
        arrowHead(at(0.5f + 0.38f * std::cos(ArtCanvas::radians(148.0f)), 0.5f + 0.38f * std::sin(ArtCanvas::radians(148.0f))), len(0.14f),
                  240.0f, kWhite);
        return true;
    case Symbol::TRIGGER:
        // Discs from the largest to the smallest, 0.12 less each time, so the rings come out
        // equally wide. In another order the larger ones would hide the smaller.
        _canvas.fillCircle(centre, len(0.45f), 0xD03838FF);
        _canvas.fillCircle(centre, len(0.33f), kWhite);
        _canvas.fillCircle(centre, len(0.21f), 0xD03838FF);
        _canvas.fillCircle(centre, len(0.09f), kWhite);
        return true;
    case Symbol::CLOUD:
        for (const auto& [u, v, r] : {std::tuple{0.3f, 0.6f, 0.2f}, {0.5f, 0.44f, 0.24f}, {0.72f, 0.58f, 0.19f}}) {
            _canvas.fillCircle(at(u, v + 0.03f), len(r), 0xA8B4C8FF);
        }
        box(0.2f, 0.6f, 0.84f, 0.8f, 0.1f, 0xA8B4C8FF);
        // The same three puffs again, 0.03 higher than the grey ones, which stay visible as a
        // shaded underside. Both lists have to hold the same values.
        for (const auto& [u, v, r] : {std::tuple{0.3f, 0.6f, 0.2f}, {0.5f, 0.44f, 0.24f}, {0.72f, 0.58f, 0.19f}}) {
            _canvas.fillCircle(at(u, v), len(r), 0xF4F8FFFF);
        }
        // Fills the hollows between the puffs and gives the cloud a flat base.
        box(0.22f, 0.58f, 0.82f, 0.76f, 0.09f, 0xF4F8FFFF);
        return true;
    case Symbol::GIFT:
        box(0.18f, 0.42f, 0.82f, 0.9f, 0.04f, 0xC83838FF);
        box(0.13f, 0.3f, 0.87f, 0.45f, 0.04f, 0xE04848FF);
        box(0.44f, 0.3f, 0.56f, 0.9f, 0.0f, 0xFFD040FF);
        _canvas.fillEllipse(at(0.38f, 0.22f), len(0.11f), len(0.08f), 0xFFD040FF);
        _canvas.fillEllipse(at(0.62f, 0.22f), len(0.11f), len(0.08f), 0xFFD040FF);
        return true;
    case Symbol::METER:
        _canvas.fillCircle(centre, len(0.46f), 0x303848FF);
        // Three arcs of 60 degrees cover the upper half, from left to right green, yellow, red.
        // The dial's centre is at 0.6, not 0.5, so the half circle sits in the middle of the disc.
        _canvas.arc(at(0.5f, 0.6f), len(0.3f), 180.0f, 240.0f, len(0.09f), 0x50C050FF);
        _canvas.arc(at(0.5f, 0.6f), len(0.3f), 240.0f, 300.0f, len(0.09f), 0xF0C830FF);
        _canvas.arc(at(0.5f, 0.6f), len(0.3f), 300.0f, 360.0f, len(0.09f), 0xE04040FF);
        // A fixed pointer at about 304 degrees, just inside the red part. It doesn't follow the
        // style's count.
        _canvas.line(at(0.5f, 0.6f), at(0.66f, 0.36f), len(0.04f), kWhite);
        _canvas.fillCircle(at(0.5f, 0.6f), len(0.05f), kWhite);
        return true;
    case Symbol::THORNS:
        _canvas.fillPolygon(ArtCanvas::star(centre, len(0.48f), len(0.32f), 12), 0x24542AFF);
        // A radius of 0.3 stays under the 0.32 of the star's notches, so a dark rim joins the
        // thorns all round.
        _canvas.fillCircle(centre, len(0.3f), 0x4E8A40FF);
        _canvas.fillCircle(at(0.42f, 0.42f), len(0.08f), 0x7AB060FF);
        return true;
    case Symbol::LEAVES:
        _canvas.fillCircle(centre, len(0.46f), 0x9AD08070);
        for (float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
            const float a = ArtCanvas::radians(angle);
            leaf(centre, {centre.x + len(0.42f) * std::cos(a), centre.y + len(0.42f) * std::sin(a)}, len(0.2f), kLeaf);
        }
        return true;
    case Symbol::SPINNER:
        _canvas.fillCircle(centre, len(0.45f), 0x5A6A7CFF);
        _canvas.arc(centre, len(0.27f), -60.0f, 200.0f, len(0.08f), kWhite);
        // The arc covers 260 degrees and the head stands 12 past its end, which leaves a gap that
        // lets the turning direction be seen.
        arrowHead(at(0.5f + 0.27f * std::cos(ArtCanvas::radians(212.0f)), 0.5f + 0.27f * std::sin(ArtCanvas::radians(212.0f))), len(0.2f),
                  300.0f, kWhite);
        return true;
    case Symbol::GLASS:
        box(0.08f, 0.08f, 0.92f, 0.92f, 0.1f, 0xFFFFFFB0);
        box(0.12f, 0.12f, 0.88f, 0.88f, 0.08f, 0xC8E8F860);
        _canvas.line(at(0.26f, 0.5f), at(0.5f, 0.26f), len(0.05f), 0xFFFFFFD0);
        _canvas.line(at(0.36f, 0.62f), at(0.62f, 0.36f), len(0.03f), 0xFFFFFFB0);
        return true;
    case Symbol::FAN:
        _canvas.ring(centre, len(0.45f), len(0.03f), 0x7090B080);
        for (float angle : {-90.0f, 30.0f, 150.0f}) {
            const float a = ArtCanvas::radians(angle);
            leaf(centre, {centre.x + len(0.42f) * std::cos(a), centre.y + len(0.42f) * std::sin(a)}, len(0.24f),
                 0x6A8CB0FF);
        }
        // The blades all start at the centre; the hub goes on last to cover the point where they
        // meet.
        _canvas.fillCircle(centre, len(0.1f), 0x2E3A4AFF);
        return true;
    case Symbol::FAN_TIP:
        _canvas.fillPolygon({at(0.5f, 0.1f), at(0.85f, 0.8f), at(0.15f, 0.8f)}, 0xD8ECFFE0);
        return true;
    case Symbol::WIND:
        // The wind's pieces stand one above the other along the fan's direction.
        _canvas.line({static_cast<float>(_canvas.width()) * 0.35f, 4.0f},
                     {static_cast<float>(_canvas.width()) * 0.35f, static_cast<float>(_canvas.height()) - 4.0f},
                     static_cast<float>(_canvas.width()) * 0.12f, 0xD8ECFF90);
        // Placed by the canvas's real width and height instead of at() and len(), so the strips
        // run the full height whatever the picture's proportions. Ends are set in pixels: 12 here
        // against 4 for the first strip, which makes this one shorter, and it is fainter too.
        _canvas.line({static_cast<float>(_canvas.width()) * 0.68f, 12.0f},
                     {static_cast<float>(_canvas.width()) * 0.68f, static_cast<float>(_canvas.height()) - 12.0f},
                     static_cast<float>(_canvas.width()) * 0.1f, 0xD8ECFF70);
        return true;
    case Symbol::ROCKET:
        _canvas.fillPolygon({at(0.5f, 0.74f), at(0.42f, 0.94f), at(0.5f, 0.86f), at(0.58f, 0.94f)}, 0xF08020FF);
        _canvas.fillPolygon({at(0.38f, 0.56f), at(0.24f, 0.78f), at(0.38f, 0.72f)}, 0xC03030FF);
        _canvas.fillPolygon({at(0.62f, 0.56f), at(0.76f, 0.78f), at(0.62f, 0.72f)}, 0xC03030FF);
        // The body comes after flame and fins: the fins' inner edge at 0.38 lies 0.01 inside the
        // body's side at 0.37, so no gap can open between them.
        _canvas.fillPolygon({at(0.5f, 0.06f), at(0.63f, 0.28f), at(0.63f, 0.74f), at(0.37f, 0.74f), at(0.37f, 0.28f)},
                            0xE8ECF2FF);
        // The nose uses the body's own tip, and its lower corners at (0.6, 0.23) and (0.4, 0.23)
        // lie on the body's slanted edges, so the red ends flush with the outline.
        _canvas.fillPolygon({at(0.5f, 0.06f), at(0.6f, 0.23f), at(0.4f, 0.23f)}, 0xC03030FF);
        _canvas.fillCircle(at(0.5f, 0.4f), len(0.07f), 0x3A8AD0FF);
        return true;
    case Symbol::VOLCANO_SMALL:
    case Symbol::VOLCANO_BIG: {
        const bool big = symbol == Symbol::VOLCANO_BIG;
        const float spread = big ? 0.44f : 0.3f;
        const float peak = big ? 0.26f : 0.44f;
        _canvas.fillPolygon({at(0.5f - spread, 0.88f), at(0.4f, peak), at(0.6f, peak), at(0.5f + spread, 0.88f)},
                            0x7A5038FF);
        _canvas.fillEllipse(at(0.5f, peak), len(0.1f), len(0.04f), 0xE84020FF);
        // The streams are placed for the big peak at 0.26 and start at 0.28, just under the rim.
        // On the small one, whose peak is at 0.44, they would begin in the air.
        if (big) {
            _canvas.polyline({at(0.44f, 0.28f), at(0.38f, 0.5f), at(0.4f, 0.62f)}, len(0.04f), 0xF06020FF);
            _canvas.polyline({at(0.56f, 0.28f), at(0.62f, 0.46f)}, len(0.04f), 0xF06020FF);
        }
        return true;
    }
    case Symbol::LAVA:
        _canvas.fillCircle(at(0.5f, 0.6f), len(0.16f), 0xF05A20FF);
        _canvas.fillPolygon({at(0.5f, 0.26f), at(0.35f, 0.56f), at(0.65f, 0.56f)}, 0xF05A20FF);
        _canvas.fillCircle(at(0.46f, 0.58f), len(0.05f), 0xFFD040FF);
        return true;
    case Symbol::WHEEL:
        for (int i = 0; i < 6; ++i) {
            const float a = ArtCanvas::radians(60.0f * static_cast<float>(i));
            _canvas.line(centre, {centre.x + len(0.38f) * std::cos(a), centre.y + len(0.38f) * std::sin(a)},
                         len(0.04f), 0x6A4A28FF);
        }
        // Rim and hub are drawn over the spokes and hide both of their ends; the spokes reach
        // 0.38, under the rim's stroke round 0.4.
        _canvas.ring(centre, len(0.4f), len(0.09f), 0x8A6A40FF);
        _canvas.fillCircle(centre, len(0.09f), 0x6A4A28FF);
        return true;
    case Symbol::MIRROR:
        box(0.42f, 0.08f, 0.58f, 0.92f, 0.04f, 0x5A6470FF);
        box(0.44f, 0.1f, 0.56f, 0.9f, 0.03f, 0xD0D8E4FF);
        _canvas.line(at(0.47f, 0.16f), at(0.47f, 0.5f), len(0.02f), kWhite);
        return true;
    case Symbol::CAGE:
        _canvas.fillCircle(centre, len(0.45f), 0x80808030);
        _canvas.clipToCircle(centre, len(0.44f));
        for (float u : {0.26f, 0.42f, 0.58f, 0.74f}) {
            _canvas.line(at(u, 0.0f), at(u, 1.0f), len(0.045f), 0x505460FF);
        }
        _canvas.clearClip();
        // Covers the ends of the bars where the clip cut them, and therefore has to follow
        // clearClip().
        _canvas.ring(centre, len(0.44f), len(0.06f), 0x505460FF);
        return true;
    case Symbol::PRIZE_FRAME:
        box(0.06f, 0.06f, 0.94f, 0.94f, 0.12f, 0xB08020FF);
        box(0.1f, 0.1f, 0.9f, 0.9f, 0.1f, 0xE8C050FF);
        // The inner field from 0.18 to 0.82 is left plain, with room for a prize on top.
        box(0.18f, 0.18f, 0.82f, 0.82f, 0.06f, 0x4A2E5CFF);
        return true;
    case Symbol::PAINT:
        _canvas.fillCircle(at(0.38f, 0.4f), len(0.2f), 0xE04040FF);
        _canvas.fillCircle(at(0.62f, 0.42f), len(0.18f), 0x3A7AE0FF);
        _canvas.fillCircle(at(0.5f, 0.62f), len(0.2f), 0xF0C830FF);
        _canvas.fillCircle(at(0.76f, 0.72f), len(0.06f), 0x3A7AE0FF);
        _canvas.fillCircle(at(0.22f, 0.7f), len(0.05f), 0xE04040FF);
        return true;
    case Symbol::ROTATOR_ARM:
    case Symbol::ROTATOR_RING:
        // Small pieces set round the hub: round, so any turn the layout gives them looks the same.
        _canvas.fillCircle(centre, len(0.46f), kDarkSteel);
        // The arm's gold is the hub's gold as well, so the arm reads as part of it, while the
        // ring's pieces are steel.
        _canvas.fillCircle(centre, len(0.34f), symbol == Symbol::ROTATOR_ARM ? 0xE8B040FF : kSteel);
        return true;
    case Symbol::ROTATOR_RIM:
        _canvas.ring(centre, len(0.45f), len(0.06f), 0x4A5462C0);
        return true;
    case Symbol::ROTATOR_HUB: {
        _canvas.fillCircle(centre, len(0.3f), kDarkSteel);
        _canvas.fillCircle(centre, len(0.25f), 0xE8B040FF);
        const int pips = std::clamp(_style.count, 0, 6);
        for (int i = 0; i < pips; ++i) {
            // Dividing by pips needs no guard, since with 0 the loop isn't entered. A count of 3
            // gives -90, 30 and 150 degrees; counts above 6 show six.
            const float a = ArtCanvas::radians(-90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(pips));
            _canvas.fillCircle({centre.x + len(0.13f) * std::cos(a), centre.y + len(0.13f) * std::sin(a)}, len(0.04f),
                               kInk);
        }
        // Zero has a sign of its own, one larger dot in the middle, and so differs from a count of
        // 1, whose small dot sits at the top.
        if (pips == 0) {
            _canvas.fillCircle(centre, len(0.06f), kInk);
        }
        return true;
    }
    // The question mark is drawn for this symbol alone. A symbol without a case is not turned into
    // it but answered with false.
    case Symbol::UNKNOWN:
        _canvas.fillCircle(centre, len(0.46f), 0x707078FF);
        _canvas.ring(centre, len(0.42f), len(0.03f), 0xB0B0B8FF);
        _write("?", centre.x, centre.y, len(0.5f), kWhite);
        return true;
    case Symbol::POTION:
        _canvas.fillCircle(at(0.5f, 0.6f), len(0.22f), 0x40C060FF);
        _canvas.fillPolygon({at(0.5f, 0.18f), at(0.31f, 0.52f), at(0.69f, 0.52f)}, 0x40C060FF);
        _canvas.fillCircle(at(0.43f, 0.56f), len(0.06f), 0xFFFFFFA0);
        return true;
    case Symbol::TURN:
        _canvas.fillCircle(centre, len(0.45f), 0x2E8A8AFF);
        for (float start : {-30.0f, 150.0f}) {
            _canvas.arc(centre, len(0.28f), start, start + 130.0f, len(0.07f), kWhite);
            const float end = ArtCanvas::radians(start + 140.0f);
            // The head's position and direction both come from start: for -30 the arc ends at 100,
            // the head stands at 110 and points to 200, at a right angle to the radius. The second
            // arrow, from 150, is the same half a circle on.
            arrowHead({centre.x + len(0.28f) * std::cos(end), centre.y + len(0.28f) * std::sin(end)}, len(0.16f),
                      start + 140.0f + 90.0f, kWhite);
        }
        return true;
    case Symbol::CORE_FRAME:
        // Alpha 0x30 is about 19 percent, so the hexagon only tints what it frames; the closed
        // outline carries the shape.
        _canvas.fillPolygon(ArtCanvas::regular(centre, len(0.44f), 6, 0.0f), 0xFFE08030);
        _canvas.polyline(ArtCanvas::regular(centre, len(0.44f), 6, 0.0f), len(0.07f), 0xD8A030FF, true);
        return true;
    default:
        return false;
    }
}

bool SymbolPainter::drawEffect(Symbol symbol)
{
    const Point centre = at(0.5f, 0.5f);
    // Used by GLOW, FLASH and SPARK. Strength is shared out among the discs, so it is not the
    // final opacity and may exceed 1, as it does for FLASH.
    auto glow = [&](std::uint32_t colour, float radius, float strength) {
        // Rings of falling alpha: a soft light that fades to nothing at its edge.
        constexpr int kRings = 10;
        // The discs shrink from the full radius to a tenth of it and pile up in the middle. At
        // strength 0.9 each has an opacity of 0.09: the rim gets one layer, while the centre gets
        // ten and, with ordinary blending, reaches about 1 - 0.91^10 = 0.61.
        for (int i = 0; i < kRings; ++i) {
            const float t = static_cast<float>(i) / kRings;
            _canvas.fillCircle(centre, len(radius * (1.0f - t)), ArtPalette::withAlpha(colour, strength / kRings));
        }
    };
    switch (symbol) {
    case Symbol::GLOW:
        glow(0xFFF4C0FF, 0.48f, 0.9f);
        return true;
    case Symbol::FLASH:
        glow(0xFFFFFFFF, 0.48f, 1.4f);
        return true;
    case Symbol::BURST:
        _canvas.fillPolygon(ArtCanvas::star(centre, len(0.47f), len(0.2f), 8), 0xFFE060C8);
        _canvas.fillCircle(centre, len(0.14f), 0xFFFFFFE0);
        return true;
    case Symbol::PUFF:
        for (const auto& [u, v, r] : {std::tuple{0.34f, 0.56f, 0.2f}, {0.52f, 0.42f, 0.24f}, {0.68f, 0.6f, 0.18f},
                                      {0.5f, 0.66f, 0.2f}}) {
            // The puffs are translucent, so the cloud grows denser where they overlap and thins
            // out at its edge.
            _canvas.fillCircle(at(u, v), len(r), 0xE8ECF2A0);
        }
        return true;
    case Symbol::BOLT:
        _canvas.fillPolygon({at(0.58f, 0.04f), at(0.26f, 0.54f), at(0.46f, 0.54f), at(0.38f, 0.96f), at(0.74f, 0.4f),
                             at(0.54f, 0.4f)},
                            0xFFE040FF);
        return true;
    case Symbol::SPARK:
        glow(0xFFF4C0FF, 0.3f, 0.6f);
        shape(Symbol::STAR4, centre, len(0.4f), 0xFFFFF0FF);
        return true;
    case Symbol::STREAK: {
        // A trail's texture: a soft band along the picture, brightest in its middle.
        const float h = static_cast<float>(_canvas.height());
        const float w = static_cast<float>(_canvas.width());
        for (int i = 0; i < 8; ++i) {
            // The band loses 6 percent of the height at top and bottom per layer. The last one, i
            // = 7, is inset by 0.42 h and still 0.16 h high; at nine steps the inset would pass
            // the half and turn the box inside out, so count and step belong together.
            const float inset = h * 0.06f * static_cast<float>(i);
            // Each layer has alpha 0x20, about 13 percent. One layer covers the outermost edge and
            // eight cover the middle, which comes to roughly two thirds.
            _canvas.fillRoundedBox(0.0f, inset, w, h - inset, (h - 2 * inset) / 2.0f, 0xFFFFFF20);
        }
        return true;
    }
    case Symbol::DROP:
        _canvas.fillCircle(at(0.5f, 0.6f), len(0.2f), 0x8AD0FFFF);
        _canvas.fillPolygon({at(0.5f, 0.2f), at(0.33f, 0.54f), at(0.67f, 0.54f)}, 0x8AD0FFFF);
        _canvas.fillCircle(at(0.44f, 0.58f), len(0.06f), 0xFFFFFFC0);
        return true;
    case Symbol::PLUS_MOVE:
    case Symbol::MINUS_MOVE:
        // The same green and red as PLUS_TWO and MINUS_TWO, so gain and loss look alike across the
        // pictures.
        badge(centre, len(0.4f), symbol == Symbol::PLUS_MOVE ? 0x2E9A40FF : 0xC03030FF);
        shape(symbol == Symbol::PLUS_MOVE ? Symbol::PLUS : Symbol::MINUS, centre, len(0.22f), kWhite);
        return true;
    default:
        return false;
    }
}

bool SymbolPainter::drawPlayPiece(Symbol symbol)
{
    const Point centre = at(0.5f, 0.5f);
    // Colour 9 is handled before the palette is asked: it gets the near white of RAINBOW_BALL. The
    // cases that draw in the style's colour then need no check of their own, except AIM_DOT, which
    // adds the bands.
    const std::uint32_t colour = _style.colour == 9 ? 0xF2F2F6FF : colourOf(_style.colour);
    // Kept in canvas units for pieces that may be long or flat, such as AIM_SEGMENT, CEILING and
    // BAR, and that must reach the picture's real edges.
    const float w = static_cast<float>(_canvas.width());
    const float h = static_cast<float>(_canvas.height());
    switch (symbol) {
    case Symbol::TARGET:
        _canvas.ring(centre, len(0.38f), len(0.06f), 0xFFFFFFE0);
        for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const float a = ArtCanvas::radians(angle);
            // The strokes go from 0.26 to 0.48 and so cross the ring at 0.38 on both sides, as in
            // a gun sight.
            _canvas.line({centre.x + len(0.26f) * std::cos(a), centre.y + len(0.26f) * std::sin(a)},
                         {centre.x + len(0.48f) * std::cos(a), centre.y + len(0.48f) * std::sin(a)}, len(0.05f),
                         0xFFFFFFE0);
        }
        _canvas.fillCircle(centre, len(0.06f), 0xFFFFFFE0);
        return true;
    case Symbol::AIM_ARROW:
        _canvas.fillPolygon({at(0.5f, 0.06f), at(0.88f, 0.8f), at(0.5f, 0.62f), at(0.12f, 0.8f)}, kWhite);
        // The same arrow drawn smaller over the white one; the white left round it keeps the arrow
        // visible on any ground.
        _canvas.fillPolygon({at(0.5f, 0.16f), at(0.78f, 0.72f), at(0.5f, 0.56f), at(0.22f, 0.72f)}, colour);
        return true;
    case Symbol::AIM_DOT:
        _canvas.fillCircle(centre, len(0.3f), kWhite);
        _canvas.fillCircle(centre, len(0.24f), colour);
        if (_style.colour == 9) {
            rainbowBands(at(0.5f, 0.6f), len(0.2f), len(0.04f));
        }
        return true;
    case Symbol::AIM_SEGMENT:
        // Dashes along the whole length: the line is this picture stretched between two points.
        for (float y = 0.0f; y < h; y += w * 1.5f) {
            // A dash takes 0.9 of the width and the step is 1.5, so the gap is 0.6. With a width
            // of 20 the dashes lie at 4 to 22, 34 to 52 and so on; the last may run past the lower
            // edge. The loop advances by the width, so it ends only for a picture wider than zero.
            _canvas.fillRoundedBox(w * 0.2f, y + w * 0.2f, w * 0.8f, y + w * 1.1f, w * 0.3f,
                                   ArtPalette::withAlpha(colour, 0.9f));
        }
        return true;
    case Symbol::AIM_MARKER:
        _canvas.ring(centre, len(0.36f), len(0.1f), kWhite);
        _canvas.ring(centre, len(0.36f), len(0.06f), colour);
        _canvas.fillCircle(centre, len(0.1f), colour);
        return true;
    case Symbol::LAUNCHER:
        _canvas.fillCircle(centre, len(0.48f), 0x2A303AFF);
        _canvas.ring(centre, len(0.44f), len(0.04f), 0x8090A0FF);
        _canvas.fillCircle(centre, len(0.33f), 0x1A1E26FF);
        for (float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
            const float a = ArtCanvas::radians(angle);
            // The bolts sit at 0.39, between the dark middle that ends at 0.33 and the ring at
            // 0.44.
            _canvas.fillCircle({centre.x + len(0.39f) * std::cos(a), centre.y + len(0.39f) * std::sin(a)}, len(0.025f),
                               0x8090A0FF);
        }
        return true;
    case Symbol::LOADED_RING:
        _canvas.ring(centre, len(0.46f), len(0.05f), 0xFFFFFFB0);
        return true;
    case Symbol::METER_FRAME:
        // A charge meter: a ring in its colour round a dark middle, where its count reads.
        _canvas.fillCircle(centre, len(0.48f), ArtPalette::shade(colour, 0.45f));
        _canvas.ring(centre, len(0.42f), len(0.08f), colour);
        // The middle is darkened and passed through underWhiteText() because a white count is
        // meant to stand on it.
        _canvas.fillCircle(centre, len(0.34f), ArtPalette::underWhiteText(ArtPalette::shade(colour, 0.35f)));
        // Drawn in the full colour and not in the dark ink of the bubbles' marks, since here the
        // ground is dark.
        colourMark(at(0.5f, 0.8f), len(0.07f), _style.colour, colour);
        return true;
    case Symbol::FINGER:
        // Both dark boxes come before both light ones. Finishing the finger first and then the
        // hand would draw the hand's dark edge across the finger; in this order the light parts
        // merge into one shape with a single outline.
        box(0.4f, 0.06f, 0.6f, 0.62f, 0.1f, 0x8A5A40FF);
        box(0.28f, 0.46f, 0.74f, 0.94f, 0.14f, 0x8A5A40FF);
        box(0.43f, 0.09f, 0.57f, 0.6f, 0.07f, 0xF4C8A0FF);
        box(0.31f, 0.49f, 0.71f, 0.91f, 0.12f, 0xF4C8A0FF);
        return true;
    case Symbol::CEILING:
        // The field's top edge: a dark beam across the picture's width, bolted along its length.
        _canvas.fillRoundedBox(0.0f, 0.0f, w, h, h * 0.3f, 0x3A2C24FF);
        _canvas.fillRoundedBox(0.0f, h * 0.12f, w, h * 0.42f, h * 0.15f, 0x6A5040FF);
        // The bolts are spaced by the height, so a longer beam gets more of them instead of
        // stretched ones. For a width of 8 h they stand at 1 h, 3.5 h and 6 h. The step needs a
        // height above zero to get anywhere.
        for (float x = h; x < w; x += h * 2.5f) {
            _canvas.fillCircle({x, h * 0.62f}, h * 0.12f, 0xA08A70FF);
        }
        return true;
    case Symbol::CLUSTER:
        // Three set palette colours, independent of the style. The upper bubble is drawn last and
        // lies over the two below.
        bubbleBody(at(0.32f, 0.62f), len(0.2f), ArtPalette::bubble(1));
        bubbleBody(at(0.68f, 0.62f), len(0.2f), ArtPalette::bubble(4));
        bubbleBody(at(0.5f, 0.32f), len(0.2f), ArtPalette::bubble(2));
        return true;
    case Symbol::PATH:
        for (int i = 0; i < 5; ++i) {
            const float t = static_cast<float>(i) / 4.0f;
            // A straight climb from (0.16, 0.86) to (0.66, 0.36) with one full sine wave laid on
            // it. The wave is zero at both ends, so they stay put: the second dot, t = 0.25, drops
            // from 0.735 to 0.855, and the last ends up beside the flagpole.
            _canvas.fillCircle(at(0.16f + 0.5f * t, 0.86f - 0.5f * t + 0.12f * std::sin(t * ArtCanvas::kPi * 2.0f)), len(0.05f),
                               0xF0E0C0FF);
        }
        _canvas.line(at(0.74f, 0.12f), at(0.74f, 0.48f), len(0.04f), 0xF0E0C0FF);
        _canvas.fillPolygon({at(0.75f, 0.12f), at(0.94f, 0.2f), at(0.75f, 0.28f)}, 0xE04040FF);
        return true;
    case Symbol::BAR:
        // The corner radius is half the shorter side, which gives fully round ends whichever way
        // the bar lies: a bar of 200 by 20 gets a radius of 10.
        _canvas.fillRoundedBox(0.0f, 0.0f, w, h, std::min(w, h) / 2.0f, colour);
        return true;
    default:
        return false;
    }
}
