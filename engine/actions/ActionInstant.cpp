/*
 * Actions that do their whole work in a single update: call a closure, or change the target's
 * parent, visibility, position or mirroring. The progress passed in is ignored, so it is the base
 * class that decides when and how often update runs. A clone goes through the same factory with
 * the stored settings and begins without a target.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function)
{
    auto* action = new CallFunc();
    action->_function = function;
    return autoreleased(action);
}

// The closure is copied with what it captured by value; things captured by reference or pointer
// are shared by both actions.
CallFunc* CallFunc::clone() const
{
    return create(_function);
}

void CallFunc::update(float t)
{
    // Calling an empty std::function would throw, so an action made without a closure does
    // nothing.
    if (_function) {
        _function();
    }
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function)
{
    auto* action = new CallFuncN();
    action->_function = function;
    return autoreleased(action);
}

CallFuncN* CallFuncN::clone() const
{
    return create(_function);
}

void CallFuncN::update(float t)
{
    if (_function) {
        _function(_target);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    return autoreleased(action);
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(_cleanup);
}

void RemoveSelf::update(float t)
{
    if (_target != nullptr) {
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

Show* Show::create() { return autoreleased(new Show()); }
Show* Show::clone() const { return create(); }
void Show::update(float t)
{
    if (_target != nullptr) {
        _target->setVisible(true);
    }
}

Hide* Hide::create() { return autoreleased(new Hide()); }
Hide* Hide::clone() const { return create(); }
void Hide::update(float t)
{
    if (_target != nullptr) {
        _target->setVisible(false);
    }
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// Depends on the state found at run time, so running it twice restores the first state.
void ToggleVisibility::update(float t)
{
    if (_target != nullptr) {
        _target->setVisible(!_target->isVisible());
    }
}

Place* Place::create(const Vec2& position)
{
    auto* action = new Place();
    action->_position = position;
    return autoreleased(action);
}

Place* Place::clone() const
{
    return create(_position);
}

void Place::update(float t)
{
    if (_target != nullptr) {
        _target->setPosition(_position);
    }
}

FlipX* FlipX::create(bool flipped)
{
    auto* action = new FlipX();
    action->_flipped = flipped;
    return autoreleased(action);
}

FlipX* FlipX::clone() const
{
    return create(_flipped);
}

void FlipX::update(float t)
{
    // The cast gives null both for a node that is not a Sprite and for a missing target, so one
    // test covers both.
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) {
        sprite->setFlippedX(_flipped);
    }
}

FlipY* FlipY::create(bool flipped)
{
    auto* action = new FlipY();
    action->_flipped = flipped;
    return autoreleased(action);
}

FlipY* FlipY::clone() const
{
    return create(_flipped);
}

void FlipY::update(float t)
{
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) {
        sprite->setFlippedY(_flipped);
    }
}

} // namespace engine
