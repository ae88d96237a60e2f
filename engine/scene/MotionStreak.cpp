/*
 * Records the path of a moving node as a queue of aged points, oldest in front. While the node is
 * in the running scene, the scheduled update ages the points, drops the expired ones and then
 * samples the current position. Leaving the scene stops the ageing but keeps the points, so a node
 * that returns still has its old trail.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/Texture2D.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                   const std::string& texturePath)
{
    Texture2D* texture = texturePath.empty() ? nullptr : TextureCache::getInstance()->addImage(texturePath);
    MotionStreak* streak = create(fadeTime, minSegment, strokeWidth, color, texture);
    // Set again so that the given path is kept even when there is no texture to take it from.
    streak->_texturePath = texturePath;
    return streak;
}

MotionStreak* MotionStreak::create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                   Texture2D* texture)
{
    auto* streak = new MotionStreak();
    streak->initWith(fadeTime, minSegment, strokeWidth, color, texture);
    streak->autorelease();
    return streak;
}

// Defined here, where Texture2D is a complete type; the header only forward-declares it for the
// RefPtr.
MotionStreak::~MotionStreak() = default;

bool MotionStreak::initWith(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                            Texture2D* texture)
{
    _fadeTime = fadeTime > 0.0f ? fadeTime : 0.0f;
    _minSegment = minSegment > 0.0f ? minSegment : 0.0f;
    _stroke = strokeWidth;
    setColor(color);
    if (texture != nullptr) {
        _texture = texture;
        _texturePath = texture->getPath();
    }
    // The streak lies in its parent's space; its own position is the head of the trail.
    setAnchorPoint(Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    return true;
}

void MotionStreak::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::update(float dt)
{
    for (Point& point : _points) {
        point.age += dt;
    }
    // Points age by the same dt and join at the back, so the front is the oldest and checking it
    // is enough.
    while (!_points.empty() && _points.front().age >= _fadeTime) {
        _points.pop_front();
    }
    const Vec2& head = getPosition();
    // With a minimum of 10 and 4 units moved per frame in a straight line, points fall at 0, 12,
    // 24. An empty queue takes a point even if the node stands still.
    if (_points.empty() || _points.back().position.distance(head) >= _minSegment) {
        _points.push_back(Point{head, 0.0f});
    }
}

} // namespace engine
