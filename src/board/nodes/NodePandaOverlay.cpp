/*
 * Shows a panda skeleton above a bubble skeleton and plays the same randomly chosen animation on
 * both. create builds the panda in init, adds the bubble through setColor and starts the first
 * action. Each action queues its successor with a delay on the overlay itself, so the chain lasts
 * as long as the node's own actions. The bubble's files depend on the colour and on the picture
 * set in NodeBubble::bubbleSet.
 */
#include "board/nodes/NodePandaOverlay.h"

#include <cstdlib>
#include <string>

#include "board/nodes/CellLooks.h"
#include "board/nodes/NodeBubble.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

struct PandaAction {
    const char* animation;
    // Seconds from the start of this action to the start of the next one.
    float pause;
};
constexpr PandaAction kActions[] = {
    {"setPopAni", 4.0f},
    {"squeezePopAni", 2.066667f},
    {"cryPopAni", 2.933333f},
    {"kickPopAni", 2.666667f},
};

constexpr const char* kAtlasNames[] = {
    "Bubble01.atlas", "Bubble02.atlas", "Bubble03.atlas", "Bubble04.atlas",
    "Bubble05.atlas", "Bubble62.atlas", "Bubble63.atlas", "Bubble64.atlas",
};

const char* skeletonFolder()
{
    // The set is read each time a path is built, so a later change of it reaches an existing
    // overlay at its next setColor.
    switch (NodeBubble::bubbleSet) {
    case 1:
        return "les_checked/les_byte/";
    case 2:
        return "les_checked/les_nervous/";
    default:
        return "les_checked/les_nose/";
    }
}

} // namespace

NodePandaOverlay* NodePandaOverlay::create(int color)
{
    auto* overlay = new NodePandaOverlay();
    if (CellLooks::finish(overlay, overlay->init()) == nullptr) {
        return nullptr;
    }
    overlay->setColor(color);
    overlay->playRandomAction();
    return overlay;
}

bool NodePandaOverlay::init()
{
    if (!Node::init()) {
        return false;
    }
    pandaAnim = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_secondhand/bubble_panda_1.skel",
                                                                "les_checked/les_secondhand/bubble_panda_1.atlas", 1.0f);
    addChild(pandaAnim.get(), 1, "PandaSa");
    return true;
}

std::string NodePandaOverlay::bubbleSkeletonPath()
{
    return std::string(skeletonFolder()) + "skeletonBubble.skel";
}

std::string NodePandaOverlay::bubbleAtlasPath(int color)
{
    // Colours 1..8 map to entries 0..7, so colour 6 gives "Bubble62.atlas"; any other value falls
    // back to the first atlas.
    const char* atlas = (color >= 1 && color <= 8) ? kAtlasNames[color - 1] : kAtlasNames[0];
    return std::string(skeletonFolder()) + atlas;
}

void NodePandaOverlay::setColor(int color)
{
    // The old skeleton must leave the tree before the pointer is replaced, or both bubbles would
    // be drawn.
    if (bubbleAnim) {
        bubbleAnim->removeFromParent();
    }
    bubbleAnim = engine::SkeletonAnimation::createWithBinaryFile(bubbleSkeletonPath(), bubbleAtlasPath(color), 1.0f);
    addChild(bubbleAnim.get(), 0);
}

void NodePandaOverlay::playRandomAction()
{
    // The divisor has to match the number of entries in kActions.
    const PandaAction& action = kActions[std::rand() % 4];
    pandaAnim->setAnimation(0, action.animation, false);
    if (bubbleAnim) {
        bubbleAnim->setAnimation(0, action.animation, false);
        bubbleAnim->setSkin("");
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(action.pause),
                                       engine::CallFunc::create([this] { lambdaNextAction(); }), nullptr));
}
