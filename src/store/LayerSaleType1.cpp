/*
 * Gives the shared sale popup its data, the title directly on the panel.
 */
#include "store/LayerSaleType1.h"

const LayerSaleOffer::Look LayerSaleType1::look = {1599, 20, {80, 100}, 66, 0, 5, {{202, 0, 6, 2}, {1609, 0, 7, 0}}, 2};
