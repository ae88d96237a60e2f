#pragma once

#include "engine/base/Geometry.h"
#include "stores/PopupLayer.h"

// Every item kind with the amount the player holds, and the time left of the timed kinds; six to
// a row, eight rows.
class LayerInventoryOverview : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerInventoryOverview)

    static constexpr float kIconScale = 0.6f;

    // Where the icon of an item kind stands on the panel.
    static engine::Vec2 slotPosition(int kind);

protected:
    LayerInventoryOverview() = default;
    bool init() override;
};
