#pragma once

#include <vector>

#include "engine/scene/Layer.h"

// The jigsaw dice event: what the event scheduler asks of it.
class LayerJigsawEvent : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerJigsawEvent)

    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "jigsaw_endtime";

    // End of the current run; -1 until first read from "jigsaw_endtime".
    static int endTime;
    // The saved state "jigsaw_config": tickets, dice, last face, sixteen pieces, a shown flag and
    // the guide step; empty until loaded.
    static std::vector<int> configs;

    static int secondsLeft();
    // A fresh event: everything 0 but the guide step, and two dice.
    static void reset();
    // The step of the event's tutorial guide, kept in the configuration across runs.
    static int guideStep();
    static void setGuideStep(int step);
    // Posts "show_3d_dice": the event's die view shows again.
    static void show3dDie();

    // Refreshes the screen's counters.
    void updateLabels() {}

protected:
    LayerJigsawEvent() = default;
};
