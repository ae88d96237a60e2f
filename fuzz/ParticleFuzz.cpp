// libFuzzer target: a particle system from a property list, as the effects make one, run over
// frames, stopped and reset.
#include "FuzzSupport.h"
#include "engine/platform/PropertyListReader.h"
#include "engine/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fuzz_support;
    quietLog();
    engine::Scene* scene = runningScene();
    engine::ValueMap properties;
    std::string error;
    if (!engine::PropertyListReader::parse(reinterpret_cast<const char*>(data), size, properties, error)) {
        return 0;
    }
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(properties);
    if (particles == nullptr) {
        return 0;
    }
    scene->addChild(particles);
    stepFrames(4);
    particles->stopSystem();
    stepFrames(1);
    particles->resetSystem();
    stepFrames(2);
    particles->removeFromParent();
    stepFrames(1);
    return 0;
}
