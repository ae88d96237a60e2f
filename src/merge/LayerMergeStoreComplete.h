#pragma once

#include "stores/PopupLayer.h"

// The popup that confirms a merge shop purchase the host app reported: a chest of kind 1 with
// 20,000 coins (type 1) or a chest of kind 2 with 50,000 coins (type 2). The purchase poll sets
// `type`, pays the goods and then adds the popup; the popup itself pays nothing.
class LayerMergeStoreComplete : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeStoreComplete)

    static constexpr const char* kNodeName = "LayerMergeStoreComplete";
    // The chest kind bought, 1 or 2; set before the popup is built, it decides what it shows.
    inline static int type = 1;

protected:
    LayerMergeStoreComplete() = default;
    ~LayerMergeStoreComplete() override;
    bool init() override;
};
