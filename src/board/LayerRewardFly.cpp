/*
 * Opens a popup layout, plays a sound one second later, and sends out one creature for each flyTo
 * call. The creature is handed to the board's shared flight routine with startPoint as its origin,
 * so init has to run first to find the start node.
 */
#include "board/LayerRewardFly.h"

#include "board/LayerBubbleBoard.h"
#include "common/PopupSupport.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

constexpr int kLayoutEntry = 1973;
constexpr int kStartNodeEntry = 1976;
constexpr int kOpeningFrames = 87;
constexpr float kPatternSoundAfter = 1.0f;

constexpr const char* kCreatureSkeleton = "les_checked/les_wonderful/elves.skel";
constexpr const char* kCreatureAtlas = "les_checked/les_wonderful/elves.atlas";
constexpr float kArrivalScale = 0.2f;

} // namespace

bool LayerRewardFly::init()
{
    if (!Layer::init()) {
        return false;
    }
    const std::string path = stringTableEntry(kLayoutEntry);
    root = addPopupLayout(this, path, kOpeningFrames, timeline);
    root->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    startNode = root->getChildByName(stringTableEntry(kStartNodeEntry));
    runAction(engine::Sequence::create(engine::DelayTime::create(kPatternSoundAfter),
                                       engine::CallFunc::create([] { playSound("tf_ema_pattern"); })));
    return true;
}

engine::Vec2 LayerRewardFly::startPoint() const
{
    // Without its start node the creatures leave from the overlay's origin.
    if (startNode == nullptr || startNode->getParent() == nullptr) {
        return engine::Vec2();
    }
    // The start node's position is in its parent's space; going through world space takes in the
    // layout's lift on tall screens.
    return convertToNodeSpace(startNode->getParent()->convertToWorldSpace(startNode->getPosition()));
}

void LayerRewardFly::flyTo(const engine::Vec2& target)
{
    engine::SkeletonAnimation* creature = engine::SkeletonAnimation::createWithBinaryFile(kCreatureSkeleton, kCreatureAtlas);
    creature->setAnimation(0, "animation", true);
    // The creature becomes a child of the overlay because both ends of its path are given in the
    // overlay's space. Several in flight share one name.
    addChild(creature, 0, kCreatureName);
    LayerBubbleBoard::flyOverlayPiece(this, creature, startPoint(), target, kArrivalScale);
}
