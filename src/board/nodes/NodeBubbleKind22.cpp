#include "board/nodes/NodeBubbleKind22.h"

#include <algorithm>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLook = 2876;
constexpr int kShellName = 2881;
constexpr int kIdleFrom = 5;
constexpr int kIdleTo = 28;
constexpr int kHatchFrames = 40;
constexpr int kIdleSteps = 20;
constexpr float kIdleStepSeconds = 120.0f / 60.0f;
// One play of the idle, so that a wait never cuts it short.
constexpr float kIdleSeconds = (kIdleTo - kIdleFrom + 1) / 60.0f;

} // namespace

float NodeBubbleKind22::idleWaitFor(int draw)
{
    // Waits of 2 to 38 s spread the cells' wobbles. A draw of 0 would restart the wobble every
    // frame, so it never plays: such a cell wobbles back to back instead.
    const float wait = static_cast<float>(draw % kIdleSteps) * kIdleStepSeconds;
    return std::max(wait, kIdleSeconds);
}

bool NodeBubbleKind22::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind22;
    bindColoredLook(CellStrings::entry(kLook), true, 0);
    shell = content->getChildByName(CellStrings::entry(kShellName));
    color = 0;
    engine::Node* idler = engine::Node::create();
    addChild(idler);
    idler->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(idleWaitFor(std::rand())), engine::CallFunc::create([this] {
            if (mainTimeline) {
                mainTimeline->gotoFrameAndPlay(kIdleFrom, kIdleTo, false);
            }
        }),
        nullptr)));
    return true;
}

void NodeBubbleKind22::refresh()
{
    NodeBubbleColored::refresh();
    if (picture) {
        picture->setVisible(color != 0);
    }
    if (shell) {
        shell->setVisible(color == 0);
    }
}

void NodeBubbleKind22::grow()
{
    LayerBubbleBoard::playCsbEffect(this, "nearly/corr_experience.csb", kHatchFrames, 0, 0);
    refresh();
}
