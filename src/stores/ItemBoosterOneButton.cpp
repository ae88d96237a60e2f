/*
 * Ties kind 1 to its rules and to fillContinuePrices, read at the current buy count; using it
 * slides the button out.
 */
#include "stores/ItemBoosterOneButton.h"

#include "level_data/LevelData.h"

const LevelBoosterButton::Rules& ItemBoosterOneButton::rules() const
{
    static const Rules kRules{kItemExtraMoves, 15, 608, 0};
    return kRules;
}

int ItemBoosterOneButton::price() const
{
    return LevelData::fillContinuePrices(buyCount());
}

void ItemBoosterOneButton::playUse()
{
    slideOut();
}
