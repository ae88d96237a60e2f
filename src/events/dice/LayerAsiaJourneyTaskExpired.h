#pragma once

#include "events/dice/DicePopup.h"

// Tells the player that the journey's task ran out; the task screen has drawn the next one.
class LayerAsiaJourneyTaskExpired : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyTaskExpired)

protected:
    LayerAsiaJourneyTaskExpired() = default;
    bool init() override;
    void onClosed() override;
};
