/*
 * Draws a sprite together with extra shader passes over the same quad. The create functions hand
 * out autoreleased sprites through finish; addEffect keeps _effects sorted by order, and draw
 * relies on that sorting to submit the negative orders, then the sprite itself, then the rest. The
 * default effect takes no part in that list: it replaces the program the sprite draws with.
 */
#include "common/SpriteShaderEffect.h"

#include <algorithm>

#include "common/ShaderEffect.h"
#include "common/ShaderEffectInbox.h"
#include "engine/render/Renderer.h"

namespace {

// Most sprites carry one or two extra effects.
constexpr std::size_t kReservedEffects = 2;
// A sprite's quad.
constexpr std::size_t kQuadCount = 1;

} // namespace

SpriteShaderEffect::SpriteShaderEffect()
{
    _effects.reserve(kReservedEffects);
}

SpriteShaderEffect::~SpriteShaderEffect() = default;

// Takes ownership of a newly made sprite. It is not in the autorelease pool yet, so a failed one
// has to be deleted directly.
SpriteShaderEffect* SpriteShaderEffect::finish(SpriteShaderEffect* sprite, bool initialised)
{
    if (!initialised) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

SpriteShaderEffect* SpriteShaderEffect::create()
{
    auto* sprite = new SpriteShaderEffect();
    return finish(sprite, sprite->init());
}

SpriteShaderEffect* SpriteShaderEffect::create(const std::string& imageFile)
{
    auto* sprite = new SpriteShaderEffect();
    const bool initialised = sprite->init();
    // A missing image gives the engine's placeholder, as for any sprite.
    sprite->setTexture(imageFile);
    return finish(sprite, initialised);
}

SpriteShaderEffect* SpriteShaderEffect::createInboxCopy(engine::Sprite* source)
{
    if (!source) {
        return nullptr;
    }
    SpriteShaderEffect* copy = create();
    copy->setPosition(source->getPosition());
    copy->setScaleX(source->getScaleX());
    copy->setScaleY(source->getScaleY());
    copy->setSpriteFrame(source->getSpriteFrame());
    // The copy has no parent yet and is autoreleased, so the caller must add it to a node or
    // retain it to keep it past the frame.
    copy->setDefaultEffect(ShaderEffectInbox::create());
    return copy;
}

void SpriteShaderEffect::setDefaultEffect(ShaderEffect* effect)
{
    if (effect == _defaultEffect.get()) {
        return;
    }
    if (effect) {
        effect->setTarget(this);
    }
    _defaultEffect = effect;
    // The program state is taken once, here, so an effect must have its program before it is set.
    // Setting the same effect again returns early above and does not pick up a newer state. Added
    // effects differ: drawEffect asks them for their state at every draw.
    setGLProgramState(effect ? effect->getGLProgramState() : nullptr);
}

void SpriteShaderEffect::addEffect(ShaderEffect* effect, std::int64_t order)
{
    if (!effect) {
        return;
    }
    Entry entry;
    entry.order = order;
    entry.effect = effect;
    entry.command = std::make_unique<engine::QuadCommand>();
    _effects.push_back(std::move(entry));
    effect->setTarget(this);
    // A stable sort keeps effects of equal order in the sequence they were added: orders 5, -1, 5
    // become -1, first 5, second 5. Sorting moves the entries, but each command stays at its heap
    // address.
    std::stable_sort(_effects.begin(), _effects.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void SpriteShaderEffect::drawEffect(Entry& entry, engine::Renderer* renderer, const engine::AffineTransform& transform,
                                    std::uint32_t flags)
{
    engine::GLProgramState* state = entry.effect->getGLProgramState();
    if (!state) {
        return;
    }
    // Every pass uses the sprite's own global Z order, so the sequence in which draw submits the
    // commands decides what lies on top.
    entry.command->init(getGlobalZOrder(), getTexture(), state, getBlendFunc(), kQuadCount, transform, flags);
    renderer->addCommand(entry.command.get());
}

void SpriteShaderEffect::draw(engine::Renderer* renderer, const engine::AffineTransform& transform,
                              std::uint32_t flags)
{
    // Asking the renderer is only needed when the sprite moved; otherwise the last answer holds.
    if (flags & engine::FLAGS_TRANSFORM_DIRTY) {
        // The answer is kept for later frames without a transform change. It starts as true, so a
        // sprite is not hidden before its first check.
        _insideBounds = renderer->checkVisibility(transform, getContentSize());
    }
    if (!_insideBounds) {
        return;
    }
    // The iterator is shared by both loops: the first stops at the first order that is not
    // negative, and the second carries on from there after the sprite.
    auto entry = _effects.begin();
    for (; entry != _effects.end() && entry->order < 0; ++entry) {
        drawEffect(*entry, renderer, transform, flags);
    }
    Sprite::draw(renderer, transform, flags);
    for (; entry != _effects.end(); ++entry) {
        drawEffect(*entry, renderer, transform, flags);
    }
}
