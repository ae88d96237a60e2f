/*
 * Builds frame animations from numbered sprite frames and adds single-frame sprites to nodes. The
 * forward and reverse builders only work out the order of frame numbers; a shared helper looks the
 * frames up, makes the animation and puts it in the engine's cache under the given name. The
 * frames must already be in the sprite frame cache, as nothing here loads them.
 */
#include "common/FrameAnimations.h"

#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {

// Numbers are not padded: prefix "walk_" and 7 give "walk_7.png".
std::string numberedFrameName(const char* prefix, int n)
{
    return std::string(prefix ? prefix : "") + std::to_string(n) + ".png";
}

engine::Animation* cacheFrames(const std::vector<int>& numbers, const char* prefix, float delay, const char* name)
{
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(numbers.size());
    for (int number : numbers) {
        // Numbers without a cached frame are skipped, so the animation can be shorter than the
        // list.
        if (engine::SpriteFrame* frame = spriteFrameNumbered(prefix, number)) {
            frames.push_back(frame);
        }
    }
    // The delay applies to each frame, and the animation plays through once.
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay, 1);
    engine::AnimationCache::getInstance()->addAnimation(animation, name ? name : "");
    return animation;
}

} // namespace

engine::Animation* cacheFrameAnimation(const char* prefix, int count, float delay, const char* name, int start)
{
    std::vector<int> numbers;
    for (int j = 0; j < count; ++j) {
        // A negative start rotates the other way instead of naming frames 0 and below.
        const int rotated = ((start + j) % count + count) % count;
        numbers.push_back(rotated + 1);
    }
    return cacheFrames(numbers, prefix, delay, name);
}

engine::Animation* cacheReverseFrameAnimation(const char* prefix, int count, float delay, const char* name)
{
    std::vector<int> numbers;
    // Frame numbers run from count down to 1, so a count of 3 gives 3, 2, 1.
    for (int number = count; number >= 1; --number) {
        numbers.push_back(number);
    }
    return cacheFrames(numbers, prefix, delay, name);
}

engine::Sprite* addFrameSprite(engine::Node* parent, const char* frameName, const engine::Vec2& position,
                               const engine::Vec2& anchor)
{
    if (!parent) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName ? frameName : "");
    // Nothing is added to the parent when no sprite could be made.
    if (!sprite) {
        return nullptr;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

engine::Sprite* addFrameSpriteCentred(engine::Node* parent, const char* frameName, const engine::Vec2& position)
{
    return addFrameSprite(parent, frameName, position, engine::Vec2(0.5f, 0.5f));
}

engine::SpriteFrame* spriteFrameNumbered(const char* prefix, int n)
{
    return spriteFrameByName(numberedFrameName(prefix, n));
}

engine::SpriteFrame* spriteFrameByName(const std::string& name)
{
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}
