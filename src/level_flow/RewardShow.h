#pragma once

#include <functional>

#include "engine/base/Geometry.h"

class PopupLayer;

namespace engine {
class ActionTimeline;
class Node;
}

// The timed show of the reward popups of the home map: the chest comes up with the opening
// sounds, opens at 2.08 s, the rewards show 0.27 s later with a sparkle, are claimed 2 s after
// that (they fly to their counters) and the popup goes 1/3 s later. The player only watches: the
// show ends by itself.
class RewardShow {
public:
    // What differs between the popups.
    struct Look {
        int chestEntry = 0;         // the animated node beside the reward slots
        int chestTimelineEntry = 0; // its timeline
        int featureSounds = 3;      // "tf_all_feature" while the chest comes up, 1 to 3
    };

    static constexpr int kOpeningEndFrame = 30;
    static constexpr float kChestOpensAt = 2.08333f;
    static constexpr float kDisplayAt = kChestOpensAt + 0.26667f;
    static constexpr float kClaimAfterDisplay = 2.0f;

    // Runs the show on `popup`, whose layout timeline is `layoutTimeline`: `display` puts the
    // rewards into their slots, `claim` pays them and starts their flights.
    static void run(PopupLayer* popup, engine::ActionTimeline* layoutTimeline, const Look& look,
                    const std::function<void()>& display, const std::function<void()>& claim);

    // Where rewards fly by default: the home map's coin counter (moved 84 to the left, 160
    // higher on a tall screen), when `popup` stands on the home map; else the top left corner.
    static engine::Vec2 defaultTarget(const engine::Node* popup);
};
