/*
 * Turns the action's progress into a frame index and shows that frame on the sprite. create()
 * works out once where in a loop each frame begins; update() finds the place in the current loop
 * and looks it up there. The action holds a reference to the animation for its whole life, and to
 * the sprite's earlier frame when that is to be restored.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// Frame starts are fractions of a loop; this absorbs their float rounding so a frame that should
// start exactly now does.
constexpr float kFrameStartSlack = 1e-6f;
} // namespace

Animate* Animate::create(Animation* animation)
{
    if (animation == nullptr) {
        return nullptr;
    }
    auto* animate = new Animate();
    animation->retain();
    animate->_animation = animation;
    animate->setDuration(animation->getDuration() * animation->getLoops());
    float total = animation->getTotalDelayUnits();
    float units = 0.0f;
    for (AnimationFrame* frame : animation->getFrames()) {
        // The start is the delay of the frames before this one, over the total: delays 1, 2, 1
        // give 0, 0.25, 0.75.
        animate->_frameStarts.push_back(total > 0.0f ? units / total : 0.0f);
        units += frame->getDelayUnits();
    }
    animate->autorelease();
    return animate;
}

Animate::~Animate()
{
    if (_originalFrame != nullptr) {
        _originalFrame->release();
    }
    _animation->release();
}

Animate* Animate::clone() const
{
    return create(_animation->clone());
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // -1 matches no index, so the first update sets a frame even when a restart begins on the one
    // shown last.
    _currentFrame = -1;
    if (_originalFrame != nullptr) {
        _originalFrame->release();
        _originalFrame = nullptr;
    }
    _sprite = dynamic_cast<Sprite*>(target);
    if (_sprite != nullptr && _animation->getRestoreOriginalFrame()) {
        _originalFrame = _sprite->getSpriteFrame();
        if (_originalFrame != nullptr) {
            _originalFrame->retain();
        }
    }
}

void Animate::stop()
{
    if (_sprite != nullptr && _originalFrame != nullptr && _animation->getRestoreOriginalFrame()) {
        _sprite->setSpriteFrame(_originalFrame);
    }
    ActionInterval::stop();
}

void Animate::update(float t)
{
    const auto& frames = _animation->getFrames();
    if (_sprite == nullptr || frames.empty()) {
        return;
    }
    unsigned int loops = _animation->getLoops() == 0 ? 1 : _animation->getLoops();
    float inLoop;
    if (t >= 1.0f) {
        inLoop = 1.0f;  // the end shows the last frame
    } else {
        float scaled = t * loops;
        // The fraction is the place in the current loop: with 2 loops, t = 0.75 gives 1.5, so 0.5.
        inLoop = scaled - std::floor(scaled);
    }
    int index = 0;
    for (std::size_t i = 0; i < _frameStarts.size(); ++i) {
        // The last start already reached wins, so the scan runs on to the end.
        if (_frameStarts[i] <= inLoop + kFrameStartSlack) {
            index = static_cast<int>(i);
        }
    }
    if (index != _currentFrame) {
        _currentFrame = index;
        _sprite->setSpriteFrame(frames[index]->getSpriteFrame());
    }
}

} // namespace engine
