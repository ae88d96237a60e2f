#pragma once

#include <vector>

#include "engine/scene/Layer.h"

// The asia journey dice-board event: what the item inventory, the item icons and the event
// scheduler ask of it. Its state is one saved list of 32 slots, "asiajourney_config".
class LayerAsiaJourney : public engine::Layer {
public:
    static constexpr int kRunSeconds = 432000;
    static constexpr const char* kEndTimeKey = "asiajourney_endtime";

    // End of the current run; -1 until first read from "asiajourney_endtime".
    static int endTime;
    // The saved slots; empty until loaded.
    static std::vector<int> configs;

    static int secondsLeft();
    // A new journey: two dice, die face 7 and a new task; the guides and the running boost
    // periods are kept.
    static void reset();
    static int dice();
    // Never below 0; posts "aisa_dice_changed" and saves.
    static void addDice(int n);
    // Seconds left of the super-dice period, 0 when none runs.
    static int superDiceSecondsLeft();

    // The event's tutorial guides: the board's guide step (0..6), the task screen's and the
    // building screen's guide indices. A new journey keeps them.
    static int guideStep();
    static void setGuideStep(int step);
    static int taskGuideIndex();
    static void setTaskGuideIndex(int index);
    static int buildingGuideIndex();
    static void setBuildingGuideIndex(int index);

protected:
    LayerAsiaJourney() = default;

private:
    // Reads the saved slots unless they are in memory already.
    static void loadConfigs();
    static void saveConfigs();
    static void drawTask();
};
