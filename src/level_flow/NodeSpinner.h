#pragma once

#include "engine/scene/Node.h"

// A node that turns to face the way it moves, for the board's flying effects: every frame it has
// moved, its rotation follows the step it made. Standing still keeps the last rotation.
class NodeSpinner : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeSpinner)

    bool init() override;
    void update(float dt) override;

protected:
    NodeSpinner() = default;

private:
    engine::Vec2 _lastPosition;
};
