#pragma once

#include "engine/scene/Layer.h"

// The villa layer of the home scene: the home build the player spends stars on. It stays out of
// sight on the map until "show_villa_view" switches the home scene to it.
class LayerVilla : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerVilla)

    // The stars the player can spend on the villa ("top_star_num").
    static int villaStars();
    static void setVillaStars(int stars);

    bool isShowingVillaView() const { return isVisible(); }

protected:
    LayerVilla() = default;
    ~LayerVilla() override;
    bool init() override;
};
