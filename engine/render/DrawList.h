#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/TextMetrics.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Node;

// One thing to draw. Every item is a quad: `rect` in the node's own coordinates, carried into
// design coordinates (origin bottom-left) by `transform`.
struct DrawItem {
    enum class Kind : std::uint8_t {
        // A rectangle of a texture (textureRect, in the texture's pixels, rows from the top).
        IMAGE,
        // A flat colour, or a vertical gradient from `colour` at the top to `colourEnd` at the bottom.
        COLOUR,
        // A text laid out in `rect` (see DrawText).
        TEXT,
        // A filled convex polygon (see polygonPoints); `rect` is its bounding box.
        POLYGON,
    };

    Kind kind = Kind::IMAGE;
    AffineTransform transform;
    Rect rect;
    // The tint times the opacity the node shows (its displayed colour and opacity); the fill of
    // colour quads and polygons.
    Color4B colour = Color4B::WHITE;
    Color4B colourEnd = Color4B::WHITE;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // The clip rectangle in force (DrawList::clips), or -1.
    int clip = -1;
    float globalZ = 0.0f;

    RefPtr<Texture2D> texture;
    Rect textureRect;
    // An atlas frame stored turned by 90 degrees clockwise.
    bool rotated = false;
    bool flippedX = false;
    bool flippedY = false;

    // TEXT: the index into DrawList::texts; POLYGON: the first point in DrawList::points.
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    // The node that made the item; valid while the frame's scene graph is.
    const Node* node = nullptr;
};

// What a text item shows, laid out in its item's rect by the alignments.
struct DrawText {
    std::string text;
    // A TrueType file, a system font name or a bitmap font file: whoever draws picks a face for it.
    std::string font;
    float fontSize = 20.0f;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    float outlineSize = 0.0f;
    Color4B outlineColour = Color4B::BLACK;

    static DrawText of(std::string text, std::string font, float fontSize,
                       TextHAlignment hAlignment = TextHAlignment::CENTER,
                       TextVAlignment vAlignment = TextVAlignment::CENTER)
    {
        DrawText shown;
        shown.text = std::move(text);
        shown.font = std::move(font);
        shown.fontSize = fontSize;
        shown.hAlignment = hAlignment;
        shown.vAlignment = vAlignment;
        return shown;
    }
};

// The frame's draw list: what the running scene shows, as textured and coloured quads, texts and
// polygons with their transforms, colours, blending and clipping, in scene order. The engine
// draws nothing itself; the desktop host turns the list into pixels, tests look at it.
//
// The walk follows the renderer's order: a visible node's children with negative local z, the
// node's own drawing, then its other children. Invisible nodes and everything under them are
// left out; so are items whose colour is fully transparent. Items of a global z other than 0 are
// moved, keeping their order among equals, after sorting all items by global z.
//
// What a node of a class draws is a Drawing, looked up by the node's class: the most recently
// registered drawing whose class the node is (or derives from). The scene room's classes are
// registered by the list itself; ui::addWidgetDrawings adds the widgets.
class DrawList {
public:
    struct Drawing {
        // Before any child: may push a clip, and then returns true so that it is popped after
        // the last child.
        bool (*enter)(const Node& node, const AffineTransform& world, DrawList& list) = nullptr;
        // The node's own content, between its negative-z children and the others.
        void (*draw)(const Node& node, const AffineTransform& world, DrawList& list) = nullptr;
    };

    // Registers what nodes of class T (and of classes derived from it, unless they have one of
    // their own) draw.
    template <typename T>
    static void setDrawing(const Drawing& drawing)
    {
        setDrawing(typeid(T), [](const Node* node) { return dynamic_cast<const T*>(node) != nullptr; }, drawing);
    }

    // The running scene's frame (empty without one).
    void capture();
    // The frame of `root` and its subtree, as if `root` were the scene.
    void capture(const Node* root);
    void clear();

    const std::vector<DrawItem>& items() const { return _items; }
    std::size_t size() const { return _items.size(); }
    // Clip rectangles in design coordinates; an item's clip is the intersection of all that
    // were open where it was drawn.
    const std::vector<Rect>& clips() const { return _clips; }
    const std::vector<DrawText>& texts() const { return _texts; }
    const std::vector<Vec2>& points() const { return _points; }
    const DrawText& textOf(const DrawItem& item) const { return _texts[item.first]; }

    // ---- for drawings
    // Visits `node` as a child of something drawn at `parentWorld` (a transition's scenes).
    void visit(const Node* node, const AffineTransform& parentWorld);
    DrawItem& addImage(const Node& node, const AffineTransform& world, Texture2D* texture, const Rect& textureRect,
                       const Rect& quad, const Color4B& colour, const BlendFunc& blend);
    DrawItem& addColour(const Node& node, const AffineTransform& world, const Rect& quad, const Color4B& colour);
    DrawItem& addText(const Node& node, const AffineTransform& world, const Rect& box, DrawText text,
                      const Color4B& colour);
    // A filled convex polygon of points in the node's coordinates.
    DrawItem& addPolygon(const Node& node, const AffineTransform& world, const Vec2* points, std::size_t count,
                         const Color4B& colour, const BlendFunc& blend = BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // A line as a quad `width` wide.
    void addLine(const Node& node, const AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                 const Color4B& colour, const BlendFunc& blend = BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // Characters of a character-map image, each `itemWidth` x `itemHeight`, the first item showing
    // `startChar`; without the image, the text in the default face.
    void addCharacterMap(const Node& node, const AffineTransform& world, const std::string& text,
                         const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    // Clips what follows to `box` of a node's coordinates (its bounding box in design
    // coordinates, intersected with the clip in force) until popClip.
    void pushClip(const AffineTransform& world, const Rect& box);
    void popClip();

    // The colour a node shows: its displayed colour times `tint`, alpha its displayed opacity
    // times the tint's alpha.
    static Color4B shownColour(const Node& node, const Color4B& tint = Color4B::WHITE);

private:
    using Matcher = bool (*)(const Node* node);
    struct Registered {
        std::type_index type;
        Matcher matches;
        Drawing drawing;
    };

    static void setDrawing(const std::type_info& type, Matcher matches, const Drawing& drawing);
    static const Drawing* drawingFor(const Node* node);
    static std::vector<Registered>& registry();
    // Registry index by node class, -1 for a class that draws nothing of its own.
    static std::unordered_map<std::type_index, int>& resolved();
    static void registerSceneDrawings();

    DrawItem& add(DrawItem::Kind kind, const Node& node, const AffineTransform& world, const Rect& rect,
                  const Color4B& colour);
    void sortByGlobalZ();

    std::vector<DrawItem> _items;
    std::vector<Rect> _clips;
    std::vector<DrawText> _texts;
    std::vector<Vec2> _points;
    // The clip of each open level (-1: none); items take the innermost.
    std::vector<int> _clipStack;
    bool _hasGlobalZ = false;
};

} // namespace engine
