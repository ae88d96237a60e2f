#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ArtCanvas.h"

// The drawings the placeholder art tells its pictures apart by: every cell kind, layer and mark
// of the bubble field, the play screen's own pieces, the icons whose names say what they show,
// and a few plain emblems for pictures whose names say nothing.
enum class Symbol {
    NONE,
    // Bubbles and cells with a colour of their own.
    BUBBLE, HALF_BUBBLE, GHOST, LANTERN, GEM, CRYSTAL, CRYSTAL_PART, FAIRY, CHANGER,
    // Counters.
    COUNTER, COUNTDOWN,
    // Layers and marks over a cell, drawn so that the cell shows through.
    ICE, NET, COAT, CHAIN, IRON_CHAIN, ROPE, ROPE_LOOSE, DIRT, VINE, LINK, LINK_END, GUARD, CROWN, COMB, COMB2,
    BOOSTER_MARK, FILL_MARK, PLUS_TWO, MINUS_TWO, TICKET, GEM_BADGE, AURA, SHADOW,
    // Booster balls.
    FIRE_BALL, FLAME, MAGIC_BALL, BOMB, FUSE, LEAF_BALL, WATER_BALL, WAVE, RAINBOW_BALL, BIRD_BALL, STAR_BALL,
    // Obstacles, specials and creatures.
    STONE, ROCK, WALL, BAMBOO, CRACK_ONE, CRACK_TWO, SHARDS, BLACK_HOLE, SKULL, BOTTLE, LIQUID, WAND, CANNON,
    FIREWORKS, SPROUT, SHELL, NEEDLE_BASE, NEEDLE, PASS_THROUGH, SWIRL, HANG_UP, HANG_DOWN, BUMPER_A, BUMPER_B,
    BUMPER_C, SWAP, TRIGGER, CLOUD, GIFT, METER, THORNS, LEAVES, SPINNER, GLASS, FAN, FAN_TIP, WIND, ROCKET,
    VOLCANO_SMALL, VOLCANO_BIG, LAVA, WHEEL, MIRROR, CAGE, PRIZE_FRAME, PAINT, ROTATOR_ARM, ROTATOR_RING,
    ROTATOR_RIM, ROTATOR_HUB, UNKNOWN, POTION, TURN, CORE_FRAME,
    // Effects.
    GLOW, BURST, PUFF, BOLT, FLASH, SPARK, STREAK, DROP, PLUS_MOVE, MINUS_MOVE,
    // The aim line, the shooter and the HUD.
    TARGET, AIM_ARROW, AIM_DOT, AIM_SEGMENT, AIM_MARKER, LAUNCHER, LOADED_RING, METER_FRAME, FINGER, CEILING,
    CLUSTER, PATH, BAR,
    // Icons.
    COIN, STAR, HEART, CROSS, TICK, PLAY, ARROW_LEFT, ARROW_RIGHT, LOCK, CHEST, DICE, CLOCK, GEAR, INFO, PLUS,
    MINUS, BAG, ENVELOPE, CUP, HOUSE, HAMMER, PUZZLE, KEY, FLAG, VIDEO, QUESTION, COUPON, DOT, BALL,
    // The event screens' pieces: a player's token, a plane, playing cards, a flower, a piggy bank,
    // a building site, a pagoda.
    PAWN, PLANE, CARDS, FLOWER, PIG, SITE, PAGODA,
    // A prize wheel of `count` segments (eight without one), in the picture's colour and a light one.
    SEGMENTS,
    // Nothing of its own: a tile alone.
    PLAIN,
    // Plain emblems.
    DIAMOND, HEXAGON, TRIANGLE, RING, SQUARE, STAR4,
};

class SymbolPainter {
public:
    struct Style {
        // Bubble colour 1..8; 9 every colour (a rainbow); 0 none.
        int colour = 0;
        // The number a counter or a hub shows.
        int count = 0;
        // The colour of the picture's name, for drawings without a colour of their own.
        std::uint32_t own = 0x8C8C96FF;
        // A text is written over the picture: its fills are kept dark enough for white text.
        bool underLabel = false;
    };
    // Writes `text` centred on (cx, cy), `height` pixels high, in `colour`.
    using Writer = std::function<void(const std::string& text, float cx, float cy, float height, std::uint32_t colour)>;

    SymbolPainter(ArtCanvas& canvas, Writer writer);

    void draw(Symbol symbol, const Style& style);
    // Later drawings keep to the middle `share` of the picture (a tile's frame stays clear).
    void keepToMiddle(float share);

    // The symbol of a name as the field's looks file writes it ("half_bubble"); false for none.
    static bool parse(const std::string& name, Symbol* symbol);
    static std::string nameOf(Symbol symbol);
    // One of the plain emblems, always the same for a name.
    static Symbol emblemOf(const std::string& name);
    // The mark a bubble of colour 1..8 carries for players who tell colours apart badly.
    static Symbol colourMarkOf(int colour);

private:
    using Point = ArtCanvas::Point;

    // Drawings are laid out on a unit square centred in the picture: (0, 0) its top left corner,
    // (1, 1) its bottom right.
    Point at(float u, float v) const;
    float len(float u) const;
    // The colour a fill takes: darkened under a label.
    std::uint32_t fillOf(std::uint32_t colour) const;
    std::uint32_t colourOf(int colour) const;

    bool drawBubbleKind(Symbol symbol);
    bool drawLayer(Symbol symbol);
    bool drawBooster(Symbol symbol);
    bool drawObstacle(Symbol symbol);
    bool drawSpecial(Symbol symbol);
    bool drawEffect(Symbol symbol);
    bool drawPlayPiece(Symbol symbol);
    bool drawIcon(Symbol symbol);
    bool drawEventPiece(Symbol symbol);
    bool drawEmblem(Symbol symbol);

    // Shared pieces.
    // A box from (u0, v0) to (u1, v1) of the unit square, its corners rounded by `corner` units.
    void box(float u0, float v0, float u1, float v1, float corner, std::uint32_t colour);
    void bubbleBody(Point centre, float radius, std::uint32_t colour);
    void colourMark(Point centre, float size, int colour, std::uint32_t ink);
    void shape(Symbol symbol, Point centre, float size, std::uint32_t colour);
    void badge(Point centre, float radius, std::uint32_t colour);
    void arrowHead(Point tip, float size, float degrees, std::uint32_t colour);
    void heartShape(Point centre, float size, std::uint32_t colour);
    void leaf(Point base, Point tip, float width, std::uint32_t colour);
    void rainbowBands(Point centre, float radius, float bandWidth);

    ArtCanvas& _canvas;
    Writer _write;
    Style _style;
    float _left = 0.0f;
    float _top = 0.0f;
    float _side = 0.0f;
};
