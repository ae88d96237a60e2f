#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// Plays a frame animation on a sprite: each frame from its start time on, all loops of the
// animation within the action's duration. On other nodes it only takes its time.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return _animation; }
    // The frame index shown last, -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrame; }

private:
    Animate() = default;
    ~Animate() override;

    Animation* _animation = nullptr;
    std::vector<float> _frameStarts;  // fraction of one loop at which each frame begins
    Sprite* _sprite = nullptr;        // the target, when it is a sprite
    SpriteFrame* _originalFrame = nullptr;
    int _currentFrame = -1;
};

} // namespace engine
