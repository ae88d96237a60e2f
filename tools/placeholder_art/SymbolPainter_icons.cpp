// The icons whose names say what they show (a coin, a star, a close button ...) and the plain
// emblems of pictures whose names say nothing. Under a label their fills are kept dark, so the
// label's white text reads on them.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ArtPalette.h"
#include "SymbolPainter.h"

namespace {

// Colours are packed as RRGGBBAA, with the opacity in the last byte, so a literal needs its final
// FF to be solid. These two go to the canvas as written, without passing through fillOf.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0x2A2A33FF;

} // namespace

// Draws the symbol and returns true, or hands a symbol it has no case for to drawEventPiece and
// returns that answer. False therefore means neither switch knew the symbol and nothing was drawn.
// The shapes of drawEmblem are not tried from here.
bool SymbolPainter::drawIcon(Symbol symbol)
{
    // Positions given to at() and lengths given to len() are fractions of the picture, with v
    // growing downwards: 0.1 is near the top, 0.9 near the bottom.
    const Point centre = at(0.5f, 0.5f);
    // A round button of a colour, with a white sign on it.
    auto disc = [&](std::uint32_t colour) {
        // The dark disc must come first: the lighter one on top covers all but a rim of 0.46 -
        // 0.41 = 0.05. The shade is taken from the result of fillOf, so the rim follows whatever
        // fill is chosen.
        _canvas.fillCircle(centre, len(0.46f), ArtPalette::shade(fillOf(colour), 0.6f));
        _canvas.fillCircle(centre, len(0.41f), fillOf(colour));
    };
    switch (symbol) {
    case Symbol::COIN: {
        const std::uint32_t gold = fillOf(0xE8B530FF);
        _canvas.fillCircle(centre, len(0.46f), ArtPalette::shade(gold, 0.6f));
        _canvas.fillCircle(centre, len(0.41f), gold);
        _canvas.ring(centre, len(0.31f), len(0.04f), ArtPalette::shade(gold, 0.75f));
        shape(Symbol::STAR, centre, len(0.15f), ArtPalette::shade(gold, 0.75f));
        return true;
    }
    case Symbol::STAR: {
        const std::uint32_t gold = fillOf(0xF4C430FF);
        // With a point upwards, a five-pointed star reaches 0.48 above its centre but only 0.48 *
        // cos 36 = 0.39 below it. Setting the centre at 0.54 instead of 0.5 leaves nearly equal
        // margins, about 0.06 above and 0.07 below.
        _canvas.fillPolygon(ArtCanvas::star(at(0.5f, 0.54f), len(0.48f), len(0.22f), 5), ArtPalette::shade(gold, 0.6f));
        _canvas.fillPolygon(ArtCanvas::star(at(0.5f, 0.54f), len(0.4f), len(0.18f), 5), gold);
        return true;
    }
    case Symbol::HEART:
        heartShape(at(0.5f, 0.5f), len(0.4f), ArtPalette::shade(fillOf(0xE04058FF), 0.6f));
        heartShape(at(0.5f, 0.5f), len(0.34f), fillOf(0xE04058FF));
        return true;
    case Symbol::CROSS:
        disc(0xC83C3CFF);
        shape(Symbol::CROSS, centre, len(0.22f), kWhite);
        return true;
    case Symbol::TICK:
        disc(0x3C9A48FF);
        _canvas.polyline({at(0.3f, 0.52f), at(0.44f, 0.66f), at(0.72f, 0.36f)}, len(0.09f), kWhite);
        return true;
    case Symbol::PLAY:
        disc(0x3C9A48FF);
        // The triangle is placed by its centre of mass, not its bounds: (0.4 + 0.72 + 0.4) / 3 is
        // about 0.51, so it looks centred on the disc though it spans 0.4 to 0.72.
        _canvas.fillPolygon({at(0.4f, 0.3f), at(0.72f, 0.5f), at(0.4f, 0.7f)}, kWhite);
        return true;
    case Symbol::ARROW_LEFT:
    case Symbol::ARROW_RIGHT: {
        disc(0x3C6AB4FF);
        // The two arrows are mirror images: each left-hand u is 1 minus the right-hand one (0.3
        // and 0.7, 0.58 and 0.42, 0.74 and 0.26). Change both numbers of a pair together.
        const bool right = symbol == Symbol::ARROW_RIGHT;
        _canvas.line(at(right ? 0.3f : 0.7f, 0.5f), at(right ? 0.58f : 0.42f, 0.5f), len(0.1f), kWhite);
        arrowHead(at(right ? 0.74f : 0.26f, 0.5f), len(0.24f), right ? 0.0f : 180.0f, kWhite);
        return true;
    }
    case Symbol::LOCK:
        // Angles run clockwise on the screen because v grows downwards, so 180 to 360 is the upper
        // half. The arc ends at 0.5 - 0.16 = 0.34 and 0.5 + 0.16 = 0.66, where the two straight
        // legs carry on; the body, drawn afterwards from 0.48, hides their lower ends.
        _canvas.arc(at(0.5f, 0.44f), len(0.16f), 180.0f, 360.0f, len(0.08f), fillOf(0x8A94A4FF));
        _canvas.line(at(0.34f, 0.44f), at(0.34f, 0.5f), len(0.08f), fillOf(0x8A94A4FF));
        _canvas.line(at(0.66f, 0.44f), at(0.66f, 0.5f), len(0.08f), fillOf(0x8A94A4FF));
        box(0.24f, 0.48f, 0.76f, 0.9f, 0.06f, fillOf(0xC8A040FF));
        _canvas.fillCircle(at(0.5f, 0.64f), len(0.06f), kInk);
        _canvas.line(at(0.5f, 0.66f), at(0.5f, 0.78f), len(0.04f), kInk);
        return true;
    case Symbol::CHEST:
        box(0.12f, 0.42f, 0.88f, 0.88f, 0.04f, fillOf(0x8A5A30FF));
        // The lid overlaps the body from 0.42 to 0.46 and is drawn over it, which leaves no gap at
        // the seam. The bands and then the clasp follow, since they cross both parts.
        box(0.12f, 0.2f, 0.88f, 0.46f, 0.12f, fillOf(0xA8703CFF));
        for (float u : {0.24f, 0.76f}) {
            box(u - 0.04f, 0.2f, u + 0.04f, 0.88f, 0.0f, fillOf(0xD8A840FF));
        }
        box(0.43f, 0.38f, 0.57f, 0.56f, 0.03f, fillOf(0xD8A840FF));
        return true;
    case Symbol::DICE: {
        // A white die, or one of the picture's colour; its count's pips (five without one), or
        // the count written on it when a face stands for more than six steps.
        const std::uint32_t face = _style.colour >= 1 && _style.colour <= 8
                                       ? ArtPalette::tint(ArtPalette::bubble(_style.colour), 0.45f)
                                       : kWhite;
        box(0.12f, 0.12f, 0.88f, 0.88f, 0.16f, ArtPalette::shade(face, 0.72f));
        box(0.15f, 0.15f, 0.85f, 0.85f, 0.14f, face);
        using Pip = std::pair<float, float>;
        // Row n - 1 holds the pips of face n, as fractions of the picture. The table is static, so
        // it is built once, on first use.
        static const std::vector<Pip> kPips[] = {
            {{0.5f, 0.5f}},
            {{0.32f, 0.32f}, {0.68f, 0.68f}},
            {{0.32f, 0.32f}, {0.5f, 0.5f}, {0.68f, 0.68f}},
            {{0.32f, 0.32f}, {0.68f, 0.32f}, {0.32f, 0.68f}, {0.68f, 0.68f}},
            {{0.32f, 0.32f}, {0.68f, 0.32f}, {0.5f, 0.5f}, {0.32f, 0.68f}, {0.68f, 0.68f}},
            {{0.32f, 0.3f}, {0.68f, 0.3f}, {0.32f, 0.5f}, {0.68f, 0.5f}, {0.32f, 0.7f}, {0.68f, 0.7f}},
        };
        const int count = _style.count == 0 ? 5 : _style.count;
        // This check also guards the index: counts 1 to 6 become rows 0 to 5. A count of 0 has
        // already become 5, while 12, say, is written as a number.
        if (count >= 1 && count <= 6) {
            for (const auto& [u, v] : kPips[count - 1]) {
                _canvas.fillCircle(at(u, v), len(0.07f), kInk);
            }
        } else {
            // The text is placed by canvas coordinates, hence centre.x and centre.y rather than
            // fractions.
            _write(std::to_string(count), centre.x, centre.y, len(0.4f), kInk);
        }
        return true;
    }
    case Symbol::CLOCK:
        _canvas.fillCircle(centre, len(0.45f), fillOf(0x3C6AB4FF));
        _canvas.fillCircle(centre, len(0.38f), 0xF4F4F8FF);
        // The hands differ in length: 0.26 for the one pointing straight up, about 0.19 for the
        // other. Both end well inside the pale face of radius 0.38.
        _canvas.line(centre, at(0.5f, 0.24f), len(0.05f), kInk);
        _canvas.line(centre, at(0.68f, 0.56f), len(0.05f), kInk);
        return true;
    case Symbol::GEAR: {
        std::vector<Point> teeth;
        for (int i = 0; i < 32; ++i) {
            const float a = ArtCanvas::radians(360.0f * static_cast<float>(i) / 32.0f);
            // Points go in pairs, two outside and two inside, which gives the teeth flat tops: i =
            // 0 and 1 lie at 0.46, i = 2 and 3 at 0.36. Four points to a tooth make 32 / 4 = 8
            // teeth, so the number of points must stay a multiple of 4 for the outline to close
            // evenly.
            const float r = len((i / 2) % 2 == 0 ? 0.46f : 0.36f);
            teeth.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        }
        _canvas.fillPolygon(teeth, fillOf(0x8A94A4FF));
        _canvas.fillCircle(centre, len(0.15f), kInk);
        return true;
    }
    case Symbol::INFO:
        disc(0x3C6AB4FF);
        _canvas.fillCircle(at(0.5f, 0.3f), len(0.06f), kWhite);
        _canvas.line(at(0.5f, 0.44f), at(0.5f, 0.72f), len(0.1f), kWhite);
        return true;
    case Symbol::PLUS:
    case Symbol::MINUS:
        disc(symbol == Symbol::PLUS ? 0x3C9A48FF : 0xC83C3CFF);
        shape(symbol, centre, len(0.24f), kWhite);
        return true;
    case Symbol::BAG:
        // The handle's ends lie at v = 0.36, the top edge of the bag, and the bag is drawn second
        // to cover the lower part of the stroke there.
        _canvas.arc(at(0.5f, 0.36f), len(0.14f), 180.0f, 360.0f, len(0.06f), fillOf(ArtPalette::shade(_style.own, 0.6f)));
        box(0.2f, 0.36f, 0.8f, 0.88f, 0.08f, fillOf(_style.own));
        return true;
    case Symbol::ENVELOPE:
        box(0.12f, 0.26f, 0.88f, 0.76f, 0.05f, 0xF4F0E8FF);
        _canvas.polyline({at(0.14f, 0.3f), at(0.5f, 0.56f), at(0.86f, 0.3f)}, len(0.04f), 0x8A7A6AFF);
        return true;
    case Symbol::CUP:
        // The left handle goes from 90 to 270 by way of 180 and the right one from -90 to 90 by
        // way of 0, so both bulge away from the bowl.
        _canvas.arc(at(0.3f, 0.36f), len(0.1f), 90.0f, 270.0f, len(0.05f), fillOf(0xE0B030FF));
        _canvas.arc(at(0.7f, 0.36f), len(0.1f), -90.0f, 90.0f, len(0.05f), fillOf(0xE0B030FF));
        _canvas.fillPolygon({at(0.28f, 0.18f), at(0.72f, 0.18f), at(0.64f, 0.52f), at(0.36f, 0.52f)},
                            fillOf(0xE0B030FF));
        box(0.45f, 0.5f, 0.55f, 0.7f, 0.0f, fillOf(0xC09020FF));
        box(0.3f, 0.7f, 0.7f, 0.82f, 0.03f, fillOf(0xC09020FF));
        return true;
    case Symbol::HOUSE:
        _canvas.fillPolygon({at(0.5f, 0.12f), at(0.9f, 0.46f), at(0.1f, 0.46f)}, fillOf(0xC04838FF));
        // The walls start at 0.44, a little above the roof's lower edge at 0.46, so no background
        // shows between them.
        box(0.2f, 0.44f, 0.8f, 0.88f, 0.0f, fillOf(0xD8C8A8FF));
        box(0.42f, 0.6f, 0.58f, 0.88f, 0.02f, 0x6A4A30FF);
        return true;
    case Symbol::HAMMER:
        _canvas.line(at(0.3f, 0.84f), at(0.6f, 0.4f), len(0.08f), 0x8A5A30FF);
        // The head comes after the handle and covers its upper end at (0.6, 0.4).
        _canvas.fillPolygon({at(0.42f, 0.22f), at(0.66f, 0.1f), at(0.86f, 0.4f), at(0.62f, 0.52f)}, fillOf(0x8A94A4FF));
        return true;
    case Symbol::PUZZLE:
        box(0.18f, 0.3f, 0.74f, 0.86f, 0.05f, fillOf(_style.own));
        // Both knobs reach into the square and share its fill, so the three shapes read as one
        // piece: the top knob spans 0.14 to 0.34 and the square begins at 0.3.
        _canvas.fillCircle(at(0.46f, 0.24f), len(0.1f), fillOf(_style.own));
        _canvas.fillCircle(at(0.8f, 0.58f), len(0.1f), fillOf(_style.own));
        return true;
    case Symbol::KEY:
        _canvas.ring(at(0.32f, 0.4f), len(0.14f), len(0.08f), fillOf(0xE0B030FF));
        _canvas.line(at(0.44f, 0.48f), at(0.84f, 0.76f), len(0.08f), fillOf(0xE0B030FF));
        _canvas.line(at(0.72f, 0.68f), at(0.64f, 0.8f), len(0.07f), fillOf(0xE0B030FF));
        return true;
    case Symbol::FLAG:
        _canvas.line(at(0.3f, 0.1f), at(0.3f, 0.9f), len(0.05f), 0x6A5A4AFF);
        _canvas.fillPolygon({at(0.32f, 0.12f), at(0.8f, 0.26f), at(0.32f, 0.44f)}, fillOf(0xD84040FF));
        return true;
    case Symbol::VIDEO:
        box(0.1f, 0.22f, 0.9f, 0.78f, 0.1f, fillOf(0x3A3F55FF));
        _canvas.fillPolygon({at(0.42f, 0.34f), at(0.66f, 0.5f), at(0.42f, 0.66f)}, kWhite);
        return true;
    case Symbol::COUPON: {
        const std::uint32_t gold = fillOf(0xF0B830FF);
        box(0.06f, 0.26f, 0.94f, 0.74f, 0.08f, ArtPalette::shade(gold, 0.6f));
        box(0.09f, 0.29f, 0.91f, 0.71f, 0.06f, gold);
        // Makes a column of five dots: v takes 0.33, 0.41, 0.49, 0.57 and 0.65, and the next,
        // 0.73, ends the loop. The limit lies well between two steps, so float rounding cannot add
        // or drop a dot.
        for (float v = 0.33f; v < 0.7f; v += 0.08f) {
            _canvas.fillCircle(at(0.3f, v + 0.02f), len(0.015f), ArtPalette::shade(gold, 0.6f));
        }
        shape(Symbol::STAR, at(0.62f, 0.5f), len(0.13f), ArtPalette::shade(gold, 0.6f));
        return true;
    }
    case Symbol::DOT:
        // A mark that something waits: a small red disc in a white rim.
        _canvas.fillCircle(centre, len(0.4f), kWhite);
        _canvas.fillCircle(centre, len(0.32f), 0xE03030FF);
        return true;
    case Symbol::BALL:
        bubbleBody(centre, len(0.46f), fillOf(_style.own));
        return true;
    case Symbol::QUESTION:
        disc(0x3C6AB4FF);
        _write("?", centre.x, centre.y, len(0.5f), kWhite);
        return true;
    default:
        // The remaining symbols are tried in the second switch, whose answer becomes this method's
        // own.
        return drawEventPiece(symbol);
    }
}

