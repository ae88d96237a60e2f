#pragma once

#include "engine/scene/Layer.h"

// The jigsaw event's purchase-complete popup, which pays the pack of its buy index. For now a bare
// popup: its screen and goods come with the jigsaw event.
class LayerJigsawComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerJigsawComplete)

    static constexpr const char* kNodeName = "LayerJigsawComplete";
    // The request of the pack it grants, 87..89; set before the popup is built.
    inline static int buyIndex = 0;

protected:
    LayerJigsawComplete() = default;
};
