#pragma once

#include "events/dice/AsiaJourneyBoostButton.h"

// The button of the extra coins on the asia journey screen.
class AsiaJourneyExtraCoins : public AsiaJourneyBoostButton {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyExtraCoins)

protected:
    AsiaJourneyExtraCoins() : AsiaJourneyBoostButton({1190, "AsiaJourneyExtraCoins", 31, 0, false}) {}
};
