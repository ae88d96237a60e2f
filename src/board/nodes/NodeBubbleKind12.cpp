/*
 * Keeps a needle node in line with needleAngle: refresh sets it at once, switchState turns it
 * gradually.
 */
#include "board/nodes/NodeBubbleKind12.h"

#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr int kLook = 2888;
constexpr int kNeedleName = 635;
constexpr float kSwitchSeconds = 0.2f;

} // namespace

bool NodeBubbleKind12::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind12;
    needleAngle = 0;
    setContentLayout(CellStrings::entry(kLook), false);
    needle = content->getChildByName(CellStrings::entry(kNeedleName));
    return true;
}

void NodeBubbleKind12::refresh()
{
    NodeBubble::refresh();
    if (needle) {
        needle->setRotation(static_cast<float>(needleAngle));
    }
}

void NodeBubbleKind12::switchState()
{
    // Without a needle there is nothing to animate, so the angle flips at once.
    if (!needle) {
        needleAngle = -needleAngle;
        return;
    }
    // The target is fixed now, but needleAngle keeps its old value until the callback: from 30 the
    // needle turns to -30 and only then does the field become -30.
    needle->runAction(engine::Sequence::create(
        engine::RotateTo::create(kSwitchSeconds, static_cast<float>(-needleAngle)),
        engine::CallFunc::create([this] { needleAngle = -needleAngle; }), nullptr));
}
