/*
 * Starts at 0, outside 90..92; init() reads it during create().
 */
#include "events/dice/LayerAsiaJourneyShopExtraCoinsComplete.h"

int LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = 0;
