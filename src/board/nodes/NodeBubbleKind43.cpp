/*
 * Holds a still look on frame 0 and turns it to `angle` at each refresh.
 */
#include "board/nodes/NodeBubbleKind43.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2978;

} // namespace

bool NodeBubbleKind43::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind43;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPause(0);
    return true;
}

void NodeBubbleKind43::refresh()
{
    NodeBubble::refresh();
    content->setRotation(static_cast<float>(angle));
    if (angle == 120 || angle == 180 || angle == 240) {
        // The flip acts in the look's own axes: together with a rotation of 180 it amounts to a
        // left-right mirror.
        content->setScaleY(-1.0f);
    }
}
