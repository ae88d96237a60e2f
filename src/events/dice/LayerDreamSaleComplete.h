#pragma once

#include "engine/scene/Layer.h"

// The dream dash sale's purchase-complete popup. For now it keeps which pack it shows; its screen
// comes with the dream dash.
class LayerDreamSaleComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerDreamSaleComplete)

    // Shows pack 0, 1 or 2.
    void show(int pack) { shownPack = pack; }

    int shownPack = -1;

protected:
    LayerDreamSaleComplete() = default;
};
