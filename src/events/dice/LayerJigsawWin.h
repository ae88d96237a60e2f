#pragma once

#include "engine/scene/Layer.h"
#include "events/dice/SetBarAnimation.h"

// The jigsaw panel of the level-won screen, the event's only source of tickets: every star of the
// level just won is a ticket. It saves them and shows the bar of the current ten running on to its
// new share, with the rolls waiting. All its work is done when it is built.
class LayerJigsawWin : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerJigsawWin)

    const SetBarPanel& panel() const { return _panel; }

protected:
    LayerJigsawWin() = default;
    bool init() override;

private:
    SetBarPanel _panel;
};
