/*
 * Turns the whole look in steps of 60 degrees; `angle` changes at once, while the look follows
 * over a third of a second in rotate or directly in applyOrientation.
 */
#include "board/nodes/NodeBubbleKind38.h"

#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr int kLook = 2962;
constexpr int kStep = 60;
constexpr float kTurnSeconds = 0.33f;

} // namespace

bool NodeBubbleKind38::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind38;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    angle = 0;
    return true;
}

void NodeBubbleKind38::rotate()
{
    // Adding 360 first keeps the remainder from going negative: 0 with turn 1 gives 300, and 300
    // with turn -1 gives 0.
    angle = (angle - turn * kStep + 360) % 360;
    content->runAction(engine::EaseSineOut::create(engine::RotateTo::create(kTurnSeconds, static_cast<float>(angle))));
}

void NodeBubbleKind38::applyOrientation()
{
    content->setScaleX(turn == 1 ? -1.0f : 1.0f);
    content->setRotation(static_cast<float>(angle));
}
