/*
 * Looks the popup's node name up in string table entry 3451.
 */
#include "events/dice/LayerAsiaJourneyShopExtraCoins.h"

#include "common/StringTable.h"

std::string LayerAsiaJourneyShopExtraCoins::nodeName()
{
    return stringTableEntry(3451);
}
