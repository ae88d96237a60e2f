#pragma once

#include "store/OfferIcon.h"

// The treasure wheel sale's icon on the home map: shown with its countdown while the sale runs;
// a tap opens the wheel (map layer 12).
class TreasureWheelIcon : public OfferIcon {
public:
    ENGINE_CREATE_FUNC(TreasureWheelIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh() override;

protected:
    TreasureWheelIcon() = default;
    void onReleased() override;
};
