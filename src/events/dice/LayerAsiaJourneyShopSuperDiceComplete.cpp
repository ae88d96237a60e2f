/*
 * Starts at 0, outside 93..95; init() reads it during create().
 */
#include "events/dice/LayerAsiaJourneyShopSuperDiceComplete.h"

int LayerAsiaJourneyShopSuperDiceComplete::buyIndex = 0;
