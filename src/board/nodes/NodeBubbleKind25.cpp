/*
 * Runs a coloured look that can change colour while a swap segment plays, using a child node of
 * the layout to time a second refresh.
 */
#include "board/nodes/NodeBubbleKind25.h"

#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"

namespace {

constexpr int kLook = 2882;
constexpr int kChangeName = 2887;
constexpr int kSwapFrom = 10;
constexpr int kSwapTo = 40;
constexpr float kSecondRefresh = 0.333333f;

} // namespace

bool NodeBubbleKind25::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind25;
    bindColoredLook(CellStrings::entry(kLook), true, 0);
    changeChild = content->getChildByName(CellStrings::entry(kChangeName));
    color = ColorRed;
    return true;
}

void NodeBubbleKind25::setColor(int newColor)
{
    if (mainTimeline) {
        mainTimeline->gotoFrameAndPlay(kSwapFrom, kSwapTo, false);
    }
    // Stored before both refreshes, which read it; the delayed one shows whatever colour is set
    // when it fires.
    color = newColor;
    if (changeChild) {
        // The wait runs as an action on changeChild, so a layout without that child gets only the
        // immediate refresh.
        changeChild->runAction(engine::Sequence::create(engine::DelayTime::create(kSecondRefresh),
                                                        engine::CallFunc::create([this] { refresh(); }), nullptr));
    }
    refresh();
}
