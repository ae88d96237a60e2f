#pragma once

#include "board/nodes/NodeBubble.h"

// The counter cell (kind 21): counts down from 5; when it runs out the board puts a coloured
// bubble in its place.
class NodeBubbleCounter : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleCounter)

    bool init() override;
    void refresh() override;
    // Sets the sprite's number picture for counts 1..5; any other count leaves it.
    static void showNumber(engine::Sprite* sprite, int count);
    // One step down with its effect; true while the count stays above 0. A counter at 0 answers
    // false and changes nothing.
    bool decrement();

    // The number shown, never below 0.
    int& count = colorValue;
    engine::RefPtr<engine::Sprite> numberSprite;

protected:
    NodeBubbleCounter() = default;
};
