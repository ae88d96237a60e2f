#pragma once

#include "store/OfferIcon.h"

// The flower sale's icon on the home map: shown with its countdown while the sale runs; a tap
// opens the sale (map layer 14).
class FlowerSaleIcon : public OfferIcon {
public:
    ENGINE_CREATE_FUNC(FlowerSaleIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh() override;

protected:
    FlowerSaleIcon() = default;
    void onReleased() override;
};
