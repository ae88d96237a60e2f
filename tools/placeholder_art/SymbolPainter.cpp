/*
 * Maps symbols to and from their names, picks marks and emblems, and holds the shared pieces from
 * which symbols are drawn. The constructor fits a square into the middle of the canvas, and
 * keepToMiddle shrinks it; at and len then turn unit coordinates into pixels of that square. draw
 * stores the style first and offers the symbol to one group method after another until one accepts
 * it. The shared pieces from bubbleBody on take pixel positions and finished colours instead, so a
 * caller converts with at and len and settles the colour beforehand.
 */
#include "SymbolPainter.h"

#include <algorithm>
#include <cmath>

#include "ArtPalette.h"

namespace {

struct SymbolName {
    Symbol symbol;
    const char* name;
};
// Serves parse and nameOf alike, so one row keeps both directions in step. A symbol without a row,
// such as NONE, cannot be parsed and has an empty name.
constexpr SymbolName kSymbolNames[] = {
    {Symbol::BUBBLE, "bubble"},
    {Symbol::HALF_BUBBLE, "half_bubble"},
    {Symbol::GHOST, "ghost"},
    {Symbol::LANTERN, "lantern"},
    {Symbol::GEM, "gem"},
    {Symbol::CRYSTAL, "crystal"},
    {Symbol::CRYSTAL_PART, "crystal_part"},
    {Symbol::FAIRY, "fairy"},
    {Symbol::CHANGER, "changer"},
    {Symbol::COUNTER, "counter"},
    {Symbol::COUNTDOWN, "countdown"},
    {Symbol::ICE, "ice"},
    {Symbol::NET, "net"},
    {Symbol::COAT, "coat"},
    {Symbol::CHAIN, "chain"},
    {Symbol::IRON_CHAIN, "iron_chain"},
    {Symbol::ROPE, "rope"},
    {Symbol::ROPE_LOOSE, "rope_loose"},
    {Symbol::DIRT, "dirt"},
    {Symbol::VINE, "vine"},
    {Symbol::LINK, "link"},
    {Symbol::LINK_END, "link_end"},
    {Symbol::GUARD, "guard"},
    {Symbol::CROWN, "crown"},
    {Symbol::COMB, "comb"},
    {Symbol::COMB2, "comb2"},
    {Symbol::BOOSTER_MARK, "booster_mark"},
    {Symbol::FILL_MARK, "fill_mark"},
    {Symbol::PLUS_TWO, "plus_two"},
    {Symbol::MINUS_TWO, "minus_two"},
    {Symbol::TICKET, "ticket"},
    {Symbol::GEM_BADGE, "gem_badge"},
    {Symbol::AURA, "aura"},
    {Symbol::SHADOW, "shadow"},
    {Symbol::FIRE_BALL, "fire_ball"},
    {Symbol::FLAME, "flame"},
    {Symbol::MAGIC_BALL, "magic_ball"},
    {Symbol::BOMB, "bomb"},
    {Symbol::FUSE, "fuse"},
    {Symbol::LEAF_BALL, "leaf_ball"},
    {Symbol::WATER_BALL, "water_ball"},
    {Symbol::WAVE, "wave"},
    {Symbol::RAINBOW_BALL, "rainbow_ball"},
    {Symbol::BIRD_BALL, "bird_ball"},
    {Symbol::STAR_BALL, "star_ball"},
    {Symbol::STONE, "stone"},
    {Symbol::ROCK, "rock"},
    {Symbol::WALL, "wall"},
    {Symbol::BAMBOO, "bamboo"},
    {Symbol::CRACK_ONE, "crack_one"},
    {Symbol::CRACK_TWO, "crack_two"},
    {Symbol::SHARDS, "shards"},
    {Symbol::BLACK_HOLE, "black_hole"},
    {Symbol::SKULL, "skull"},
    {Symbol::BOTTLE, "bottle"},
    {Symbol::LIQUID, "liquid"},
    {Symbol::WAND, "wand"},
    {Symbol::CANNON, "cannon"},
    {Symbol::FIREWORKS, "fireworks"},
    {Symbol::SPROUT, "sprout"},
    {Symbol::SHELL, "shell"},
    {Symbol::NEEDLE_BASE, "needle_base"},
    {Symbol::NEEDLE, "needle"},
    {Symbol::PASS_THROUGH, "pass_through"},
    {Symbol::SWIRL, "swirl"},
    {Symbol::HANG_UP, "hang_up"},
    {Symbol::HANG_DOWN, "hang_down"},
    {Symbol::BUMPER_A, "bumper_a"},
    {Symbol::BUMPER_B, "bumper_b"},
    {Symbol::BUMPER_C, "bumper_c"},
    {Symbol::SWAP, "swap"},
    {Symbol::TRIGGER, "trigger"},
    {Symbol::CLOUD, "cloud"},
    {Symbol::GIFT, "gift"},
    {Symbol::METER, "meter"},
    {Symbol::THORNS, "thorns"},
    {Symbol::LEAVES, "leaves"},
    {Symbol::SPINNER, "spinner"},
    {Symbol::GLASS, "glass"},
    {Symbol::FAN, "fan"},
    {Symbol::FAN_TIP, "fan_tip"},
    {Symbol::WIND, "wind"},
    {Symbol::ROCKET, "rocket"},
    {Symbol::VOLCANO_SMALL, "volcano_small"},
    {Symbol::VOLCANO_BIG, "volcano_big"},
    {Symbol::LAVA, "lava"},
    {Symbol::WHEEL, "wheel"},
    {Symbol::MIRROR, "mirror"},
    {Symbol::CAGE, "cage"},
    {Symbol::PRIZE_FRAME, "prize_frame"},
    {Symbol::PAINT, "paint"},
    {Symbol::ROTATOR_ARM, "rotator_arm"},
    {Symbol::ROTATOR_RING, "rotator_ring"},
    {Symbol::ROTATOR_RIM, "rotator_rim"},
    {Symbol::ROTATOR_HUB, "rotator_hub"},
    {Symbol::UNKNOWN, "unknown"},
    {Symbol::POTION, "potion"},
    {Symbol::TURN, "turn"},
    {Symbol::CORE_FRAME, "core_frame"},
    {Symbol::GLOW, "glow"},
    {Symbol::BURST, "burst"},
    {Symbol::PUFF, "puff"},
    {Symbol::BOLT, "bolt"},
    {Symbol::FLASH, "flash"},
    {Symbol::SPARK, "spark"},
    {Symbol::STREAK, "streak"},
    {Symbol::DROP, "drop"},
    {Symbol::PLUS_MOVE, "plus_move"},
    {Symbol::MINUS_MOVE, "minus_move"},
    {Symbol::TARGET, "target"},
    {Symbol::AIM_ARROW, "aim_arrow"},
    {Symbol::AIM_DOT, "aim_dot"},
    {Symbol::AIM_SEGMENT, "aim_segment"},
    {Symbol::AIM_MARKER, "aim_marker"},
    {Symbol::LAUNCHER, "launcher"},
    {Symbol::LOADED_RING, "loaded_ring"},
    {Symbol::METER_FRAME, "meter_frame"},
    {Symbol::FINGER, "finger"},
    {Symbol::CEILING, "ceiling"},
    {Symbol::CLUSTER, "cluster"},
    {Symbol::PATH, "path"},
    {Symbol::BAR, "bar"},
    {Symbol::COIN, "coin"},
    {Symbol::STAR, "star"},
    {Symbol::HEART, "heart"},
    {Symbol::CROSS, "cross"},
    {Symbol::TICK, "tick"},
    {Symbol::PLAY, "play"},
    {Symbol::ARROW_LEFT, "arrow_left"},
    {Symbol::ARROW_RIGHT, "arrow_right"},
    {Symbol::LOCK, "lock"},
    {Symbol::CHEST, "chest"},
    {Symbol::DICE, "dice"},
    {Symbol::CLOCK, "clock"},
    {Symbol::GEAR, "gear"},
    {Symbol::INFO, "info"},
    {Symbol::PLUS, "plus"},
    {Symbol::MINUS, "minus"},
    {Symbol::BAG, "bag"},
    {Symbol::ENVELOPE, "envelope"},
    {Symbol::CUP, "cup"},
    {Symbol::HOUSE, "house"},
    {Symbol::HAMMER, "hammer"},
    {Symbol::PUZZLE, "puzzle"},
    {Symbol::KEY, "key"},
    {Symbol::FLAG, "flag"},
    {Symbol::VIDEO, "video"},
    {Symbol::QUESTION, "question"},
    {Symbol::COUPON, "coupon"},
    {Symbol::DOT, "dot"},
    {Symbol::BALL, "ball"},
    {Symbol::PAWN, "pawn"},
    {Symbol::PLANE, "plane"},
    {Symbol::CARDS, "cards"},
    {Symbol::FLOWER, "flower"},
    {Symbol::PIG, "pig"},
    {Symbol::SITE, "site"},
    {Symbol::PAGODA, "pagoda"},
    {Symbol::PLAIN, "plain"},
    {Symbol::SEGMENTS, "segments"},
    {Symbol::DIAMOND, "diamond"},
    {Symbol::HEXAGON, "hexagon"},
    {Symbol::TRIANGLE, "triangle"},
    {Symbol::RING, "ring"},
    {Symbol::SQUARE, "square"},
    {Symbol::STAR4, "star4"},
};

// A shape of its own for each bubble colour, so that the colours differ by more than their hue.
constexpr Symbol kColourMarks[] = {
    Symbol::TRIANGLE, // 1 red
    Symbol::STAR,     // 2 yellow
    Symbol::SQUARE,   // 3 green
    Symbol::RING,     // 4 blue
    Symbol::DIAMOND,  // 5 purple
    Symbol::HEART,    // 6 pink
    Symbol::PLUS,     // 7 orange
    Symbol::STAR4,    // 8 cyan
};

// The order and the number of entries decide which emblem a name gets, so adding or moving one
// changes the pictures of existing names.
constexpr Symbol kEmblems[] = {Symbol::DIAMOND, Symbol::HEXAGON, Symbol::TRIANGLE,
                               Symbol::RING,    Symbol::SQUARE,  Symbol::STAR4};

// The same FNV-1a hash as the palette uses, but a copy local to this file: here it decides emblems
// only, not colours.
std::uint32_t hashOf(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

} // namespace

// The canvas is held by reference and must outlive the painter.
SymbolPainter::SymbolPainter(ArtCanvas& canvas, Writer writer) : _canvas(canvas), _write(std::move(writer))
{
    // The square takes the shorter side and is centred along the longer one, so drawings are never
    // stretched. A 200 x 100 canvas gives side 100, left 50 and top 0.
    _side = static_cast<float>(std::min(canvas.width(), canvas.height()));
    _left = (static_cast<float>(canvas.width()) - _side) / 2.0f;
    _top = (static_cast<float>(canvas.height()) - _side) / 2.0f;
}

// The share is taken of the current square, so calls add up: two calls with 0.5 leave a quarter of
// the side, and no later call can widen it again, as shares above 1 count as 1. From side 100 at
// (50, 0), a share of 0.5 gives side 50 at (75, 25).
void SymbolPainter::keepToMiddle(float share)
{
    const float side = _side * std::clamp(share, 0.0f, 1.0f);
    _left += (_side - side) / 2.0f;
    _top += (_side - side) / 2.0f;
    _side = side;
}

// The match is exact, case included. On false `*symbol` keeps its old value, so the caller must
// set a default or check the result.
bool SymbolPainter::parse(const std::string& name, Symbol* symbol)
{
    for (const SymbolName& entry : kSymbolNames) {
        if (name == entry.name) {
            *symbol = entry.symbol;
            return true;
        }
    }
    return false;
}

std::string SymbolPainter::nameOf(Symbol symbol)
{
    for (const SymbolName& entry : kSymbolNames) {
        if (entry.symbol == symbol) {
            return entry.name;
        }
    }
    return "";
}

Symbol SymbolPainter::emblemOf(const std::string& name)
{
    // The divisor is counted from the table, so the index stays in range when emblems are added.
    return kEmblems[hashOf(name) % (sizeof kEmblems / sizeof kEmblems[0])];
}

Symbol SymbolPainter::colourMarkOf(int colour)
{
    return colour >= 1 && colour <= 8 ? kColourMarks[colour - 1] : Symbol::NONE;
}

ArtCanvas::Point SymbolPainter::at(float u, float v) const
{
    return {_left + u * _side, _top + v * _side};
}

float SymbolPainter::len(float u) const
{
    return u * _side;
}

// Only fills that pass through here heed the label flag; a colour handed straight to the canvas
// stays as bright as it is.
std::uint32_t SymbolPainter::fillOf(std::uint32_t colour) const
{
    return _style.underLabel ? ArtPalette::underWhiteText(colour) : colour;
}

std::uint32_t SymbolPainter::colourOf(int colour) const
{
    // Anything outside 1..8 falls back to the picture's own colour. That includes the rainbow's 9,
    // so a drawing that wants all the colours has to test for 9 itself.
    return colour >= 1 && colour <= 8 ? ArtPalette::bubble(colour) : _style.own;
}

void SymbolPainter::draw(Symbol symbol, const Style& style)
{
    // Stored before anything is drawn because fillOf and colourOf read the style from the member.
    // The order of the groups below matters too: if two knew the same symbol, only the earlier
    // would draw it.
    _style = style;
    if (symbol == Symbol::NONE) {
        return;
    }
    // Each group answers for its own symbols; the first that knows the symbol draws it.
    drawBubbleKind(symbol) || drawLayer(symbol) || drawBooster(symbol) || drawObstacle(symbol) ||
        drawSpecial(symbol) || drawEffect(symbol) || drawPlayPiece(symbol) || drawIcon(symbol) || drawEmblem(symbol);
}

void SymbolPainter::box(float u0, float v0, float u1, float v1, float corner, std::uint32_t colour)
{
    // x depends on u alone and y on v alone, so the other coordinate passed to `at` is a dummy
    // zero.
    _canvas.fillRoundedBox(at(u0, 0.0f).x, at(0.0f, v0).y, at(u1, 0.0f).x, at(0.0f, v1).y, len(corner), colour);
}

void SymbolPainter::bubbleBody(Point centre, float radius, std::uint32_t colour)
{
    // The darker disc goes down first at full size; the smaller one over it leaves a rim showing.
    // The rim is 8% of the radius but at least 2 pixels: 4 pixels at radius 50, and 2 at any
    // radius below 25.
    _canvas.fillCircle(centre, radius, ArtPalette::shade(colour, 0.6f));
    _canvas.fillCircle(centre, radius - std::max(2.0f, radius * 0.08f), colour);
    // The shine sits off the centre, so the centre shows the bubble's own colour.
    _canvas.fillCircle({centre.x - radius * 0.32f, centre.y - radius * 0.38f}, radius * 0.16f, 0xFFFFFFA0);
}

void SymbolPainter::colourMark(Point centre, float size, int colour, std::uint32_t ink)
{
    const Symbol mark = colourMarkOf(colour);
    // The ring has proportions of its own as a bubble's mark, 0.75 and 0.4 of the size against 0.8
    // and 0.35 in shape. A colour outside 1..8 has the mark NONE, which shape ignores, so nothing
    // is drawn.
    if (mark == Symbol::RING) {
        _canvas.ring(centre, size * 0.75f, size * 0.4f, ink);
    } else {
        shape(mark, centre, size, ink);
    }
}

// `size` is roughly the distance from the centre to the edge, not the full width: the bars of PLUS
// run from -size to +size. The factors differ so that the shapes look about equally large. Symbols
// without a case here draw nothing, with no sign to the caller.
void SymbolPainter::shape(Symbol symbol, Point centre, float size, std::uint32_t colour)
{
    switch (symbol) {
    case Symbol::TRIANGLE:
        // A regular triangle's corners lie twice as far from its centre as its sides do, 1.05
        // against 0.525 of the size, so the centre is moved down to balance the figure.
        _canvas.fillPolygon(ArtCanvas::regular({centre.x, centre.y + size * 0.15f}, size * 1.05f, 3), colour);
        break;
    case Symbol::STAR:
        _canvas.fillPolygon(ArtCanvas::star(centre, size * 1.1f, size * 0.48f, 5), colour);
        break;
    case Symbol::SQUARE:
        _canvas.fillRoundedBox(centre.x - size * 0.8f, centre.y - size * 0.8f, centre.x + size * 0.8f,
                               centre.y + size * 0.8f, size * 0.15f, colour);
        break;
    case Symbol::RING:
        _canvas.ring(centre, size * 0.8f, size * 0.35f, colour);
        break;
    case Symbol::DIAMOND:
        _canvas.fillPolygon(ArtCanvas::regular(centre, size * 1.05f, 4), colour);
        break;
    case Symbol::HEART:
        heartShape(centre, size, colour);
        break;
    case Symbol::PLUS:
        _canvas.line({centre.x - size, centre.y}, {centre.x + size, centre.y}, size * 0.55f, colour);
        _canvas.line({centre.x, centre.y - size}, {centre.x, centre.y + size}, size * 0.55f, colour);
        break;
    case Symbol::MINUS:
        _canvas.line({centre.x - size, centre.y}, {centre.x + size, centre.y}, size * 0.55f, colour);
        break;
    case Symbol::CROSS:
        _canvas.line({centre.x - size * 0.75f, centre.y - size * 0.75f}, {centre.x + size * 0.75f, centre.y + size * 0.75f},
                     size * 0.45f, colour);
        _canvas.line({centre.x + size * 0.75f, centre.y - size * 0.75f}, {centre.x - size * 0.75f, centre.y + size * 0.75f},
                     size * 0.45f, colour);
        break;
    case Symbol::STAR4:
        _canvas.fillPolygon(ArtCanvas::star(centre, size * 1.1f, size * 0.38f, 4), colour);
        break;
    case Symbol::HEXAGON:
        _canvas.fillPolygon(ArtCanvas::regular(centre, size, 6, 0.0f), colour);
        break;
    default:
        break;
    }
}

void SymbolPainter::badge(Point centre, float radius, std::uint32_t colour)
{
    // The white disc must come first: the coloured one covers 82% of its radius and leaves the
    // rest as a white rim.
    _canvas.fillCircle(centre, radius, 0xFFFFFFFF);
    _canvas.fillCircle(centre, radius * 0.82f, colour);
}

// The tip lies exactly on the given point and the body trails behind it. Since y grows downward, 0
// degrees points right and 90 points down. The two sides are `size` long and open 0.5 radians to
// either side of the backward direction: tip (100, 50), size 20 and 0 degrees put the back corners
// near (82.4, 59.6) and (82.4, 40.4).
void SymbolPainter::arrowHead(Point tip, float size, float degrees, std::uint32_t colour)
{
    const float a = ArtCanvas::radians(degrees);
    const float back = a + ArtCanvas::kPi;
    const Point left{tip.x + size * std::cos(back - 0.5f), tip.y + size * std::sin(back - 0.5f)};
    const Point right{tip.x + size * std::cos(back + 0.5f), tip.y + size * std::sin(back + 0.5f)};
    _canvas.fillPolygon({tip, left, right}, colour);
}

void SymbolPainter::heartShape(Point centre, float size, std::uint32_t colour)
{
    // Two overlapping discs make the lobes and a triangle makes the point. Each lobe reaches 1.85
    // r, about 1.02 of the size, to its side, which is why the triangle's upper corners sit at
    // 1.02: changing one factor alone leaves a notch or a step in the outline. At size 100 the
    // lobes are 55 in radius and the point lies 105 below the centre.
    const float r = size * 0.55f;
    _canvas.fillCircle({centre.x - r * 0.85f, centre.y - r * 0.35f}, r, colour);
    _canvas.fillCircle({centre.x + r * 0.85f, centre.y - r * 0.35f}, r, colour);
    _canvas.fillPolygon({{centre.x - size * 1.02f, centre.y - r * 0.05f},
                         {centre.x + size * 1.02f, centre.y - r * 0.05f},
                         {centre.x, centre.y + size * 1.05f}},
                        colour);
}

void SymbolPainter::leaf(Point base, Point tip, float width, std::uint32_t colour)
{
    const float dx = tip.x - base.x, dy = tip.y - base.y;
    // The floor prevents a division by zero when base and tip coincide; the whole outline then
    // collapses onto that point.
    const float length = std::max(std::hypot(dx, dy), 0.001f);
    // (nx, ny) is the leaf's direction turned by a right angle and scaled to half the width.
    const float nx = -dy / length * width / 2.0f, ny = dx / length * width / 2.0f;
    std::vector<Point> outline;
    constexpr int kSteps = 8;
    // Runs from base to tip along one side, both ends included. The sine is 0 at the ends and 1
    // halfway, so the leaf is pointed at both: from (0, 0) to (80, 0) with width 20, the middle
    // point is (40, 10).
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float bulge = std::sin(t * ArtCanvas::kPi);
        outline.push_back({base.x + dx * t + nx * bulge, base.y + dy * t + ny * bulge});
    }
    // Comes back along the other side, through (40, -10) in that example. It skips both ends,
    // which the first loop has already added, so the polygon has 16 distinct corners.
    for (int i = kSteps - 1; i > 0; --i) {
        const float t = static_cast<float>(i) / kSteps;
        const float bulge = std::sin(t * ArtCanvas::kPi);
        outline.push_back({base.x + dx * t - nx * bulge, base.y + dy * t - ny * bulge});
    }
    _canvas.fillPolygon(outline, colour);
    // The vein is drawn after the fill so that it stays visible. It stops at 85% of the way to
    // keep inside the narrowing tip, and is at least one pixel thick on small leaves.
    _canvas.line(base, {base.x + dx * 0.85f, base.y + dy * 0.85f}, std::max(1.0f, width * 0.08f),
                 ArtPalette::shade(colour, 0.7f));
}

void SymbolPainter::rainbowBands(Point centre, float radius, float bandWidth)
{
    // Red, orange, yellow, green, blue, purple from the outside in.
    constexpr int kBands[] = {1, 7, 2, 3, 4, 5};
    // Each band lies one band width further in, so radius 60 with width 8 gives radii 60, 52, 44,
    // 36, 28 and 20. The radius must exceed five band widths, or the innermost arc has none left.
    for (int band = 0; band < 6; ++band) {
        _canvas.arc(centre, radius - bandWidth * static_cast<float>(band), 180.0f, 360.0f, bandWidth,
                    ArtPalette::bubble(kBands[band]));
    }
}
