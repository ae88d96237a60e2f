/*
 * Flattens a node tree into a list of draw items in one recursive walk. visit() accumulates
 * transforms, finds the Drawing for the node's class and calls its hooks, which add items through
 * add() and open clips with pushClip(). Items refer to clips, texts and points by index into
 * arrays that are emptied at the next capture. Once the walk is over, capture() drops invisible
 * items and sorts by global z if an item asked for it. The registry of drawings is static and
 * shared by all lists.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

Rect worldBox(const AffineTransform& world, const Rect& box)
{
    return world.apply(box);
}

// Adding 127 rounds to the nearest step: 100 * 150 / 255 is 58.8 and gives 59, where plain
// division would give 58. 255 leaves the other factor unchanged.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>((static_cast<unsigned int>(a) * b + 127) / 255);
}

} // namespace

std::vector<DrawList::Registered>& DrawList::registry()
{
    static std::vector<Registered> entries;
    return entries;
}

std::unordered_map<std::type_index, int>& DrawList::resolved()
{
    static std::unordered_map<std::type_index, int> cache;
    return cache;
}

void DrawList::setDrawing(const std::type_info& type, Matcher matches, const Drawing& drawing)
{
    registerSceneDrawings();
    auto& entries = registry();
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Registered& entry) { return entry.type == std::type_index(type); });
    if (found != entries.end()) {
        // Replacing in place keeps the entry's rank. With a base class at 0 and a derived one at
        // 1, registering the base again does not hide the derived drawing.
        found->drawing = drawing;
    } else {
        entries.push_back(Registered{std::type_index(type), matches, drawing});
    }
    // A new entry may match classes already resolved to an older index or to -1.
    resolved().clear();
}

const DrawList::Drawing* DrawList::drawingFor(const Node* node)
{
    auto& cache = resolved();
    // Keyed by the node's dynamic class, so the matchers run once per class until the next
    // setDrawing(). `node` must not be null.
    const std::type_index type(typeid(*node));
    auto found = cache.find(type);
    int index = -1;
    if (found != cache.end()) {
        index = found->second;
    } else {
        const auto& entries = registry();
        for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
            if (entries[static_cast<std::size_t>(i)].matches(node)) {
                index = i;
                break;
            }
        }
        cache.emplace(type, index);
    }
    // Points into the registry vector, which may move when it grows. visit() holds this pointer
    // across its children, so hooks must not register new classes during a capture.
    return index < 0 ? nullptr : &registry()[static_cast<std::size_t>(index)].drawing;
}

void DrawList::clear()
{
    _items.clear();
    _clips.clear();
    _texts.clear();
    _points.clear();
    _clipStack.clear();
    _hasGlobalZ = false;
}

void DrawList::capture()
{
    capture(Director::getInstance()->getRunningScene());
}

// Dropping transparent items leaves _texts and _points as they are, so the `first` index of the
// remaining items stays valid. A gradient with one visible end is kept.
void DrawList::capture(const Node* root)
{
    registerSceneDrawings();
    clear();
    if (root != nullptr) {
        visit(root, AffineTransform::IDENTITY);
    }
    // Nothing that cannot be seen reaches whoever draws.
    _items.erase(std::remove_if(_items.begin(), _items.end(),
                                [](const DrawItem& item) { return item.colour.a == 0 && item.colourEnd.a == 0; }),
                 _items.end());
    if (_hasGlobalZ) {
        sortByGlobalZ();
    }
}

void DrawList::visit(const Node* node, const AffineTransform& parentWorld)
{
    if (!node->isVisible()) {
        return;
    }
    // The node's own transform applies first, then its parent's, so `world` takes node coordinates
    // all the way to design coordinates.
    const AffineTransform world = AffineTransform::concat(node->getNodeToParentTransform(), parentWorld);
    const Drawing* drawing = drawingFor(node);
    // `enter` must return true exactly when it left one clip open, since visit() pops one for it.
    const bool clipped = drawing != nullptr && drawing->enter != nullptr && drawing->enter(*node, world, *this);
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Relies on children being in ascending local z. For -2, -1, 0, 3 the loop stops at index 2,
    // and the second loop goes on from there.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visit(children[i], world);
    }
    if (drawing != nullptr && drawing->draw != nullptr) {
        drawing->draw(*node, world, *this);
    }
    for (; i < children.size(); ++i) {
        visit(children[i], world);
    }
    if (clipped) {
        popClip();
    }
}

// The reference is valid only until the next item is added, because _items may reallocate. Callers
// fill in the remaining fields at once.
DrawItem& DrawList::add(DrawItem::Kind kind, const Node& node, const AffineTransform& world, const Rect& rect,
                        const Color4B& colour)
{
    _items.emplace_back();
    DrawItem& item = _items.back();
    item.kind = kind;
    item.transform = world;
    item.rect = rect;
    item.colour = colour;
    // Keeps the item flat unless a drawing sets another end colour. Left at its white default, it
    // would save fully transparent items from removal in capture().
    item.colourEnd = colour;
    item.clip = _clipStack.empty() ? -1 : _clipStack.back();
    item.globalZ = node.getGlobalZOrder();
    item.node = &node;
    _hasGlobalZ = _hasGlobalZ || item.globalZ != 0.0f;
    return item;
}

DrawItem& DrawList::addImage(const Node& node, const AffineTransform& world, Texture2D* texture,
                             const Rect& textureRect, const Rect& quad, const Color4B& colour, const BlendFunc& blend)
{
    DrawItem& item = add(DrawItem::Kind::IMAGE, node, world, quad, colour);
    item.texture = texture;
    item.textureRect = textureRect;
    item.blend = blend;
    return item;
}

DrawItem& DrawList::addColour(const Node& node, const AffineTransform& world, const Rect& quad, const Color4B& colour)
{
    DrawItem& item = add(DrawItem::Kind::COLOUR, node, world, quad, colour);
    item.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    return item;
}

DrawItem& DrawList::addText(const Node& node, const AffineTransform& world, const Rect& box, DrawText text,
                            const Color4B& colour)
{
    DrawItem& item = add(DrawItem::Kind::TEXT, node, world, box, colour);
    item.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    // Taken before the push, so it is the index the text is about to get.
    item.first = static_cast<std::uint32_t>(_texts.size());
    item.count = 1;
    _texts.push_back(std::move(text));
    return item;
}

DrawItem& DrawList::addPolygon(const Node& node, const AffineTransform& world, const Vec2* points,
                               std::size_t count, const Color4B& colour, const BlendFunc& blend)
{
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // The first point seeds the box. Points (5,5) and (7,8) give origin (5,5) and size 2 x 3;
        // starting from zero would stretch the box to the origin.
        minX = i == 0 ? points[i].x : std::min(minX, points[i].x);
        minY = i == 0 ? points[i].y : std::min(minY, points[i].y);
        maxX = i == 0 ? points[i].x : std::max(maxX, points[i].x);
        maxY = i == 0 ? points[i].y : std::max(maxY, points[i].y);
    }
    DrawItem& item = add(DrawItem::Kind::POLYGON, node, world, Rect(minX, minY, maxX - minX, maxY - minY), colour);
    item.blend = blend;
    item.first = static_cast<std::uint32_t>(_points.size());
    item.count = static_cast<std::uint32_t>(count);
    _points.insert(_points.end(), points, points + count);
    return item;
}

void DrawList::addLine(const Node& node, const AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                       const Color4B& colour, const BlendFunc& blend)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Also prevents the division by zero below when both ends coincide.
    if (length <= 0.0f || width <= 0.0f) {
        return;
    }
    // (nx, ny) is the line's normal, half the width long. From (0,0) to (10,0) with width 2 it is
    // (0,1), giving corners (0,1), (10,1), (10,-1), (0,-1), in order around the outline.
    const float nx = -dy / length * width * 0.5f;
    const float ny = dx / length * width * 0.5f;
    const Vec2 corners[4] = {Vec2(from.x + nx, from.y + ny), Vec2(to.x + nx, to.y + ny), Vec2(to.x - nx, to.y - ny),
                             Vec2(from.x - nx, from.y - ny)};
    addPolygon(node, world, corners, 4, colour, blend);
}

void DrawList::pushClip(const AffineTransform& world, const Rect& box)
{
    Rect clip = worldBox(world, box);
    if (!_clipStack.empty() && _clipStack.back() >= 0) {
        // Intersecting with the innermost clip is enough, since that one was already cut by those
        // around it.
        clip = clip.intersectionWithRect(_clips[static_cast<std::size_t>(_clipStack.back())]);
    }
    // The stack holds indices, and popClip() removes only the index: the rectangle stays in _clips
    // for the items that refer to it.
    _clipStack.push_back(static_cast<int>(_clips.size()));
    _clips.push_back(clip);
}

void DrawList::popClip()
{
    if (!_clipStack.empty()) {
        _clipStack.pop_back();
    }
}

Color4B DrawList::shownColour(const Node& node, const Color4B& tint)
{
    const Color3B& shown = node.getDisplayedColor();
    return Color4B(multiply(shown.r, tint.r), multiply(shown.g, tint.g), multiply(shown.b, tint.b),
                   multiply(node.getDisplayedOpacity(), tint.a));
}

void DrawList::sortByGlobalZ()
{
    // The sort must be stable, or items of equal global z would lose their scene order. Negative
    // values go before the items at 0.
    std::stable_sort(_items.begin(), _items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.globalZ < b.globalZ; });
}

} // namespace engine