// Second half of drawIcon's switch. It returns false without drawing for a symbol it does not
// know.
bool SymbolPainter::drawEventPiece(Symbol symbol)
{
    switch (symbol) {
    case Symbol::PAWN: {
        // A player's token: a round head on a cone, on a foot, in the picture's own colour.
        const std::uint32_t body = fillOf(colourOf(_style.colour));
        const std::uint32_t rim = ArtPalette::shade(body, 0.55f);
        box(0.22f, 0.8f, 0.78f, 0.92f, 0.05f, rim);
        // The dark cone and head are each laid under a smaller one in the body colour, leaving an
        // outline. The head comes after the cone and hides its tip.
        _canvas.fillPolygon({at(0.5f, 0.3f), at(0.74f, 0.84f), at(0.26f, 0.84f)}, rim);
        _canvas.fillPolygon({at(0.5f, 0.34f), at(0.7f, 0.82f), at(0.3f, 0.82f)}, body);
        _canvas.fillCircle(at(0.5f, 0.26f), len(0.17f), rim);
        _canvas.fillCircle(at(0.5f, 0.26f), len(0.14f), body);
        // A highlight: the opacity B0 lets some of the body colour through.
        _canvas.fillCircle(at(0.45f, 0.21f), len(0.04f), 0xFFFFFFB0);
        return true;
    }
    case Symbol::PLANE: {
        const std::uint32_t body = fillOf(0xE8ECF4FF);
        const std::uint32_t wing = fillOf(0x3C6AB4FF);
        _canvas.fillPolygon({at(0.46f, 0.42f), at(0.1f, 0.62f), at(0.14f, 0.68f), at(0.5f, 0.56f)}, wing);
        _canvas.fillPolygon({at(0.54f, 0.42f), at(0.9f, 0.62f), at(0.86f, 0.68f), at(0.5f, 0.56f)}, wing);
        _canvas.fillPolygon({at(0.5f, 0.72f), at(0.32f, 0.86f), at(0.68f, 0.86f)}, wing);
        // The fuselage is drawn after the wings and tail to cover the places where they meet in
        // the middle. Its stroke is 0.14 wide, so the circle of radius 0.07 below rounds off the
        // nose exactly.
        _canvas.line(at(0.5f, 0.14f), at(0.5f, 0.84f), len(0.14f), body);
        _canvas.fillCircle(at(0.5f, 0.16f), len(0.07f), body);
        return true;
    }
    case Symbol::CARDS: {
        // Two cards face down, one over the other, a little turned.
        const std::uint32_t back = fillOf(0x7048A8FF);
        box(0.14f, 0.18f, 0.6f, 0.8f, 0.06f, ArtPalette::shade(back, 0.6f));
        box(0.17f, 0.21f, 0.57f, 0.77f, 0.05f, back);
        // The front card's dark edge falls across the back card, from u = 0.4 to 0.6, and keeps
        // the two apart.
        box(0.4f, 0.24f, 0.86f, 0.86f, 0.06f, ArtPalette::shade(back, 0.6f));
        box(0.43f, 0.27f, 0.83f, 0.83f, 0.05f, 0xF4F0E8FF);
        shape(Symbol::STAR, at(0.63f, 0.55f), len(0.11f), fillOf(0xE8B530FF));
        return true;
    }
    case Symbol::FLOWER: {
        const std::uint32_t petal = fillOf(0xE870A0FF);
        _canvas.line(at(0.5f, 0.56f), at(0.5f, 0.92f), len(0.06f), 0x3C8A40FF);
        leaf(at(0.5f, 0.8f), at(0.72f, 0.66f), len(0.12f), 0x3C9A48FF);
        for (int i = 0; i < 5; ++i) {
            // Petals are 360 / 5 = 72 degrees apart, and -90 puts the first at the top.
            // Neighbouring centres are about 0.2 apart with a radius of 0.13, so the petals
            // overlap; the yellow disc drawn last fills the gap in the middle.
            const float a = ArtCanvas::radians(72.0f * static_cast<float>(i) - 90.0f);
            const Point heart = at(0.5f, 0.4f);
            _canvas.fillCircle({heart.x + len(0.17f) * std::cos(a), heart.y + len(0.17f) * std::sin(a)}, len(0.13f),
                               petal);
        }
        _canvas.fillCircle(at(0.5f, 0.4f), len(0.1f), fillOf(0xF4C430FF));
        return true;
    }
    case Symbol::PIG: {
        const std::uint32_t pink = fillOf(0xF0A0B8FF);
        const std::uint32_t dark = ArtPalette::shade(pink, 0.6f);
        _canvas.fillPolygon({at(0.26f, 0.3f), at(0.36f, 0.14f), at(0.44f, 0.32f)}, dark);
        _canvas.fillCircle(at(0.5f, 0.54f), len(0.36f), dark);
        _canvas.fillCircle(at(0.5f, 0.54f), len(0.32f), pink);
        // The slot lies across the dark rim and the pink body, so it has to be drawn after both.
        box(0.44f, 0.2f, 0.62f, 0.25f, 0.02f, kInk);
        _canvas.fillCircle(at(0.8f, 0.56f), len(0.1f), dark);
        _canvas.fillCircle(at(0.36f, 0.46f), len(0.035f), kInk);
        box(0.3f, 0.82f, 0.4f, 0.92f, 0.02f, dark);
        box(0.6f, 0.82f, 0.7f, 0.92f, 0.02f, dark);
        return true;
    }
    case Symbol::SITE: {
        // A plot waiting for its building: a fenced patch of ground with a hammer over it.
        const std::uint32_t ground = fillOf(0x8A6A40FF);
        _canvas.fillPolygon({at(0.5f, 0.48f), at(0.92f, 0.68f), at(0.5f, 0.88f), at(0.08f, 0.68f)},
                            ArtPalette::shade(ground, 0.7f));
        _canvas.fillPolygon({at(0.5f, 0.52f), at(0.84f, 0.68f), at(0.5f, 0.84f), at(0.16f, 0.68f)}, ground);
        for (float u : {0.14f, 0.32f, 0.68f, 0.86f}) {
            _canvas.line(at(u, 0.52f), at(u, 0.74f), len(0.04f), 0xE8D8B0FF);
        }
        _canvas.line(at(0.36f, 0.46f), at(0.6f, 0.14f), len(0.06f), 0x8A5A30FF);
        _canvas.fillPolygon({at(0.48f, 0.1f), at(0.66f, 0.04f), at(0.78f, 0.22f), at(0.6f, 0.3f)}, fillOf(0x8A94A4FF));
        return true;
    }
    case Symbol::PAGODA: {
        const std::uint32_t roof = fillOf(0xC04838FF);
        const std::uint32_t wall = fillOf(0xE8D8B0FF);
        box(0.3f, 0.62f, 0.7f, 0.9f, 0.0f, wall);
        box(0.36f, 0.38f, 0.64f, 0.58f, 0.0f, wall);
        box(0.44f, 0.72f, 0.56f, 0.9f, 0.02f, 0x6A4A30FF);
        // The roofs follow the walls so that they cover the wall tops; the lower roof, from 0.5 to
        // 0.64, also hides the foot of the upper storey at 0.58.
        _canvas.fillPolygon({at(0.12f, 0.64f), at(0.5f, 0.5f), at(0.88f, 0.64f)}, roof);
        _canvas.fillPolygon({at(0.2f, 0.4f), at(0.5f, 0.26f), at(0.8f, 0.4f)}, roof);
        _canvas.line(at(0.5f, 0.08f), at(0.5f, 0.28f), len(0.04f), roof);
        return true;
    }
    // Draws nothing on purpose, yet returns true: the symbol counts as handled, unlike the default
    // below.
    case Symbol::PLAIN:
        return true;
    case Symbol::SEGMENTS: {
        const Point centre = at(0.5f, 0.5f);
        // A count of 1 or less falls back to eight segments.
        const int segments = _style.count > 1 ? _style.count : 8;
        const std::uint32_t face = colourOf(_style.colour);
        const std::uint32_t light = ArtPalette::tint(face, 0.55f);
        _canvas.fillCircle(centre, len(0.5f), ArtPalette::shade(face, 0.5f));
        for (int i = 0; i < segments; ++i) {
            // Segment i is centred on the top at i = 0 and follows clockwise, as the wheels count.
            const float from = -90.0f - 180.0f / segments + 360.0f * static_cast<float>(i) / segments;
            std::vector<Point> slice{centre};
            // Thirteen points in twelve steps approximate the curved edge; with eight segments a
            // step is 45 / 12 = 3.75 degrees. The centre, already first in the slice, closes it
            // into a wedge.
            for (int k = 0; k <= 12; ++k) {
                const float a = ArtCanvas::radians(from + 360.0f / segments * static_cast<float>(k) / 12.0f);
                slice.push_back({centre.x + len(0.46f) * std::cos(a), centre.y + len(0.46f) * std::sin(a)});
            }
            _canvas.fillPolygon(slice, i % 2 == 0 ? face : light);
        }
        // The hub is drawn last to cover the point where the slices meet.
        _canvas.fillCircle(centre, len(0.09f), ArtPalette::shade(face, 0.5f));
        _canvas.fillCircle(centre, len(0.06f), 0xF4C430FF);
        return true;
    }
    default:
        return false;
    }
}

// Separate from drawIcon: neither method calls the other, so the caller chooses when to try each.
// False means the symbol is not one of these shapes and nothing was drawn.
bool SymbolPainter::drawEmblem(Symbol symbol)
{
    switch (symbol) {
    case Symbol::DIAMOND:
    case Symbol::HEXAGON:
    case Symbol::TRIANGLE:
    case Symbol::RING:
    case Symbol::SQUARE:
    case Symbol::STAR4:
        // An emblem a looks file gives a colour is a mark of that colour, the size of its picture.
        if (_style.colour >= 1 && _style.colour <= 8) {
            shape(symbol, at(0.5f, 0.5f), len(0.36f), colourOf(_style.colour));
        } else {
            // Without a colour from 1 to 8 the emblem is smaller, 0.2 against 0.36, and takes a
            // tint of the picture's own fill. The tint is applied after fillOf, so it starts from
            // the fill as adjusted there.
            shape(symbol, at(0.5f, 0.5f), len(0.2f), ArtPalette::tint(fillOf(_style.own), 0.35f));
        }
        return true;
    default:
        return false;
    }
}
