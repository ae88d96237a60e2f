#pragma once

#include "engine/scene/Layer.h"
#include "events/dice/SetBarAnimation.h"

// The monopoly panel of the level-won screen: every star of the level just won is a ticket. It
// saves them and shows the bar of the current set of 12 running on to its new share, with the dice
// ready to roll; the tickets become dice when the board opens. All its work is done when it is
// built.
class LayerMonopolyIntro : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyIntro)

    // The name the level-won screen adds it under (string-table entry).
    static constexpr int kNodeNameEntry = 35;

    const SetBarPanel& panel() const { return _panel; }

protected:
    LayerMonopolyIntro() = default;
    bool init() override;

private:
    SetBarPanel _panel;
};
