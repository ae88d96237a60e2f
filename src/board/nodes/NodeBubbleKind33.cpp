/*
 * Runs a cell's countdown and draws it: countDown updates `count` and `active` and then calls
 * refresh, which turns both into a number, its colour and a look that shakes or stands still. The
 * texts are looked up once in init, inside a holder child, and both pointers stay null if that
 * holder is missing.
 */
#include "board/nodes/NodeBubbleKind33.h"

#include <string>

#include "board/nodes/CellStrings.h"
#include "engine/layout/ActionTimeline.h"

namespace {

constexpr int kLook = 2908;
constexpr int kHolderName = 111;
constexpr int kNumberName = 77;
constexpr int kLabelName = 350;
// Below this count the number warns in red and the look shakes.
constexpr int kWarnBelow = 4;
constexpr int kShakeFrom = 30;
constexpr int kShakeTo = 48;

} // namespace

bool NodeBubbleKind33::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind33;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    active = false;
    if (engine::Node* holder = content->getChildByName(CellStrings::entry(kHolderName))) {
        numberText = holder->getChildByName(CellStrings::entry(kNumberName));
        labelText = holder->getChildByName(CellStrings::entry(kLabelName));
    }
    return true;
}

void NodeBubbleKind33::refresh()
{
    NodeBubble::refresh();
    if (active && count < kWarnBelow) {
        setNodeTextColor(numberText, 255, 0, 0);
        // A shake already running goes on.
        if (mainTimeline && mainTimeline->getCurrentFrame() == 0) {
            mainTimeline->gotoFrameAndPlay(kShakeFrom, kShakeTo, true);
        }
    } else {
        if (mainTimeline) {
            // Playing 0 to 0 without a loop ends a shake and puts the timeline back on frame 0,
            // which the test above needs before a later shake can start.
            mainTimeline->gotoFrameAndPlay(0, 0, false);
        }
        if (active) {
            setNodeTextColor(numberText, 255, 255, 255);
        } else {
            setNodeTextColor(numberText, 128, 128, 128);
        }
    }
    if (labelText != nullptr) {
        labelText->setVisible(active);
    }
    // `_shownCount` starts at -1, so the first refresh writes the text even for a count of 0.
    if (count != _shownCount) {
        setNodeText(numberText, std::to_string(count));
        _shownCount = count;
    }
}

bool NodeBubbleKind33::countDown(bool nowActive)
{
    // The state before the call decides: the call that makes a cell active does not count.
    if (active && count > 0) {
        --count;
    }
    active = nowActive;
    refresh();
    // A count already at 0 gives true again on every further call, active or not.
    return count == 0;
}
