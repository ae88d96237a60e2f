/*
 * Supplies the numbers that init() passes to the shared setup.
 */
#include "store/LayerOfferBundle64.h"

const LayerSaleOffer::Look LayerOfferBundle64::look = {2355, 20, {80, 100}, 64, 0, 11, {{202, 0, 12, 1}, {1609, 0, 7, 0}}, 2};
