/*
 * Holds a cell that takes in coloured bubbles against a count. `swallow` lowers the count at once,
 * moves the bubble into the hole's look and shrinks it there; when the shrinking ends it calls
 * `refresh`, which draws the look from the swallows left.
 */
#include "board/nodes/NodeBubbleBlackHole.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr int kLook = 3012;
constexpr int kHoleName = 1172;
constexpr int kLookLoopTo = 330;
constexpr int kSwallows = 3;
constexpr float kShrinkSeconds = 0.7f;
const engine::Vec2 kShrinkTarget(60.0f, 60.0f);

} // namespace

bool NodeBubbleBlackHole::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleBlackHole;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLookLoopTo, true);
    holeNode = content->getChildByName(CellStrings::entry(kHoleName));
    // Drawn above the look's other children.
    skeleton = CellLooks::addSkeleton(content, "les_checked/les_care/black_hole", "star_idle");
    swallowsLeft = kSwallows;
    return true;
}

void NodeBubbleBlackHole::refresh()
{
    NodeBubble::refresh();
    // With 3 left the look stays as `init` made it. At 2 the skeleton goes over to `idle`, at 1
    // the look drops to opacity 127 (1 * 255 * 0.5, cut to an integer), and at 0 it is invisible.
    if (swallowsLeft == 2) {
        skeleton->setAnimation(0, "idle", true);
    } else if (swallowsLeft <= 1) {
        // Below 0 the board has removed the hole already; show it gone.
        const int opacity = swallowsLeft > 0 ? static_cast<int>(swallowsLeft * 255 * 0.5) : 0;
        content->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}

bool NodeBubbleBlackHole::swallow(NodeBubble* bubble)
{
    if (bubble == nullptr || swallowsLeft < 0 || bubble->type != BubbleColored) {
        return false;
    }
    --swallowsLeft;
    // A look without the hole child swallows into the look itself.
    engine::Node* into = holeNode != nullptr ? holeNode : content;
    CellLooks::reparentInPlace(bubble, into);
    // The callback stands after the shrinking and before RemoveSelf, so it changes the hole's look
    // only once the bubble has shrunk to nothing.
    bubble->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kShrinkSeconds, kShrinkTarget),
                              engine::ScaleTo::create(kShrinkSeconds, 0.0f)),
        engine::CallFunc::create([this] { refresh(); }), engine::RemoveSelf::create(), nullptr));
    return true;
}
