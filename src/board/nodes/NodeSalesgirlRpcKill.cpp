/*
 * Draws the core as a stack of layers: an element skeleton, a holder, a mirror skeleton and a
 * frame. init builds the stack, refresh picks the skin and idle animations from the colour, the
 * hits left and the holder's content, and the break methods play the reaction to a hit. playBreak
 * reads hitsLeft without lowering it, so the count has to be updated before the call.
 */
#include "board/nodes/NodeSalesgirlRpcKill.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kCharacterName = 2990;
constexpr int kHits = 3;
constexpr float kHolderScale = 1.3f;
const char* const kElementStem = "les_checked/les_calendar/BossElementEffect";
const char* const kMirrorStem = "les_checked/les_calendar/BossMirrorEffect";
const char* const kFramePicture = "nearly/active/forward_only/diff_call.png";
const char* const kInactiveSkin = "UnActive";

} // namespace

NodeSalesgirlRpcKill* NodeSalesgirlRpcKill::create(int color)
{
    auto* cell = new NodeSalesgirlRpcKill();
    return CellLooks::finishWithColor(cell, cell->init(), color);
}

bool NodeSalesgirlRpcKill::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleSalesgirlRpcKill;
    content = engine::Node::create();
    addChild(content);
    // The look is made of skeletons here, so the cell has no main timeline after init.
    mainTimeline.reset();

    // In drawing order: each one above the one before.
    elementEffect = makeSkeleton(std::string(kElementStem) + ".skel", std::string(kElementStem) + ".atlas");
    content->addChild(elementEffect);
    holderNode = engine::Node::create();
    holderNode->setScale(kHolderScale);
    content->addChild(holderNode);
    mirrorEffect = makeSkeleton(std::string(kMirrorStem) + ".skel", std::string(kMirrorStem) + ".atlas");
    content->addChild(mirrorEffect);
    CellLooks::addSkeleton(mirrorEffect, kMirrorStem, "Light");
    frameSprite = engine::Sprite::create(kFramePicture);
    content->addChild(frameSprite);
    hitsLeft = kHits;
    return true;
}

std::string NodeSalesgirlRpcKill::skinFor(int color, bool holdsCharacter)
{
    // Colour 5 with the character gives "5"; without the character, or outside 1..8, the inactive
    // skin is used.
    if (!holdsCharacter || color < 1 || color > 8) {
        return kInactiveSkin;
    }
    return std::to_string(color);
}

void NodeSalesgirlRpcKill::refresh()
{
    NodeBubble::refresh();
    // The character is looked up on each refresh, so moving it in or out of the holder changes the
    // skin only at the next one.
    const bool holdsCharacter = holderNode->getChildByName(CellStrings::entry(kCharacterName)) != nullptr;
    elementEffect->setSkin(skinFor(color, holdsCharacter));
    elementEffect->setAnimation(0, "Wait", true);
    // Three hits left give "Wait1", two "Wait2", one "Wait3"; at zero the mirror keeps the
    // animation it has.
    if (hitsLeft >= 1 && hitsLeft <= kHits) {
        mirrorEffect->setAnimation(0, "Wait" + std::to_string(kHits + 1 - hitsLeft), false);
    }
}

void NodeSalesgirlRpcKill::playBreak()
{
    if (hitsLeft > 0) {
        // Two hits left play "Clear1" and one plays "Clear2"; at three nothing has been hit yet,
        // so nothing plays.
        if (hitsLeft < kHits) {
            mirrorEffect->setAnimation(0, "Clear" + std::to_string(kHits - hitsLeft), false);
        }
        return;
    }
    playShatter();
}

void NodeSalesgirlRpcKill::playShatter()
{
    // Takes off the light that init attached to the mirror; refresh does not put it back.
    mirrorEffect->removeAllChildren();
    mirrorEffect->setAnimation(0, "Clear3", false);
    elementEffect->setAnimation(0, "Bomb", false);
}

void NodeSalesgirlRpcKill::rebuildLook()
{
    NodeBubble::rebuildLook();
    // Only a negative delay counts as unmarked, so a delay of zero still shows the frame.
    if (removeDelay < 0.0f) {
        frameSprite->setVisible(false);
        return;
    }
    frameSprite->setVisible(true);
}
