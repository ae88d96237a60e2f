#pragma once

#include "engine/scene/Layer.h"

// The dream dash dice-board event: what the item inventory and the event scheduler ask of it.
class LayerDreamDash : public engine::Layer {
public:
    static constexpr int kRunSeconds = 432000;
    static constexpr const char* kEndTimeKey = "dream_endTime";

    // End of the current run; -1 until first read from "dream_endTime".
    static int endTime;

    static int secondsLeft();
    // Starts (or restarts) the event: its counters start over and "dream_endTime" is set. The
    // static copy of the end time is left as it is.
    static void ParseData();
    static int getDiceCount();
    // Never below 0; posts "add_dice_num".
    static void addDice(int n);
    // Sets the dice count as it is given; posts "add_dice_num".
    static void setDiceCount(int n);

protected:
    LayerDreamDash() = default;
};
