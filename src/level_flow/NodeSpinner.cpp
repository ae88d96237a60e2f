/*
 * Turns a node toward its latest movement by comparing positions frame by frame.
 */
#include "level_flow/NodeSpinner.h"

#include <cmath>

bool NodeSpinner::init()
{
    if (!Node::init()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void NodeSpinner::update(float /*dt*/)
{
    const engine::Vec2 position = getPosition();
    if (position == _lastPosition) {
        return;
    }
    const engine::Vec2 step = position - _lastPosition;
    // A step straight down gives rotation 0, right -90, up -180.
    setRotation(-(std::atan2(step.y, step.x) * 360.0f / 6.283185f) - 90.0f);
    _lastPosition = position;
}
