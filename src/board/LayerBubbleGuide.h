#pragma once

#include "engine/scene/Layer.h"

// The in-level guide overlay of the first levels. For now it is the layer the play layer hides
// on a touch; its pictures and texts come with the guides.
class LayerBubbleGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleGuide)

protected:
    LayerBubbleGuide() = default;
};
