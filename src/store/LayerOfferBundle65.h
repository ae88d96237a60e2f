#pragma once

#include "store/LayerSaleOffer.h"

// The popup of sale type 2 (request 65).
class LayerOfferBundle65 : public LayerSaleOffer {
public:
    ENGINE_CREATE_FUNC(LayerOfferBundle65)

    static const Look look;

protected:
    LayerOfferBundle65() = default;
    bool init() override { return initWithLook(look); }
};
