/*
 * Shows the deals ladder's countdown on the home map, with a looping light in the layout. The base
 * class drives the refresh each second, and a release adds a new ladder popup to the icon's
 * parent.
 */
#include "store/NodeWonderDealsIcon.h"

#include "common/GameClock.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/scene/SkeletonAnimation.h"
#include "store/LayerWonderDeals.h"

void NodeWonderDealsIcon::bindRootNode(engine::Node* layoutNode, engine::Node* holder)
{
    if (!bind(layoutNode, holder, {"WonderDealsIcon", 1593, 90, true})) {
        return;
    }
    // The light hangs in the layout, not on the icon, so it disappears with the layout node when
    // the run ends.
    if (engine::Node* lightHolder = childByEntry(layoutNode, 346)) {
        engine::SkeletonAnimation* light = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_topic/wonder_deals_light.skel", "les_checked/les_topic/wonder_deals_light.atlas");
        lightHolder->addChild(light, 0, stringTableEntry(582));
        light->setAnimation(0, "animation", true);
    }
}

void NodeWonderDealsIcon::refresh()
{
    const int left = LayerWonderDeals::secondsLeft();
    showWhileRunning(left, formatCountdown(left));
}

void NodeWonderDealsIcon::onReleased()
{
    if (getParent() != nullptr) {
        getParent()->addChild(LayerWonderDeals::create(), 0, stringTableEntry(LayerWonderDeals::kNameEntry));
    }
}
