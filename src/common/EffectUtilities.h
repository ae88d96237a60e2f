#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}

// One-shot effects that clean up after themselves.

// Adds the layout file's node to `parent` at `position`, plays its timeline from frame 0 to
// `frames` once and removes the node after frames / 60 s. Returns the node, whose children the
// caller may look up and change before it goes; null (and nothing added) without a parent.
engine::Node* playLayoutEffectOnce(engine::Node* parent, const std::string& layoutFile, const engine::Vec2& position,
                                   int frames);

// Adds a particle system from the property-list file to `parent`, with the anchor, position and
// scale given; it removes itself once its last particles are gone. Null without a parent.
engine::ParticleSystemQuad* addParticleEffect(engine::Node* parent, const char* plistFile,
                                              const engine::Vec2& position, const engine::Vec2& anchor, float scale);
