#pragma once

#include "store/OfferIcon.h"

// The magical sale's icon on the home map: shown with its countdown while the sale runs; a tap
// opens the sale (map layer 13). The icon keeps to a node of the map's layout every frame.
class NodeMagicalSaleIcon : public OfferIcon {
public:
    ENGINE_CREATE_FUNC(NodeMagicalSaleIcon)

    // The name the icon is added under. It is the treasure wheel icon's name too: nothing looks
    // either up by it.
    static constexpr const char* kNodeName = "TreasureWheelIcon";

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void refresh() override;

protected:
    NodeMagicalSaleIcon() = default;
    void onReleased() override;

private:
    engine::Node* _followed = nullptr;
};
