/*
 * Passes layout 1180 and two three-number lists to the shared rules popup, which does the rest.
 */
#pragma once

#include "events/dice/AsiaJourneyHelpPopup.h"

// The rules of the journey.
class LayerAsiaJourneyHelp : public AsiaJourneyHelpPopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyHelp)

protected:
    LayerAsiaJourneyHelp() = default;
    bool init() override { return initRules({1180, {2, 3, 4}, {4, 3, 3}}); }
};
