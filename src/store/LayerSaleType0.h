#pragma once

#include "store/LayerSaleOffer.h"

// The popup of sale type 0 (request 67).
class LayerSaleType0 : public LayerSaleOffer {
public:
    ENGINE_CREATE_FUNC(LayerSaleType0)

    static const Look look;

protected:
    LayerSaleType0() = default;
    bool init() override { return initWithLook(look); }
};
