/*
 * Loads emitter settings from a property list and tracks only the time an emitter runs, so that a
 * finished one can leave its parent. The factories build a system and fill it from a file, a map
 * or a bare count; file contents pass through a cache shared by all systems. Once the node enters
 * a scene, update adds up elapsed time, ends emission when a finite duration is reached, and then
 * waits for the last particles' lifespan. Elapsed time, the active flag and the stop time together
 * decide whether the system still runs.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Timing.h"
#include "engine/platform/FileCache.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

float number(const ValueMap& map, const char* key, float fallback)
{
    auto found = map.find(key);
    if (found == map.end()) {
        return fallback;
    }
    // NaN or infinity in the list also yields the fallback, so later clamps and time comparisons
    // work on finite numbers.
    float value = found->second.asFloat();
    return std::isfinite(value) ? value : fallback;
}

// Counts and codes in a property list are written as reals; one far outside the int range (a
// damaged file) saturates instead of overflowing the conversion.
int whole(const ValueMap& map, const char* key, int fallback)
{
    return saturatingInt(static_cast<double>(number(map, key, static_cast<float>(fallback))));
}

// Property lists, read once (a missing one too): a cached layout's particles build without a
// look at the disk.
FileCache<ValueMap>& fileCache()
{
    static FileCache<ValueMap> cache;
    return cache;
}

std::shared_ptr<const ValueMap> dictionaryOfFile(const std::string& plistFile)
{
    if (auto cached = fileCache().find(plistFile)) {
        return cached;
    }
    FileUtils* files = FileUtils::getInstance();
    auto dictionary = std::make_shared<ValueMap>();
    if (!plistFile.empty() && files->isFileExist(plistFile)) {
        *dictionary = files->getValueMapFromFile(plistFile);
    }
    // A missing file is stored as an empty map, which initWithFile takes as the sign of failure.
    fileCache().keep(plistFile, dictionary);
    return dictionary;
}

} // namespace

const ValueMap& ParticleSystem::getProperties() const
{
    // Systems built without a dictionary, or from an unreadable file, share this empty map, so the
    // returned reference stays valid.
    static const ValueMap none;
    return _properties != nullptr ? *_properties : none;
}

void ParticleSystem::purgeFileCache()
{
    // Existing systems keep their settings, because each holds its own shared pointer to the map.
    fileCache().clear();
}

bool ParticleSystem::initWithTotalParticles(int count)
{
    _totalParticles = count > 0 ? count : 0;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary)
{
    return initWithProperties(std::make_shared<const ValueMap>(dictionary));
}

bool ParticleSystem::initWithProperties(std::shared_ptr<const ValueMap> properties)
{
    // The pointer must not be null: it is dereferenced on the next line.
    _properties = std::move(properties);
    const ValueMap& dictionary = *_properties;
    initWithTotalParticles(whole(dictionary, "maxParticles", 0));
    _duration = number(dictionary, "duration", DURATION_INFINITY);
    // Every negative duration becomes the exact constant, because update tests for infinity by
    // equality; -0.5 in a list therefore means endless.
    if (_duration < 0.0f) {
        _duration = DURATION_INFINITY;
    }
    int positionType = whole(dictionary, "positionType", 0);
    _positionType = positionType == 1   ? PositionType::RELATIVE
                    : positionType == 2 ? PositionType::GROUPED
                                        : PositionType::FREE;
    _life = std::max(0.0f, number(dictionary, "particleLifespan", 0.0f));
    _lifeVar = std::max(0.0f, number(dictionary, "particleLifespanVariance", 0.0f));
    _emissionRate = number(dictionary, "emissionRate", 0.0f);
    auto texture = dictionary.find("textureFileName");
    if (texture != dictionary.end()) {
        _textureFile = texture->second.asString();
    }
    // Both factors must be present; with just one, the premultiplied-alpha default stays. Negative
    // values are raised to 0 before the unsigned cast, which would otherwise wrap them to huge
    // numbers.
    if (dictionary.count("blendFuncSource") != 0 && dictionary.count("blendFuncDestination") != 0) {
        _blendFunc = BlendFunc{static_cast<unsigned int>(std::max(0, whole(dictionary, "blendFuncSource", GL_ONE))),
                               static_cast<unsigned int>(std::max(0, whole(dictionary, "blendFuncDestination", GL_ZERO)))};
    }
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    _file = plistFile;
    std::shared_ptr<const ValueMap> dictionary = dictionaryOfFile(plistFile);
    if (dictionary->empty()) {
        log("particles: cannot read \"%s\"; the system finishes at once", plistFile.c_str());
        initWithTotalParticles(0);
        // With lifespans still at 0, the first update already counts as finished.
        _duration = 0.0f;
        return true;
    }
    return initWithProperties(std::move(dictionary));
}

bool ParticleSystem::isRunningParticles() const
{
    if (_active) {
        return true;
    }
    // Counts from the end of emission: stopped at 1.0 with lifespan 0.5 and variance 0.25, it runs
    // until about 1.75 seconds.
    return _elapsed < _stoppedAt + _life + _lifeVar - kTimeEpsilon;
}

void ParticleSystem::stopSystem()
{
    // A repeated call keeps the first stop time, so it cannot prolong the wait for the last
    // particles.
    if (_active) {
        _active = false;
        _stoppedAt = _elapsed;
    }
}

void ParticleSystem::resetSystem()
{
    _active = true;
    _elapsed = 0.0;
    _stoppedAt = -1.0;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt)
{
    _elapsed += dt;
    if (_active && _duration != DURATION_INFINITY && _elapsed >= _duration - kTimeEpsilon) {
        _active = false;
        // Uses the duration, not the elapsed time, so a long frame that overshoots the end doesn't
        // lengthen the particles' remaining life.
        _stoppedAt = _duration;
    }
    if (!_active && _autoRemoveOnFinish && !isRunningParticles()) {
        // The scheduler keeps this node alive until the end of the frame.
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

ParticleSystemQuad* ParticleSystemQuad::create()
{
    auto* system = new ParticleSystemQuad();
    system->initWithTotalParticles(0);
    // The caller gets an autoreleased object and must retain it or add it to a parent to keep it.
    system->autorelease();
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    auto* system = new ParticleSystemQuad();
    system->initWithFile(plistFile);
    system->autorelease();
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::create(const ValueMap& dictionary)
{
    auto* system = new ParticleSystemQuad();
    system->initWithDictionary(dictionary);
    system->autorelease();
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count)
{
    auto* system = new ParticleSystemQuad();
    system->initWithTotalParticles(count);
    system->autorelease();
    return system;
}

} // namespace engine
