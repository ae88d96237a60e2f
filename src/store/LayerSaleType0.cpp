/*
 * Gives the shared sale popup its layout, frames and two texts.
 */
#include "store/LayerSaleType0.h"

const LayerSaleOffer::Look LayerSaleType0::look = {1690, 65, {100, 120}, 67, 1697, 0, {{202, 0, 2, 2}, {1702, 1223, 1, 0}}, 2};
