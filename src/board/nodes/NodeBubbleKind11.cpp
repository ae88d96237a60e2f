/*
 * Runs a cell that idles without a picture while its colour is 0 and reveals the picture once a
 * colour is set. The caller must set color before grow, because both the refresh and the burst's
 * tint read it.
 */
#include "board/nodes/NodeBubbleKind11.h"

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLook = 2870;
constexpr int kTintName = 582;
constexpr int kIdleFrom = 5;
constexpr int kIdleTo = 150;
constexpr int kGrownFrame = 151;
constexpr int kBurstFrames = 20;
constexpr float kShowAfter = 0.25f;
constexpr float kFadeInSeconds = 0.083333f;

constexpr engine::Color3B kTints[] = {
    {230, 28, 22}, {253, 212, 15}, {22, 213, 47}, {6, 181, 255},
    {171, 70, 242}, {243, 78, 223}, {254, 144, 20}, {76, 241, 249},
};

} // namespace

engine::Color3B NodeBubbleKind11::growTint(int color)
{
    // Colours count from 1 and the table from 0: colour 3 takes kTints[2], while 0 or 9 gives
    // white.
    return (color >= 1 && color <= 8) ? kTints[color - 1] : engine::Color3B::WHITE;
}

bool NodeBubbleKind11::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind11;
    bindColoredLook(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(kIdleFrom, kIdleTo, true);
    color = 0;
    return true;
}

// The base refresh runs first; the visibility set after it keeps a colourless cell's picture
// hidden.
void NodeBubbleKind11::refresh()
{
    NodeBubbleColored::refresh();
    if (picture) {
        picture->setVisible(color != 0);
    }
}

void NodeBubbleKind11::grow()
{
    refresh();
    if (mainTimeline) {
        // Equal start and end frames hold the look on frame 151 and end the idle loop.
        mainTimeline->gotoFrameAndPlay(kGrownFrame, kGrownFrame, false);
    }
    // Hidden by opacity, not visibility, so that the fade below can bring it back.
    if (picture) {
        picture->setOpacity(0);
    }
    if (engine::Node* burst = LayerBubbleBoard::playCsbEffect(content, "nearly/corr_floor.csb", kBurstFrames, 0, 0)) {
        if (engine::Node* tinted = burst->getChildByName(CellStrings::entry(kTintName))) {
            tinted->setColor(growTint(color));
        }
    }
    if (picture) {
        // The picture waits 0.25 s under the burst, then fades in, and is fully shown about a
        // third of a second after grow.
        picture->runAction(engine::Sequence::create(engine::DelayTime::create(kShowAfter),
                                                    engine::FadeIn::create(kFadeInSeconds), nullptr));
    }
}
