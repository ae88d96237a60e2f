#pragma once

#include "events/dice/DicePopup.h"

// The five bonus dice that follow every delivered asia journey pack. The pack's popup pays
// them; this one shows them.
class LayerAsiaJourneyShopCompleteDice : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyShopCompleteDice)

protected:
    LayerAsiaJourneyShopCompleteDice() = default;
    bool init() override;
};
