/*
 * Holds this popup's settings, which init() hands to initWithLook().
 */
#include "store/LayerOfferBundle65.h"

const LayerSaleOffer::Look LayerOfferBundle65::look = {2211, 20, {80, 100}, 65, 0, 8, {{1223, 0, 1, 0}, {0, 0, 0, 0}}, 1};
