#pragma once

#include "hub/ELayers.h"
#include "store/OfferIcon.h"

// The piggy bank's icon on the home map: shown while a period runs and the bank is not bought,
// with the countdown and a badge on the last day; a full bank shakes. A tap opens the bank (map
// layer 6).
class PiggyBankIcon : public OfferIcon {
public:
    ENGINE_CREATE_FUNC(PiggyBankIcon)

    static constexpr ELayers kMapLayer = kLayerPiggyBank;

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh() override;

protected:
    PiggyBankIcon() = default;
    void onReleased() override;

private:
    engine::Node* _badge = nullptr;
};
