/*
 * Creates layout and particle effects under a given parent and arranges their removal at the
 * moment of creation. Layout effects leave after a timed wait, particle effects through the
 * engine's own finish handling. Callers must not keep the returned pointer beyond that.
 */
#include "common/EffectUtilities.h"

#include "common/NodeUtilities.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

engine::Node* playLayoutEffectOnce(engine::Node* parent, const std::string& layoutFile, const engine::Vec2& position,
                                   int frames)
{
    if (!parent) {
        return nullptr;
    }
    // A negative frame count becomes 0, which leaves no delay before the removal.
    const int lastFrame = frames > 0 ? frames : 0;
    engine::Node* effect = engine::CSLoader::createNode(layoutFile);
    effect->setPosition(position);
    parent->addChild(effect);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(layoutFile);
    // The timeline has to run on the node for its frames to advance.
    effect->runAction(timeline);
    timeline->gotoFrameAndPlay(0, lastFrame, false);
    // The removal is timed by frame count rather than by the timeline's end: 90 frames at 60 a
    // second give 1.5 s.
    effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(lastFrame) / kTimelineFramesPerSecond),
        engine::RemoveSelf::create(), nullptr));
    return effect;
}

engine::ParticleSystemQuad* addParticleEffect(engine::Node* parent, const char* plistFile,
                                              const engine::Vec2& position, const engine::Vec2& anchor, float scale)
{
    if (!parent) {
        return nullptr;
    }
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(plistFile ? plistFile : "");
    // A failed creation returns null just as a missing parent does, so callers check one result
    // for both.
    if (!particles) {
        return nullptr;
    }
    particles->setAnchorPoint(anchor);
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setAutoRemoveOnFinish(true);
    parent->addChild(particles);
    return particles;
}
