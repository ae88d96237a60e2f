#include "board/nodes/NodeBubbleKind42.h"

#include <algorithm>

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2974;
constexpr int kSegmentName = 2976;
constexpr int kTipName = 2977;
constexpr int kBlowFrom = 10;
constexpr int kBlowTo = 70;
constexpr int kSwitchingMode = 2;

} // namespace

bool NodeBubbleKind42::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind42;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPause(0);
    for (int i = 0; i < kSegmentCount; ++i) {
        segments[static_cast<std::size_t>(i)] = content->getChildByName(CellStrings::indexed(kSegmentName, i));
    }
    tipNode = content->getChildByName(CellStrings::entry(kTipName));
    return true;
}

void NodeBubbleKind42::refresh()
{
    NodeBubble::refresh();
    if (on) {
        // A fan already blowing keeps its loop: a refresh of the field must not make it stutter.
        const bool blowing = mainTimeline->isPlaying() && mainTimeline->getStartFrame() == kBlowFrom &&
                             mainTimeline->getEndFrame() == kBlowTo;
        if (!blowing) {
            mainTimeline->gotoFrameAndPlay(kBlowFrom, kBlowTo, true);
        }
    } else {
        mainTimeline->gotoFrameAndPlay(0, 0, false);
    }
    content->setRotation(static_cast<float>(angle));
    if (tipNode != nullptr) {
        tipNode->setScaleY(angle == 180 ? -1.0f : 1.0f);
    }
    // The board keeps the reach in 0..20; anything else shows no more than the segments there are.
    const int shown = on ? std::clamp(reach, 0, kSegmentCount) : 0;
    for (int i = 0; i < kSegmentCount; ++i) {
        if (engine::Node* segment = segments[static_cast<std::size_t>(i)]) {
            segment->setVisible(i < shown);
        }
    }
}

void NodeBubbleKind42::change()
{
    if (mode != kSwitchingMode) {
        return;
    }
    on = !on;
    refresh();
}
