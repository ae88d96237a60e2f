// What the scene room's nodes draw: sprites, colour layers, labels, atlas labels, shapes, clipping,
// particles, streaks, skeletons and transitions.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Dots and circles are drawn as polygons of this many sides.
constexpr int kCircleSides = 24;
// Particles are not simulated: an emitter shows this many small sprites on a ring that widens over
// a particle's life, so a burst is seen where and while it plays, at most this opaque, without
// hiding what it plays over.
constexpr int kShownParticles = 6;
// In node units: the ring's radius grows from 0 at the start of a life towards 32 at its end.
constexpr float kParticleSpread = 32.0f;
// Side of the square each textured particle is squeezed into; the dots drawn without a texture
// have a quarter of it, 3.5, as their radius.
constexpr float kParticleSize = 14.0f;
// Multiplies the fade over the life, so a particle starts at 60% of the node's own opacity and
// falls to nothing.
constexpr float kParticleOpacity = 0.6f;
// Skeletons are not posed: one shows as a quiet oval of its size, a faint fill inside a soft
// outline, so that the bubbles or panels under it stay readable.
constexpr float kSkeletonSide = 100.0f;
constexpr float kSkeletonLineWidth = 2.0f;
const Color4B kSkeletonFill(255, 255, 255, 18);
const Color4B kSkeletonOutline(255, 255, 255, 64);

