#pragma once

#include "engine/scene/Node.h"

// The four colour charge meters beside the shooter. For now they answer the calls the landing,
// the drop and the pops make; the meters themselves come with the shooter's display.
class NodeShooterBall : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeShooterBall)

    void clearKeyboardBall() {}
    void clearAllDisplay() {}
    void fillGreenTailor() {}
    void fillFireParis(const engine::Vec2& /*from*/) {}
    // Fills meter `meter` by `amount` from the point; true when it became full.
    bool fillBallFull(int /*meter*/, const engine::Vec2& /*from*/, int /*amount*/) { return false; }

protected:
    NodeShooterBall() = default;
};
