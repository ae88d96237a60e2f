#pragma once

#include "board/nodes/NodeBubble.h"
#include "engine/base/Geometry.h"

// The cannon (kind 31): every second or third turn it fires a new coloured bubble into an empty
// cell near it. The node counts the turns, aims its skeleton and plays the firing; the board picks
// the target and places the bubble.
class NodeBubbleCannon : public NodeBubble {
public:
    static NodeBubbleCannon* create(int turnsPerShot);

    bool init() override;
    // Counts one turn; true when the cannon fires now (it then turns toward `target`, a position
    // in the field).
    bool fire(const engine::Vec2& target);
    // Degrees the skeleton turns to when firing from `from` at `target`.
    static float aimRotation(const engine::Vec2& from, const engine::Vec2& target);

    // Colour of every bubble this cannon fires; the board draws it on the first shot.
    int shotColor = 0;
    int turnCount = 0;
    engine::RefPtr<engine::SkeletonAnimation> effectAnim;
    int turnsPerShot = 2;

protected:
    NodeBubbleCannon() = default;

private:
    // "fire_on" looping when the next call fires, else "fire_off" once.
    void showReadiness(bool queued);
};
