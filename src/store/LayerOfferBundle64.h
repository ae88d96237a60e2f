#pragma once

#include "store/LayerSaleOffer.h"

// The popup of sale type 3 (request 64).
class LayerOfferBundle64 : public LayerSaleOffer {
public:
    ENGINE_CREATE_FUNC(LayerOfferBundle64)

    static const Look look;

protected:
    LayerOfferBundle64() = default;
    bool init() override { return initWithLook(look); }
};
