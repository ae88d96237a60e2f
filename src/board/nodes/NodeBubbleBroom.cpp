/*
 * Builds the broom cell and provides a repeating wait that re-arms itself through `scheduleIdle`,
 * which `init` does not start.
 */
#include "board/nodes/NodeBubbleBroom.h"

#include "board/nodes/CellLooks.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr float kShortWait = 1.866667f;
constexpr float kLongWait = 4.0f;
constexpr int kRhythm = 3;

} // namespace

bool NodeBubbleBroom::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleBroom;
    content = engine::Node::create();
    addChild(content);
    skeleton = CellLooks::addSkeleton(content, "les_checked/les_device/broom", "idle", drawPaceScale());
    return true;
}

void NodeBubbleBroom::scheduleIdle()
{
    const int previous = idleCount++;
    // The third wait of each round is the short one: counts 0 and 1 give 4 s, 2 gives 1.866667 s,
    // and 3 begins the round again.
    const float wait = previous % kRhythm == kRhythm - 1 ? kShortWait : kLongWait;
    runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                       engine::CallFunc::create([this] { scheduleIdle(); }), nullptr));
}
