#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The timed show of the reward popups of the home map: sounds as the rewards come up, the rewards
// displayed at 2.35 s, claimed at 4.35 s (they fly to their counters) and the popup gone 1/3 s
// later. Claiming early (a button of the popup) runs the same claim once.
class RewardShow {
public:
    static constexpr float kDisplayAt = 2.08333f + 0.26667f;
    static constexpr float kClaimAfterDisplay = 2.0f;

    // Runs the show on `popup`: `featureSounds` openings sounds, then `display`, then `claim`.
    static void run(engine::Node* popup, int featureSounds, const std::function<void()>& display,
                    const std::function<void()>& claim);

    // Where rewards fly by default: the home map's coin counter (moved 84 to the left, 160
    // higher on a tall screen), when `popup` stands on the home map; else the top left corner.
    static engine::Vec2 defaultTarget(const engine::Node* popup);
};
