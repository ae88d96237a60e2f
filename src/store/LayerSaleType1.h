#pragma once

#include "store/LayerSaleOffer.h"

// The popup of sale type 1 (request 66).
class LayerSaleType1 : public LayerSaleOffer {
public:
    ENGINE_CREATE_FUNC(LayerSaleType1)

    static const Look look;

protected:
    LayerSaleType1() = default;
    bool init() override { return initWithLook(look); }
};
