/*
 * Shows the piggy bank's countdown while a period runs and the bank is not bought. Whether the
 * bank is full is read only at binding, whereas the time left, the purchase and the last-day badge
 * are looked at on every refresh.
 */
#include "store/PiggyBankIcon.h"

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "hub/SceneHome.h"
#include "store/LayerPiggyBank.h"
#include "stores/LayoutLookup.h"

void PiggyBankIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    // The look is chosen once, when the icon is built.
    const bool full = getSavedInt("piggy_coins", 0) >= LayerPiggyBank::fullCoinsCount;
    // A full bank loops frames 0 to 200; any other stays on frame 0.
    if (!bind(layoutNode, holder, {"PiggyBankIcon", 2290, full ? 200 : 0, full})) {
        return;
    }
    _badge = childByEntries(button(), {111, 2293, 1093});
    setLabelTextById(textLabelOf(_badge), 583);
    // The refresh inside bind ran before the badge was found, so it is repeated to set the badge
    // now.
    refresh();
}

void PiggyBankIcon::refresh()
{
    const int left = LayerPiggyBank::secondsLeft();
    setVisibleIf(layoutNode(), left >= 1 && !LayerPiggyBank::isBought());
    // Also true once the period is over, but the badge is then hidden along with the layout.
    setVisibleIf(_badge, left < LayerPiggyBank::kLastDaySeconds);
    if (left >= 0) {
        setLabelText(countdownLabel(), formatCountdown(left));
    }
}

void PiggyBankIcon::onReleased()
{
    playSound("tf_win_pet");
    SceneHome::requestLayer(kMapLayer);
}
