/*
 * Builds frame animations and keeps them by name. An Animation holds a list of AnimationFrames,
 * each of which pairs a sprite frame with a time in delay units; the adding methods end in
 * addFrame, which keeps the list and the unit total in step. Each holder retains what it points to
 * and releases it in its destructor or on removal, while created objects are returned
 * autoreleased, so a caller that keeps one must retain it.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits)
{
    if (frame == nullptr) {
        return nullptr;
    }
    auto* result = new AnimationFrame();
    frame->retain();
    result->_frame = frame;
    result->_delayUnits = delayUnits;
    result->autorelease();
    return result;
}

AnimationFrame::~AnimationFrame()
{
    if (_frame != nullptr) {
        _frame->release();
    }
}

Animation* Animation::create()
{
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops)
{
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    Animation* animation = create();
    for (AnimationFrame* frame : frames) {
        animation->addFrame(frame);
    }
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation::~Animation()
{
    for (AnimationFrame* frame : _frames) {
        frame->release();
    }
}

void Animation::addFrame(AnimationFrame* frame)
{
    if (frame == nullptr) {
        return;
    }
    frame->retain();
    _frames.push_back(frame);
    // The total grows here and nowhere else, so getDuration matches the list: frames of 1, 1 and 2
    // units at 0.1 a unit last 0.4 a loop.
    _totalDelayUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // A null sprite frame makes create return null, which addFrame ignores.
    addFrame(AnimationFrame::create(frame, 1.0f));
}

void Animation::addSpriteFrameWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture != nullptr) {
        addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
    }
}

Animation* Animation::clone() const
{
    // The copy has its own list but shares the AnimationFrame objects; create adds them one by
    // one, which also rebuilds the total.
    Animation* copy = create(_frames, _delayPerUnit, _loops);
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

AnimationCache* AnimationCache::getInstance()
{
    static AnimationCache* instance = new AnimationCache();
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    if (animation == nullptr || name.empty()) {
        return;
    }
    // Retaining comes before the release below so that adding the same animation again under its
    // name can't free it in between.
    animation->retain();
    auto found = _animations.find(name);
    if (found != _animations.end()) {
        found->second->release();
        found->second = animation;
    } else {
        _animations.emplace(name, animation);
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const
{
    auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : found->second;
}

void AnimationCache::removeAnimation(const std::string& name)
{
    auto found = _animations.find(name);
    if (found != _animations.end()) {
        found->second->release();
        _animations.erase(found);
    }
}

void AnimationCache::removeAllAnimations()
{
    for (auto& entry : _animations) {
        entry.second->release();
    }
    _animations.clear();
}

} // namespace engine
