/*
 * Shows a worm while the colour is 0 and the coloured picture otherwise; refresh makes that
 * switch. shrink counts the lives down and, once they are gone, gives the cell a colour and
 * changes its type. grow shows the current colour with a fade.
 */
#include "board/nodes/NodeBubbleWorm.h"

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "common/Sound.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLook = 2924;
constexpr int kStartLives = 3;
constexpr float kWormScale = 1.16f;
constexpr float kIdleAfterHit = 1.5f;
constexpr int kTurnEffectFrames = 60;
constexpr float kGrowFadeSeconds = 0.166667f;
const char* const kTurnEffect = "nearly/real_high.csb";

} // namespace

bool NodeBubbleWorm::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleWorm;
    bindColoredLook(CellStrings::entry(kLook), true, 0);
    color = 0;
    wormAnim = makeSkeleton("les_checked/les_difficult/Spin_Worm.skel", "les_checked/les_difficult/Spin_Worm.atlas");
    content->addChild(wormAnim.get());
    wormAnim->setPosition(0, -55);
    wormAnim->setAnimation(0, "idle", true);
    lives = kStartLives;
    return true;
}

void NodeBubbleWorm::refresh()
{
    NodeBubbleColored::refresh();
    if (picture) {
        picture->setVisible(color != 0);
    }
    if (wormAnim) {
        wormAnim->setVisible(color == 0);
        // mirrored may be set after init, so it takes effect here; a negative x scale flips the
        // worm.
        wormAnim->setScale(mirrored ? -kWormScale : kWormScale, kWormScale);
    }
}

void NodeBubbleWorm::shrink(bool hit)
{
    // Three hits take the lives 3, 2, 1, 0, and the call after that turns the cell, whether `hit`
    // is true or not.
    if (lives < 1) {
        playSound("tf_pri_young");
        LayerBubbleBoard::playCsbEffect(this, kTurnEffect, kTurnEffectFrames, 0, 0);
        // The colour is set before refresh, which hides the worm and shows the picture only for a
        // colour other than 0. Without a board instance a level colour is drawn instead.
        color = LayerBubbleBoard::instance != nullptr ? LayerBubbleBoard::instance->pickBottomBubbleColor()
                                                      : LayerBubbleBoard::randomLevelColor();
        refresh();
        type = BubbleColored;
        return;
    }
    if (hit) {
        --lives;
        if (wormAnim) {
            wormAnim->setAnimation(0, "active", false);
            wormAnim->addAnimation(0, "idle", true, kIdleAfterHit);
        }
    }
}

void NodeBubbleWorm::grow()
{
    // Brings the picture into view first; the fade below then starts from opacity 0.
    refresh();
    LayerBubbleBoard::playCsbEffect(this, kTurnEffect, kTurnEffectFrames, 0, 0);
    if (picture) {
        picture->setOpacity(0);
        picture->runAction(engine::FadeIn::create(kGrowFadeSeconds));
    }
}
