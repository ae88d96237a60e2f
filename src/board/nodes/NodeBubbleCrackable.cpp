#include "board/nodes/NodeBubbleCrackable.h"

#include <algorithm>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2958;
constexpr int kEffectLook = 2960;
constexpr int kFramesPerStage = 30;
constexpr int kBreakingStage = 2;

void standOn(engine::ActionTimeline* timeline, int frame)
{
    if (timeline != nullptr) {
        timeline->gotoFrameAndPlay(frame, frame, false);
    }
}

} // namespace

bool NodeBubbleCrackable::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleCrackable;
    setContentLayout(CellStrings::entry(kLook), true, 0);

    // The effect draws below the cells, on the board's under layer. A cell made without a board
    // (the level editor, a tool) has nowhere to put it and goes without.
    LayerBubbleBoard* board = LayerBubbleBoard::instance;
    if (board != nullptr && board->underLayer != nullptr) {
        const std::string& effectPath = CellStrings::entry(kEffectLook);
        effectNode = addLayout(board->underLayer, effectPath, 0, "");
        effectNode->setScale(board->bubbleScale);
        effectNode->setPosition(getPosition());
        effectTimeline = runLayoutTimeline(effectNode.get(), effectPath);
        standOn(effectTimeline.get(), 0);
    }
    angle = 0;
    return true;
}

void NodeBubbleCrackable::update(float /*dt*/)
{
    if (effectNode) {
        effectNode->setPosition(getPosition() + content->getPosition());
    }
}

void NodeBubbleCrackable::refresh()
{
    NodeBubble::refresh();
    if (crackStage >= 0) {
        standOn(mainTimeline.get(), std::min(crackStage, kBreakingStage) * kFramesPerStage);
    }
    standOn(effectTimeline.get(), 0);
    content->setRotation(static_cast<float>(angle));
    if (effectNode) {
        effectNode->setRotation(static_cast<float>(angle));
    }
}

bool NodeBubbleCrackable::crack()
{
    const int before = crackStage++;
    if (before < 0) {
        return false;
    }
    if (before >= kBreakingStage) {
        return true;
    }
    // Stage 0 cracks over frames 0..30, stage 1 over 30..60; the effect plays its crack each time.
    mainTimeline->gotoFrameAndPlay(before * kFramesPerStage, (before + 1) * kFramesPerStage, false);
    if (effectTimeline) {
        effectTimeline->gotoFrameAndPlay(0, kFramesPerStage, false);
    }
    return false;
}
