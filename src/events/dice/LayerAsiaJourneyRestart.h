#pragma once

#include "events/dice/DicePopup.h"

// After the journey's end: either button starts a new journey on the board.
class LayerAsiaJourneyRestart : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyRestart)

protected:
    LayerAsiaJourneyRestart() = default;
    bool init() override;
    void onClosed() override;
};
