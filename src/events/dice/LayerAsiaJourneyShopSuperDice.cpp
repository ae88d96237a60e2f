/*
 * Builds the popup's node name from a fixed literal.
 */
#include "events/dice/LayerAsiaJourneyShopSuperDice.h"

#include "common/StringTable.h"

std::string LayerAsiaJourneyShopSuperDice::nodeName()
{
    return "LayerAsiaJourneyShopSuperDice";
}
