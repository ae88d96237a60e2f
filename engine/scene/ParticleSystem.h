#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

// A particle emitter as far as timing goes: it emits for its duration (DURATION_INFINITY: without
// end), then stops; its particles live up to particleLifespan + particleLifespanVariance seconds
// after they are emitted. No particle is simulated.
//
// Auto-remove: a system set to remove itself on finish takes itself out of its parent (with
// cleanup) on the first frame at which duration + particleLifespan + particleLifespanVariance
// seconds have passed since it started (its last particles are then gone). An infinite system
// never finishes, and stopSystem ends emission at once (the removal follows once the lifespan of
// its last particles has passed).
class ParticleSystem : public Node {
public:
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr float DURATION_INFINITY = -1.0f;

    // Emission time in seconds, or DURATION_INFINITY.
    void setDuration(float duration) { _duration = duration; }
    float getDuration() const { return _duration; }
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setTotalParticles(int count) { _totalParticles = count; }
    int getTotalParticles() const { return _totalParticles; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }
    void setLife(float life) { _life = life; }
    float getLife() const { return _life; }
    void setLifeVar(float variance) { _lifeVar = variance; }
    float getLifeVar() const { return _lifeVar; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    const std::string& getTextureFile() const { return _textureFile; }

    // Emitting: from the start (or resetSystem) until the duration has passed or stopSystem.
    bool isActive() const { return _active; }
    // Seconds since the system started.
    float getElapsed() const { return static_cast<float>(_elapsed); }
    // Active, or its particles are still alive.
    bool isRunningParticles() const;
    void stopSystem();
    void resetSystem();

    // Every key of the property list, as read (for keys the system has no field for).
    const ValueMap& getProperties() const;
    const std::string& getFile() const { return _file; }

    void update(float dt) override;
    // The update is scheduled only while the node is in the running scene: a tree built and let
    // go without ever being shown holds nothing until a frame.
    void onEnter() override;
    void onExit() override;

    // Property lists are read once per file name (a missing one too) and kept until this, or
    // until the search paths change.
    static void purgeFileCache();

protected:
    ParticleSystem() = default;
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dictionary);
    // Shared: the systems of one file hold one copy of its keys.
    bool initWithProperties(std::shared_ptr<const ValueMap> properties);
    bool initWithTotalParticles(int count);

private:
    std::string _file;
    std::shared_ptr<const ValueMap> _properties;
    float _duration = DURATION_INFINITY;
    int _totalParticles = 0;
    PositionType _positionType = PositionType::FREE;
    float _emissionRate = 0.0f;
    float _life = 0.0f;
    float _lifeVar = 0.0f;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string _textureFile;
    bool _autoRemoveOnFinish = false;
    bool _active = true;
    double _elapsed = 0.0;
    // When emission ended (the duration, or a stopSystem call), in seconds since the start.
    double _stoppedAt = -1.0;
};

// The particle system the game creates: from a property-list file (".plist") read through the
// file utilities. Keys read: "duration" (-1 infinite), "maxParticles", "positionType" (0 free,
// 1 relative, 2 grouped), "particleLifespan", "particleLifespanVariance", "emissionRate",
// "textureFileName", "blendFuncSource" / "blendFuncDestination"; every key is kept in
// getProperties. A missing or unreadable file gives one log line and a system of duration 0
// without particles, which finishes at once.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* create(const ValueMap& dictionary);
    static ParticleSystemQuad* createWithTotalParticles(int count);

private:
    ParticleSystemQuad() = default;
};

} // namespace engine
