#pragma once

#include "events/dice/AsiaJourneyBoostButton.h"

// The button of the super dice on the asia journey screen.
class AsiaJourneySuperDice : public AsiaJourneyBoostButton {
public:
    ENGINE_CREATE_FUNC(AsiaJourneySuperDice)

protected:
    AsiaJourneySuperDice() : AsiaJourneyBoostButton({1200, "AsiaJourneySuperDice", 44, 5, true}) {}
};
