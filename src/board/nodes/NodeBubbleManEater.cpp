/*
 * Feeds coloured bubbles to a skeleton until three are eaten. swallow counts a bubble at once,
 * then lets the animation catch up: the mouth opens while the bubble moves into the look, shrinks
 * and removes itself.
 */
#include "board/nodes/NodeBubbleManEater.h"

#include "board/nodes/CellLooks.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr int kCapacity = 3;
constexpr float kAfterBite = 0.833333f;
constexpr float kShrinkSeconds = 0.5f;
const engine::Vec2 kShrinkTarget(0.0f, 50.0f);

} // namespace

bool NodeBubbleManEater::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleManEater;
    content = engine::Node::create();
    addChild(content);
    skeleton = CellLooks::addSkeleton(content, "les_checked/les_critical/ManEater", "idle", drawPaceScale(), 0,
                                      "ManEater");
    eatenCount = 0;
    return true;
}

int NodeBubbleManEater::swallow(NodeBubble* bubble)
{
    bool swallowed = false;
    if (bubble != nullptr && eatenCount < kCapacity && bubble->type == BubbleColored) {
        swallowed = true;
        // Counting before the animation means a bubble landing during the half second of shrinking
        // already meets the new count.
        ++eatenCount;
        playSound("tf_alm_boolean");
        skeleton->setAnimation(0, "open_mouth", false);
        skeleton->addAnimation(0, "idle", false, kAfterBite);
        // The bubble has to hang under the content first, because the move's target is given in
        // its parent's coordinates.
        CellLooks::reparentInPlace(bubble, content);
        bubble->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kShrinkSeconds, kShrinkTarget),
                                  engine::ScaleTo::create(kShrinkSeconds, 0.0f)),
            engine::CallFunc::create([this] {
                if (eatenCount == kCapacity) {
                    content->setVisible(false);
                }
                refresh();
            }),
            engine::RemoveSelf::create(), nullptr));
    }
    // The third bubble is eaten and still reports kFull: the count goes from 2 to 3 before this
    // test.
    if (eatenCount == kCapacity) {
        return kFull;
    }
    return swallowed ? kSwallowed : kNotSwallowed;
}
