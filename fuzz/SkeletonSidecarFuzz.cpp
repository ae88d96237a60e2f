// libFuzzer target: a skeleton's sidecar (its animations, their lengths and the skins), read as the
// cells and screens read it, and every animation it names played, queued and skinned over frames.
#include "FuzzSupport.h"
#include "engine/scene/SkeletonAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fuzz_support;
    quietLog();
    engine::Scene* scene = runningScene();
    writeScratchFile("fuzz/skeleton.anim.json", textOf(data, size));
    engine::SkeletonAnimation::purgeDataCache();
    engine::SkeletonAnimation* skeleton =
        engine::SkeletonAnimation::createWithBinaryFile("fuzz/skeleton.skel", "fuzz/skeleton.atlas", 1.0f);
    require(skeleton != nullptr);
    scene->addChild(skeleton);
    const std::size_t count = skeleton->getAnimationCount();
    for (std::size_t i = 0; i < count && i < 8; ++i) {
        const std::string name = skeleton->getAnimationName(i);
        skeleton->setAnimation(0, name, i % 2 == 0);
        skeleton->addAnimation(0, name, false, 0.1f * static_cast<float>(i));
        require(skeleton->getAnimationDuration(name) >= 0.0f);
        stepFrames(2);
    }
    skeleton->setSkin(count > 0 ? skeleton->getAnimationName(0) : std::string("default"));
    skeleton->setTimeScale(size % 3 == 0 ? 0.0f : 1.05f);
    stepFrames(2);
    skeleton->removeFromParent();
    stepFrames(1);
    return 0;
}
