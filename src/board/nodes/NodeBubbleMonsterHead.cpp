/*
 * Steps a skeleton through a cycle of three turns, two waiting poses and then an open mouth, and
 * tells the caller when the mouth opens.
 */
#include "board/nodes/NodeBubbleMonsterHead.h"

#include "board/nodes/CellLooks.h"
#include "common/Sound.h"

namespace {

constexpr int kCycle = 3;
constexpr float kAfterMouth = 0.83333f;

} // namespace

bool NodeBubbleMonsterHead::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleMonsterHead;
    content = engine::Node::create();
    addChild(content);
    skeleton = CellLooks::addSkeleton(content, "les_checked/les_discover/monster_head", "idle1");
    turnCount = 0;
    return true;
}

bool NodeBubbleMonsterHead::beginAddBubbles()
{
    ++turnCount;
    // Turns 1, 2 and 3 leave 1, 2 and 0, so the third lands in default; turn 4 leaves 1 and starts
    // over.
    switch (turnCount % kCycle) {
    case 1:
        skeleton->setAnimation(0, "idle2", true);
        playSound("tf_can_topic");
        return false;
    case 2:
        skeleton->setAnimation(0, "idle3", true);
        playSound("tf_can_topic");
        return false;
    default:
        skeleton->setAnimation(0, "open_mouth", false);
        // Queued behind the mouth, so the head returns to its first pose by itself.
        skeleton->addAnimation(0, "idle1", true, kAfterMouth);
        playSound("tf_cre_uri");
        return true;
    }
}
