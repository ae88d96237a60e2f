/*
 * Turns one child of the look by 60 degrees a step and leaves the content node itself unrotated.
 * init finds the turning child and the mirror child inside it, refresh mirrors the latter by
 * `turn`, and rotate moves the angle.
 */
#include "board/nodes/NodeBubbleKind48.h"

#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr int kLook = 2993;
constexpr int kTurnName = 111;
constexpr int kMirrorName = 1172;
constexpr int kStep = 60;
constexpr float kTurnSeconds = 0.33f;

} // namespace

bool NodeBubbleKind48::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind48;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    turnNode = content->getChildByName(CellStrings::entry(kTurnName));
    if (turnNode != nullptr) {
        mirrorNode = turnNode->getChildByName(CellStrings::entry(kMirrorName));
    }
    angle = 0;
    return true;
}

void NodeBubbleKind48::refresh()
{
    NodeBubble::refresh();
    if (mirrorNode != nullptr) {
        // `turn` serves directly as the scale, so it must stay -1 or +1; 0 would flatten the child
        // to nothing.
        mirrorNode->setScaleX(static_cast<float>(turn));
    }
}

void NodeBubbleKind48::rotate()
{
    // The remainder keeps the sign of the angle: a turn of -1 runs 0, -60, ..., -300, 0.
    angle = (angle + turn * kStep) % 360;
    // The angle has moved on by now even if there is no child to turn.
    if (turnNode != nullptr) {
        turnNode->runAction(engine::RotateTo::create(kTurnSeconds, static_cast<float>(angle)));
    }
}
