#pragma once

#include "engine/scene/Layer.h"

// The merge event's main layer, added to the home map as "SceneMerge". The event runs in seasons
// of 60 days with 15-day pauses between them, from level 23.
class LayerMergeEvent : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMergeEvent)

    static constexpr int kSeasonSeconds = 5184000;
    static constexpr int kPauseSeconds = 1296000;
    static constexpr int kFirstLevel = 23;
    // The layer opens by itself at most once in this many seconds.
    static constexpr int kAutoShowGap = 540;

    // Seconds left of the running season; -1 below level 23 or in a pause. Starts the next season
    // when none runs and no pause holds ("merge_endtime").
    static int seasonSecondsLeft();
    // Whether the home map's popup chain opens the layer: a season runs, the player holds enough to
    // play (plain chests plus tickets / 15 at least 5), and it was not opened in the last 540 s.
    static bool shouldShow();

protected:
    LayerMergeEvent() = default;
    bool init() override;
};