// Clamping comes before the cast because a byte would wrap: 1.1 would scale to 281 and be stored
// as 25, nearly black instead of full. Within range the value is rounded, so 0.5 becomes 128.
Color4B fromColor4F(const Color4F& c)
{
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Color4B(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// Replays the nodes that were visited into the render texture, mapped from texture space into the
// sprite's space and from there through world. Nothing is stored as an image, so each call follows
// the nodes' present transforms.
void drawPicture(const RenderTexture& target, const Sprite& sprite, const AffineTransform& world, DrawList& list)
{
    // The texture's image is upside down: a sprite flipped vertically shows it the right way up.
    AffineTransform toSprite = world;
    // Mirrors y within the sprite's height for an unflipped sprite: with height 100, a point at y
    // 10 lands at y 90. A flipped sprite needs no mirror, since the two inversions cancel out.
    if (!sprite.isFlippedY()) {
        const float height = sprite.getContentSize().height;
        toSprite = AffineTransform::concat(AffineTransform(1.0f, 0.0f, 0.0f, -1.0f, 0.0f, height), world);
    }
    // A picture drawn into itself would never end: inside a picture, pictures show nothing.
    static bool inPicture = false;
    // The flag is static so that a nested call, reached through list.visit below, sees the value
    // set by the outer one.
    if (inPicture) {
        return;
    }
    inPicture = true;
    for (const Node* node : target.getVisitedNodes()) {
        // The base transform is the parent's node-to-world, not the node's own. A node drawn
        // without a parent starts from the identity, directly in texture coordinates.
        const Node* parent = node->getParent();
        const AffineTransform onTexture = parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY;
        list.visit(node, AffineTransform::concat(onTexture, toSprite));
    }
    // Has to be cleared on the way out, or every later picture would be skipped as if it were
    // nested.
    inPicture = false;
}

// Ends in one of three ways: nothing without a texture, a replayed picture for a render texture's
// blank texture, or one image item for ordinary pixels.
void drawSprite(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& sprite = static_cast<const Sprite&>(node);
    Texture2D* texture = sprite.getTexture();
    if (texture == nullptr) {
        return;
    }
    // A render texture's picture is not kept as pixels: its own sprite shows nothing, and any other
    // sprite of its texture shows the nodes drawn into it, where they now stand on the texture.
    if (texture->isBlank()) {
        const RenderTexture* target = RenderTexture::ofTexture(texture);
        if (target != nullptr && target->getSprite() != &sprite) {
            drawPicture(*target, sprite, world, list);
        }
        // Leaves for every blank texture, including one that belongs to no render texture, so the
        // image code below runs just for textures with pixels.
        return;
    }
    // The trimmed rectangle is first centred in the content size. With content 100x80 and a 60x40
    // rectangle the origin is (20, 20); a frame offset of (5, -3) then moves it to (25, 17).
    const Rect& rect = sprite.getTextureRect();
    const Size& content = sprite.getContentSize();
    // A trimmed frame sits inside its untrimmed size, moved by the frame's offset.
    Vec2 origin((content.width - rect.size.width) * 0.5f, (content.height - rect.size.height) * 0.5f);
    // When both sizes agree nothing was trimmed, the origin is zero and the frame's offset is left
    // out.
    if (content != rect.size) {
        if (const SpriteFrame* frame = sprite.getSpriteFrame()) {
            origin = origin + frame->getOffset();
        }
    }
    // The destination keeps the size of the texture rectangle, not the content size, so trimmed
    // borders stay empty. Rotation and flips are passed on as flags on the returned item; the
    // rectangles are not changed for them.
    DrawItem& item = list.addImage(node, world, texture, rect, Rect(origin, rect.size), DrawList::shownColour(node),
                                   sprite.getBlendFunc());
    item.rotated = sprite.isTextureRectRotated();
    item.flippedX = sprite.isFlippedX();
    item.flippedY = sprite.isFlippedY();
}

void drawLayerColor(const Node& node, const AffineTransform& world, DrawList& list)
{
    list.addColour(node, world, Rect(Vec2::ZERO, node.getContentSize()), DrawList::shownColour(node));
}

void drawLabel(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& label = static_cast<const Label&>(node);
    // An empty string adds no item at all, whatever size the label has.
    if (label.getString().empty()) {
        return;
    }
    DrawText text = DrawText::of(label.getString(), label.getFontName(), label.getFontSize(),
                                 label.getHorizontalAlignment(), label.getVerticalAlignment());
    // A negative outline size counts as no outline. This must be set before the text is moved into
    // the list below.
    text.outlineSize = static_cast<float>(std::max(0, label.getOutlineSize()));
    // The text is laid out in the label's whole content rectangle, and the label's text colour is
    // combined with the node's shown colour.
    list.addText(node, world, Rect(Vec2::ZERO, label.getContentSize()), std::move(text),
                 DrawList::shownColour(node, label.getTextColor()));
}

// Forwards the label's grid settings; addCharacterMap works out the colour itself and deals with
// empty text and unusable maps.
void drawLabelAtlas(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& label = static_cast<const LabelAtlas&>(node);
    list.addCharacterMap(node, world, label.getString(), label.getCharMapFile(), label.getItemWidth(),
                         label.getItemHeight(), label.getStartChar());
}

// Places the corners on the circle at steps of 15 degrees, starting at the right: with radius 10,
// corner 6 lies at the centre plus (0, 10). The points are in a local array, so they are valid
// just while addPolygon runs.
void addCircle(const Node& node, const AffineTransform& world, DrawList& list, const Vec2& centre, float radius,
               const Color4B& colour)
{
    Vec2 points[kCircleSides];
    for (int i = 0; i < kCircleSides; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kCircleSides;
        points[i] = Vec2(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    list.addPolygon(node, world, points, kCircleSides, colour);
}

// Draws a separate line between each pair of neighbours, so four points give three lines when open
// and four when closed.
void addOutline(const Node& node, const AffineTransform& world, DrawList& list, const std::vector<Vec2>& points,
                bool closed, float width, const Color4B& colour)
{
    // Written as i + 1 < size because size() is unsigned: size() - 1 on an empty list would wrap
    // to a huge number.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        list.addLine(node, world, points[i], points[i + 1], width, colour);
    }
    // Two points are already joined by the loop; closing them would draw the same line a second
    // time.
    if (closed && points.size() > 2) {
        list.addLine(node, world, points.back(), points.front(), width, colour);
    }
}

// Turns the node's recorded primitives into lines and polygons, in recorded order. Primitives with
// too few points for their kind are skipped rather than read out of bounds.
void drawShapes(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& shapes = static_cast<const DrawNode&>(node);
    const Color4B tint = DrawList::shownColour(node);
    // Multiplies channel by channel, with 255 as one: 200 under a tint of 128 gives 200 * 128 /
    // 255 = 100. The products are computed as int, so they don't overflow a byte before the
    // division.
    auto tinted = [&tint](const Color4F& c) {
        Color4B b = fromColor4F(c);
        return Color4B(static_cast<std::uint8_t>(b.r * tint.r / 255), static_cast<std::uint8_t>(b.g * tint.g / 255),
                       static_cast<std::uint8_t>(b.b * tint.b / 255), static_cast<std::uint8_t>(b.a * tint.a / 255));
    };
    using Kind = DrawNode::Primitive::Kind;
    for (const DrawNode::Primitive& p : shapes.getPrimitives()) {
        switch (p.kind) {
        case Kind::LINE:
            if (p.points.size() == 2) {
                list.addLine(node, world, p.points[0], p.points[1], p.borderWidth, tinted(p.borderColor));
            }
            break;
        // A segment is a thick line with round ends: the line is twice the radius wide, and a
        // circle of that radius sits on each end point.
        case Kind::SEGMENT:
            if (p.points.size() == 2) {
                list.addLine(node, world, p.points[0], p.points[1], p.radius * 2.0f, tinted(p.fillColor));
                addCircle(node, world, list, p.points[0], p.radius, tinted(p.fillColor));
                addCircle(node, world, list, p.points[1], p.radius, tinted(p.fillColor));
            }
            break;
        case Kind::DOT:
            if (!p.points.empty()) {
                addCircle(node, world, list, p.points[0], p.radius, tinted(p.fillColor));
            }
            break;
        case Kind::SOLID_RECT:
        case Kind::POLYGON:
            if (p.points.size() > 2) {
                list.addPolygon(node, world, p.points.data(), p.points.size(), tinted(p.fillColor));
            }
            // Comes after the fill so that the border lies on top of it. It does not depend on the
            // fill: two points with a border width still give one line.
            if (p.borderWidth > 0.0f) {
                addOutline(node, world, list, p.points, true, p.borderWidth, tinted(p.borderColor));
            }
            break;
        // Outline only. A circle is drawn from its stored points here, as a rectangle is; its
        // radius is not consulted.
        case Kind::RECT:
        case Kind::CIRCLE:
            addOutline(node, world, list, p.points, true, p.borderWidth, tinted(p.borderColor));
            break;
        }
    }
}

// The stencil's extent in its own coordinates: its shapes' bounds, or its content rectangle.
Rect stencilBox(const Node& stencil)
{
    // The cast also accepts classes derived from DrawNode; other stencils fall through to their
    // content size.
    if (const auto* shapes = dynamic_cast<const DrawNode*>(&stencil)) {
        // Tells whether the bounds hold a point yet. The first point replaces the zeros instead of
        // being compared with them, otherwise the box would always stretch to the origin. A single
        // dot at (50, 50) with radius 10 gives the box (40, 40, 20, 20).
        bool any = false;
        float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
        for (const DrawNode::Primitive& p : shapes->getPrimitives()) {
            for (const Vec2& point : p.points) {
                const float r = p.radius;
                minX = any ? std::min(minX, point.x - r) : point.x - r;
                minY = any ? std::min(minY, point.y - r) : point.y - r;
                maxX = any ? std::max(maxX, point.x + r) : point.x + r;
                maxY = any ? std::max(maxY, point.y + r) : point.y + r;
                any = true;
            }
        }
        // A draw node without any points has no bounds and uses its content rectangle like other
        // nodes.
        if (any) {
            return Rect(minX, minY, maxX - minX, maxY - minY);
        }
    }
    return Rect(Vec2::ZERO, stencil.getContentSize());
}

// Returns true exactly when a clip was pushed, so the result tells whether there is one to take
// off again.
bool enterClipping(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& clipping = static_cast<const ClippingNode&>(node);
    const Node* stencil = clipping.getStencil();
    // Clips are rectangles: an inverted stencil (a hole) cannot be one, so it clips nothing.
    if (stencil == nullptr || clipping.isInverted()) {
        return false;
    }
    // The stencil's own transform has to be applied before the clipping node's world transform,
    // because its box is measured in the stencil's coordinates.
    const AffineTransform stencilWorld = AffineTransform::concat(stencil->getNodeToParentTransform(), world);
    list.pushClip(stencilWorld, stencilBox(*stencil));
    return true;
}

// Derives everything from the elapsed time, so no state is kept between calls. With a life of 2
// and 2.5 elapsed the phase is 0.25, the radius 8, and a full alpha of 255 becomes 255 * 0.75 *
// 0.6, cut to 114.
void drawParticles(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& system = static_cast<const ParticleSystem&>(node);
    if (!system.isRunningParticles()) {
        return;
    }
    // The longest life is used, variance included. The floor of 0.1 keeps the division and fmod
    // below away from zero and negative lives.
    const float life = std::max(0.1f, system.getLife() + system.getLifeVar());
    const float phase = std::fmod(system.getElapsed(), life) / life;
    const float radius = kParticleSpread * phase;
    Color4B colour = DrawList::shownColour(node);
    colour.a = static_cast<std::uint8_t>(colour.a * (1.0f - phase) * kParticleOpacity);
    // An empty file name leaves the texture null, which selects the dots below.
    Texture2D* texture = system.getTextureFile().empty() ? nullptr
                                                         : TextureCache::getInstance()->addImage(system.getTextureFile());
    for (int i = 0; i < kShownParticles; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kShownParticles;
        const Vec2 at(radius * std::cos(angle), radius * std::sin(angle));
        if (texture != nullptr && !texture->isPlaceholder()) {
            const Size& size = texture->getContentSize();
            list.addImage(node, world, texture, Rect(Vec2::ZERO, size),
                          Rect(at.x - kParticleSize / 2, at.y - kParticleSize / 2, kParticleSize, kParticleSize),
                          colour, system.getBlendFunc());
        } else {
            addCircle(node, world, list, at, kParticleSize / 4, colour);
        }
    }
}

// Draws the trail as one line per pair of neighbouring points, each with its own alpha.
void drawStreak(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& streak = static_cast<const MotionStreak&>(node);
    const auto& points = streak.getPoints();
    if (points.size() < 2) {
        return;
    }
    // The points are kept in the parent's coordinates.
    const AffineTransform parentWorld = AffineTransform::concat(node.getParentToNodeTransform(), world);
    const Color4B colour = DrawList::shownColour(node);
    // Keeps a fade time of zero from dividing by zero.
    const float fade = std::max(streak.getFadeTime(), 0.001f);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Color4B segment = colour;
        // The age of the segment's first point sets its alpha: with a fade of 2 and an age of 0.5,
        // an alpha of 200 becomes 150. The clamp holds points older than the fade at zero.
        segment.a = static_cast<std::uint8_t>(colour.a * std::clamp(1.0f - points[i].age / fade, 0.0f, 1.0f));
        list.addLine(node, parentWorld, points[i].position, points[i + 1].position, streak.getStroke(), segment,
                     streak.getBlendFunc());
    }
}

void drawSkeleton(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& skeleton = static_cast<const SkeletonAnimation&>(node);
    Size size(kSkeletonSide, kSkeletonSide);
    if (auto data = SkeletonAnimation::dataForFile(skeleton.getSkeletonFile())) {
        // Both sides must be positive; otherwise the default square of 100 stays, so a skeleton
        // without usable data still shows.
        if (data->size.width > 0.0f && data->size.height > 0.0f) {
            size = data->size;
        }
    }
    // The oval stands on the skeleton's origin, as a posed skeleton stands on its feet.
    std::vector<Vec2> oval(kCircleSides);
    // The centre is half the height above the origin, so the oval reaches from y 0 to the full
    // height and half the width to either side.
    for (int i = 0; i < kCircleSides; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kCircleSides;
        oval[static_cast<std::size_t>(i)] =
            Vec2(size.width / 2 * std::cos(angle), size.height / 2 + size.height / 2 * std::sin(angle));
    }
    // Fill first, then outline, so that the line is not covered. Both colours go through
    // shownColour and follow the node's own colour and opacity.
    list.addPolygon(node, world, oval.data(), oval.size(), DrawList::shownColour(node, kSkeletonFill));
    addOutline(node, world, list, oval, true, kSkeletonLineWidth, DrawList::shownColour(node, kSkeletonOutline));
}

// Visits one of the two scenes, never both, so there is no blending between them; a null scene
// draws nothing.
void drawTransition(const Node& node, const AffineTransform& world, DrawList& list)
{
    const auto& transition = static_cast<const TransitionScene&>(node);
    if (const Scene* shown = transition.isInSceneShown() ? transition.getInScene() : transition.getOutScene()) {
        list.visit(shown, world);
    }
}

} // namespace

// Cuts the map into cells of itemWidth by itemHeight, numbered row by row from startChar, and
// places one cell per byte of text from left to right.
void DrawList::addCharacterMap(const Node& node, const AffineTransform& world, const std::string& text,
                               const std::string& charMapFile, int itemWidth, int itemHeight, int startChar)
{
    // Also protects the division by itemWidth below.
    if (text.empty() || itemWidth <= 0 || itemHeight <= 0) {
        return;
    }
    Texture2D* texture = charMapFile.empty() ? nullptr : TextureCache::getInstance()->addImage(charMapFile);
    const Color4B colour = shownColour(node);
    // Whole cells per row: a map 256 pixels wide with cells of 16 has 16. A map narrower than one
    // cell gives 0, which takes the text fallback and avoids a division by zero later.
    const int columns = texture != nullptr ? static_cast<int>(texture->getPixelsWide()) / itemWidth : 0;
    if (texture == nullptr || texture->isPlaceholder() || columns <= 0) {
        // Without its character map the text still shows, in the default face.
        addText(node, world,
                Rect(0.0f, 0.0f, static_cast<float>(itemWidth * text.size()), static_cast<float>(itemHeight)),
                DrawText::of(text, "", static_cast<float>(itemHeight) / TextMetrics::kLineHeightFactor), colour);
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The byte is read as unsigned, since a plain char may be negative above 127. With
        // startChar 48, the digit 7 (code 55) gets index 7.
        const int index = static_cast<unsigned char>(text[i]) - startChar;
        if (index < 0) {
            continue;
        }
        // With 16 columns and cells of 10x12, index 18 is column 2 of row 1, so the cell starts at
        // (20, 12).
        const Rect source(static_cast<float>((index % columns) * itemWidth),
                          static_cast<float>((index / columns) * itemHeight), static_cast<float>(itemWidth),
                          static_cast<float>(itemHeight));
        // Skips characters whose cell would run past the bottom of the map.
        if (source.getMaxY() > texture->getPixelsHigh()) {
            continue;
        }
        // The position comes from i, not from a count of drawn cells, so a skipped character
        // leaves a gap and the rest keep their places.
        addImage(node, world, texture, source,
                 Rect(static_cast<float>(i * itemWidth), 0.0f, static_cast<float>(itemWidth),
                      static_cast<float>(itemHeight)),
                 colour, BlendFunc::ALPHA_PREMULTIPLIED);
    }
}

void DrawList::registerSceneDrawings()
{
    // Makes repeated calls harmless: the table is filled once per process.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // Bases first: a class registered later wins for its own nodes and those derived from it.
    setDrawing<Sprite>({nullptr, drawSprite});
    setDrawing<LayerColor>({nullptr, drawLayerColor});
    setDrawing<Label>({nullptr, drawLabel});
    setDrawing<LabelAtlas>({nullptr, drawLabelAtlas});
    setDrawing<DrawNode>({nullptr, drawShapes});
    // Each pair holds an enter function and a draw function. This is the one entry here that uses
    // the first: it sets up a clip and draws nothing of its own.
    setDrawing<ClippingNode>({enterClipping, nullptr});
    setDrawing<ParticleSystem>({nullptr, drawParticles});
    setDrawing<MotionStreak>({nullptr, drawStreak});
    setDrawing<SkeletonAnimation>({nullptr, drawSkeleton});
    setDrawing<TransitionScene>({nullptr, drawTransition});
}

} // namespace engine
