#pragma once

#include <vector>

#include "engine/scene/Layer.h"

// The treasure express mini-game event: what the event scheduler asks of it. Its state is one saved
// list of nine slots, "treasure_express_config".
class LayerTreasureExpress : public engine::Layer {
public:
    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "treasure_express_endtime";

    // End of the current run; -1 until first read from "treasure_express_endtime".
    static int endTime;
    // The saved slots; empty until loaded.
    static std::vector<int> configs;
    static int remainingTime();
    // A new run: the start values of every slot, and the run counter one up.
    static void reset();
    // Redraws an open event screen.
    void refreshView() {}

protected:
    LayerTreasureExpress() = default;
};
