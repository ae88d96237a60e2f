#pragma once

#include "engine/scene/Layer.h"
#include "events/dice/SetBarAnimation.h"

// The dream dash panel of the level-won screen: it adds the tickets won in the level and shows
// the ticket bar running on to the new share of a set, with the dice they make.
class LayerDreamRub : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerDreamRub)

    // The tickets collected in the level just won; set before the panel is created.
    static int startCount;

    void show();
    void refreshTexts();

protected:
    LayerDreamRub() = default;
    bool init() override;

private:
    void refreshCounts();

    SetBarPanel _panel;
};
