/*
 * Sends a glowing streak and two particle effects along with something in flight, by running the
 * caller's action on each of them. All three start at the same position under the same parent, so
 * their paths coincide.
 */
#include "board/LayerBubbleBoard.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr float kStreakFade = 0.3f;
constexpr float kStreakSegment = 5.0f;
constexpr float kStreakStroke = 50.0f;
constexpr const char* kStreakTexture = "nearly/arm/user_wait.png";
constexpr const char* kTrailParticles[] = {"nearly/terrorist/ligh_hold.plist", "nearly/terrorist/ligh_bottom.plist"};

} // namespace

void LayerBubbleBoard::addFlightTrail(engine::Node* parent, const engine::Vec2& position,
                                      engine::FiniteTimeAction* action)
{
    if (parent == nullptr || action == nullptr) {
        return;
    }
    engine::MotionStreak* streak =
        engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakStroke, engine::Color3B::WHITE, kStreakTexture);
    streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
    streak->setPosition(position);
    parent->addChild(streak);
    // The streak takes the action itself and each particle system a clone, since a running action
    // keeps the state of a single target and cannot drive several nodes.
    streak->runAction(action);
    for (const char* file : kTrailParticles) {
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(file);
        particles->setPosition(position);
        parent->addChild(particles);
        particles->runAction(action->clone());
    }
}
