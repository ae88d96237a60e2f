/*
 * Loads a timeline look in init and leaves it on frame 0, which refresh takes as the sign to start
 * the loop.
 */
#include "board/nodes/NodeBubbleKind10.h"

#include <cstdlib>

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2868;
constexpr int kPhaseCount = 5;
constexpr int kPhaseStep = 120;
constexpr int kLoopLength = 720;

} // namespace

bool NodeBubbleKind10::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind10;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    return true;
}

void NodeBubbleKind10::refresh()
{
    NodeBubble::refresh();
    if (mainTimeline && mainTimeline->getCurrentFrame() == 0) {
        // The draw gives 0 to 4, so loops start at 0, 120, 240, 360 or 480; a 3 loops frames 360
        // to 1080.
        const int start = (std::rand() % kPhaseCount) * kPhaseStep;
        mainTimeline->gotoFrameAndPlay(start, start + kLoopLength, true);
    }
}
