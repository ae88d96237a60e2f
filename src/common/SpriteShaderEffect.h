#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/RenderCommand.h"
#include "engine/scene/Sprite.h"

class ShaderEffect;

// A sprite drawn through a shader effect of its own (the default effect), with any number of
// further effects drawn from the same quad: those of negative order below the sprite, the others
// above it, each group by ascending order.
class SpriteShaderEffect : public engine::Sprite {
public:
    static SpriteShaderEffect* create();
    static SpriteShaderEffect* create(const std::string& imageFile);
    // A copy of `source` (position, scale and sprite frame) drawn through the newsprint effect of
    // the inbox; null for a null source.
    static SpriteShaderEffect* createInboxCopy(engine::Sprite* source);

    // The sprite draws with the effect's program from now on; null goes back to the standard one.
    void setDefaultEffect(ShaderEffect* effect);
    ShaderEffect* getDefaultEffect() const { return _defaultEffect.get(); }
    // Draws `effect` too, below the sprite for a negative order, above it otherwise.
    void addEffect(ShaderEffect* effect, std::int64_t order);
    std::size_t getEffectCount() const { return _effects.size(); }

    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

protected:
    SpriteShaderEffect();
    ~SpriteShaderEffect() override;

private:
    struct Entry {
        std::int64_t order = 0;
        engine::RefPtr<ShaderEffect> effect;
        // Its own command: the renderer keeps a command's address for the frame.
        std::unique_ptr<engine::QuadCommand> command;
    };

    static SpriteShaderEffect* finish(SpriteShaderEffect* sprite, bool initialised);
    void drawEffect(Entry& entry, engine::Renderer* renderer, const engine::AffineTransform& transform,
                    std::uint32_t flags);

    std::vector<Entry> _effects;
    engine::RefPtr<ShaderEffect> _defaultEffect;
    // Whether the sprite lay on screen when its transform last changed.
    bool _insideBounds = true;
};
