#pragma once

#include "engine/scene/Layer.h"

// The asia journey panel of the level-won screen: it adds the level's stars to the journey and
// shows the bar of the current set of 12 running on to its new share, with the dice to throw.
// All its work is done when it is built.
class LayerAsiaJourneyWin : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyWin)

    static constexpr float kMarkerTravel = 222.0f;
    static constexpr float kRunAfter = 0.78333336f;
    static constexpr int kCounterSteps = 20;

    engine::Node* marker() const { return _marker; }

protected:
    LayerAsiaJourneyWin() = default;
    bool init() override;

private:
    engine::Node* _marker = nullptr;
};
