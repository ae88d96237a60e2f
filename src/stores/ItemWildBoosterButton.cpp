/*
 * Supplies the wild booster's rules, price and animations to LevelBoosterButton, which handles
 * stock, coins and touches. A use replays the entrance.
 */
#include "stores/ItemWildBoosterButton.h"

#include "common/Sound.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kShowTo = 25;
constexpr int kJumpFrom = 50;
constexpr int kJumpTo = 110;

} // namespace

const LevelBoosterButton::Rules& ItemWildBoosterButton::rules() const
{
    // The rest frame 25 equals kShowTo, so a freshly attached button stands where show() ends.
    static const Rules kRules{kItemLevelBooster, 13, 603, 25};
    return kRules;
}

int ItemWildBoosterButton::price() const
{
    return LevelData::wildCost;
}

void ItemWildBoosterButton::playUse()
{
    show();
}

void ItemWildBoosterButton::show()
{
    refresh();
    playFrames(0, kShowTo);
}

void ItemWildBoosterButton::jump()
{
    if (isButtonVisible()) {
        playSound("tf_pac_thank");
        playFrames(kJumpFrom, kJumpTo);
    }
}
