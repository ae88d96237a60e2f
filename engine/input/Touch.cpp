/*
 * Keeps touch points in world coordinates and asks the director to convert them only when a view
 * location is read.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
Vec2 toView(const Vec2& world)
{
    return Director::getInstance()->convertToUI(world);
}
} // namespace

Touch* Touch::create(int id, float x, float y)
{
    Touch* touch = new Touch();
    touch->_id = id;
    // All three start equal, so getDelta is zero until the first moveTo.
    touch->_location = touch->_previousLocation = touch->_startLocation = Vec2(x, y);
    touch->autorelease();
    return touch;
}

Vec2 Touch::getLocationInView() const { return toView(_location); }
Vec2 Touch::getPreviousLocationInView() const { return toView(_previousLocation); }
Vec2 Touch::getStartLocationInView() const { return toView(_startLocation); }

void Touch::moveTo(float x, float y)
{
    // Saved before the overwrite: from (10, 10), moveTo(15, 12) gives a delta of (5, 2).
    _previousLocation = _location;
    _location = Vec2(x, y);
}

} // namespace engine
