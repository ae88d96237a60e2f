#pragma once

#include <cstddef>

#include "engine/scene/Scene.h"

// What the home map and the play scenes share: a rewarded-video bridge, the per-frame top-up of
// the play layer's random pool, and the one-second purchase poll.
class SceneBase : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(SceneBase)

    // The pool holds at most this many numbers.
    static constexpr std::size_t kRandomPoolSize = 500;

    void update(float dt) override;
    void onTimerTick(float elapsed);
    // Delivers what the host app reported as bought.
    void grantPurchases();

    // The running sum of frame times behind the pool's top-up slices; shared by every scene of
    // this class and never reset in a run (tests set it).
    static float poolClock;

protected:
    SceneBase() = default;
    ~SceneBase() override;
    bool init() override;
};
