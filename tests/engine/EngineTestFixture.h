#pragma once

// Shared by every test program that drives the engine: reset the director, run a scene, step
// frames at 60 per second. Include as "engine/EngineTestFixture.h".

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::test {

constexpr float kFrameTime = 1.0f / 60.0f;

// Back to a clean engine: no scene, nothing scheduled or running, no listeners, empty caches,
// no view (so the design size is the default 720 x 1280).
inline void resetEngine()
{
    Director::getInstance()->reset();
    Director::getInstance()->setOpenGLView(nullptr);
}

// A clean engine running a fresh empty scene (entered at once).
inline Scene* startScene()
{
    resetEngine();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

inline void stepFrames(int frames, float dt = kFrameTime)
{
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop(dt);
    }
}

// Steps until `done` holds after a frame; returns the number of frames stepped, or -1 when it
// did not hold within `maxFrames`.
inline int stepUntil(const std::function<bool()>& done, int maxFrames = 100000, float dt = kFrameTime)
{
    for (int frame = 1; frame <= maxFrames; ++frame) {
        Director::getInstance()->mainLoop(dt);
        if (done()) {
            return frame;
        }
    }
    return -1;
}

// Each test starts with a running empty scene and leaves a clean engine behind. frame() counts
// the frames stepped since the test started.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = startScene();
        _firstFrame = Director::getInstance()->getTotalFrames();
    }
    void TearDown() override { resetEngine(); }

    void step(int frames = 1, float dt = kFrameTime) { stepFrames(frames, dt); }
    int frame() const { return static_cast<int>(Director::getInstance()->getTotalFrames() - _firstFrame); }
    // A plain node added to the scene (or to `parent`).
    Node* addNode(Node* parent = nullptr)
    {
        Node* node = Node::create();
        (parent != nullptr ? parent : scene)->addChild(node);
        return node;
    }

    Scene* scene = nullptr;

private:
    unsigned int _firstFrame = 0;
};

} // namespace engine::test
