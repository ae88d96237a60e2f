/*
 * Gives the kind 2 rules and takes each price from cancelCostAt at the current buy count.
 */
#include "stores/ItemCancelBoosterButton.h"

#include "level_data/LevelData.h"

const LevelBoosterButton::Rules& ItemCancelBoosterButton::rules() const
{
    static const Rules kRules{kItemBlueBall, 21, 598, 0};
    return kRules;
}

int ItemCancelBoosterButton::price() const
{
    return LevelData::cancelCostAt(buyCount());
}
