/*
 * Feeds the sale's remaining seconds and their countdown text to the base icon, and answers a
 * release with a sound and a request for the wheel's map layer.
 */
#include "store/TreasureWheelIcon.h"

#include "common/GameClock.h"
#include "common/Sound.h"
#include "hub/SceneHome.h"
#include "store/LayerTreasureWheel.h"

void TreasureWheelIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    bind(layoutNode, holder, {"TreasureWheelIcon", 980, 0, false});
}

void TreasureWheelIcon::refresh()
{
    const int left = LayerTreasureWheel::secondsLeft();
    showWhileRunning(left, formatCountdown(left));
}

void TreasureWheelIcon::onReleased()
{
    playSound("tf_win_pet");
    SceneHome::requestLayer(LayerTreasureWheel::kMapLayer);
}
