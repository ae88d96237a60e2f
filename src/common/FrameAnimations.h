#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Animation;
class Node;
class Sprite;
class SpriteFrame;
}

// Sprite frames and frame animations from the sprite-frame cache. Frames are named
// prefix + number + ".png", numbered from 1.

// Builds an animation of `count` frames shown `delay` seconds each, played once, and keeps it in
// the animation cache under `name`. `start` rotates the sequence: with count 4, start 1 gives
// the frames 2, 3, 4, 1. Frames missing from the cache are left out; a count of 0 or less gives
// an animation without frames.
engine::Animation* cacheFrameAnimation(const char* prefix, int count, float delay, const char* name, int start = 0);
// The same with the frames count, count - 1, ..., 1.
engine::Animation* cacheReverseFrameAnimation(const char* prefix, int count, float delay, const char* name);

// Adds a sprite of the named sprite frame to `parent` (a placeholder when the frame is missing).
// Null without a parent.
engine::Sprite* addFrameSprite(engine::Node* parent, const char* frameName, const engine::Vec2& position,
                               const engine::Vec2& anchor);
engine::Sprite* addFrameSpriteCentred(engine::Node* parent, const char* frameName, const engine::Vec2& position);

// The cached frame prefix + n + ".png", or null.
engine::SpriteFrame* spriteFrameNumbered(const char* prefix, int n);
// The cached frame of that name, or null.
engine::SpriteFrame* spriteFrameByName(const std::string& name);
