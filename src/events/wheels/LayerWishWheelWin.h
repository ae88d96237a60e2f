#pragma once

#include "events/dice/SetBarAnimation.h"
#include "engine/scene/Layer.h"

// The wish wheel's panel on the level-won screen: it banks the tickets the level collected and
// runs the bar toward the next spin of ten tickets, counting the label up as it goes. The level's
// count moves into the saved tickets once: a second panel banks nothing more.
class LayerWishWheelWin : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerWishWheelWin)

    static constexpr float kStartAfter = 0.78333f;
    static constexpr int kCountSteps = 20;
    static constexpr float kCountInterval = 1.0f / 21.0f;

    float percentBefore() const { return _before; }
    float percentAfter() const { return _after; }
    const SetBarPanel& panel() const { return _panel; }

protected:
    LayerWishWheelWin() = default;
    bool init() override;

private:
    void showTickets(int tickets);

    SetBarPanel _panel;
    float _before = 0.0f;
    float _after = 0.0f;
};
