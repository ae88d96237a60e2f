/*
 * Supplies the shared help popup with its setup numbers through initRules() and adds no behaviour
 * of its own.
 */
#pragma once

#include "events/dice/AsiaJourneyHelpPopup.h"

// The rules of the buildings.
class LayerAsiaJourneyBuildHelp : public AsiaJourneyHelpPopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyBuildHelp)

protected:
    LayerAsiaJourneyBuildHelp() = default;
    bool init() override { return initRules({1312, {24, 25, 26}, {3, 3, 3}}); }
};
