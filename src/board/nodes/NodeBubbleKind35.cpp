/*
 * Keeps a life counter where dying takes one call and reviving takes several. setLive only moves
 * the counter; showLifeFrame is a separate call that puts the look on the matching frame.
 */
#include "board/nodes/NodeBubbleKind35.h"

#include "board/nodes/CellStrings.h"
#include "engine/layout/ActionTimeline.h"

namespace {

constexpr int kLook = 2950;
constexpr int kAliveFrame = 27;
constexpr int kDeadFrame = 85;
constexpr int kDeadLife = -2;

} // namespace

bool NodeBubbleKind35::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind35;
    setContentLayout(CellStrings::entry(kLook), true, kDeadFrame);
    // A new cell starts at 0, not at -2, so one live call is enough to wake it.
    life = 0;
    return true;
}

void NodeBubbleKind35::setLive(bool alive)
{
    if (!alive) {
        life = kDeadLife;
    } else if (life < 1) {
        ++life;
    }
}

void NodeBubbleKind35::showLifeFrame()
{
    if (mainTimeline) {
        const int frame = isLive() ? kAliveFrame : kDeadFrame;
        mainTimeline->gotoFrameAndPlay(frame, frame, false);
    }
}
