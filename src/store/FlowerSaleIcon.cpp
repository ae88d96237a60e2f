/*
 * Feeds the shared OfferIcon behaviour with the flower sale's data: the seconds left and their
 * countdown text on refresh, and on release a request to SceneHome for the sale's map layer.
 */
#include "store/FlowerSaleIcon.h"

#include "common/GameClock.h"
#include "common/Sound.h"
#include "hub/SceneHome.h"
#include "store/LayerFlowerSale.h"

void FlowerSaleIcon::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    // The timeline loops on its frame 0: the icon stays still.
    bind(layoutNode, holder, {"FlowerSaleIcon", 2463, 0, true});
}

void FlowerSaleIcon::refresh()
{
    const int left = LayerFlowerSale::secondsLeft();
    showWhileRunning(left, formatCountdown(left));
}

void FlowerSaleIcon::onReleased()
{
    playSound("tf_win_pet");
    SceneHome::requestLayer(LayerFlowerSale::kMapLayer);
}
