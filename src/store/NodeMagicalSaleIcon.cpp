/*
 * Keeps the magical sale's icon on a node of the map's layout and shows the time left. Its refresh
 * is scheduled 60 times a second, not once, because it moves the icon as well as the countdown.
 */
#include "store/NodeMagicalSaleIcon.h"

#include "common/GameClock.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "hub/SceneHome.h"
#include "store/LayerMagicalSale.h"

void NodeMagicalSaleIcon::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _followed = childByEntry(layoutNode, 3351);
    bind(layoutNode, parent, {kNodeName, 3348, 180, true, 1.0f / 60.0f});
}

void NodeMagicalSaleIcon::refresh()
{
    const int left = LayerMagicalSale::secondsLeft();
    showWhileRunning(left, formatCountdown(left));
    if (_followed != nullptr && getParent() != nullptr) {
        // Goes through world space because the two nodes may have different parents.
        setPosition(getParent()->convertToNodeSpace(_followed->convertToWorldSpaceAR(engine::Vec2::ZERO)));
        setVisible(_followed->isVisible() && left >= 1);
    }
}

void NodeMagicalSaleIcon::onReleased()
{
    playSound("tf_win_pet");
    SceneHome::requestLayer(LayerMagicalSale::kMapLayer);
}
