#pragma once

#include "engine/scene/Layer.h"

// The merge store's purchase-complete popup. For now it holds what the purchase delivery sets; its
// screen comes with the merge board.
class LayerMergeStoreComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMergeStoreComplete)

    static constexpr const char* kNodeName = "LayerMergeStoreComplete";
    // The chest kind bought, 1 or 2; set before the popup is built, it decides what it shows.
    inline static int type = 1;

protected:
    LayerMergeStoreComplete() = default;
};
