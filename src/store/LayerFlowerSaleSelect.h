#pragma once

#include "engine/base/Geometry.h"
#include "store/OfferPopup.h"

// The picker of one flower sale slot: the slot's three or four rewards beside the slot; a tap on
// one picks it, a tap outside closes the picker.
class LayerFlowerSaleSelect : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerFlowerSaleSelect)

    static constexpr const char* kNodeName = "LayerFlowerSaleSelect";

    // The bundle and slot to pick for, and where the slot stands on the screen; set before the
    // picker is created.
    inline static int index = 0;
    inline static int subIndex = 0;
    inline static engine::Vec2 pos;

protected:
    LayerFlowerSaleSelect() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    engine::Node* _options[4] = {};
    bool _picked = false;
};
