// libFuzzer target: a layout file and its timeline, as screens load them: the node tree built from
// it, the timeline run on it over a few frames, and both built again from the cache.
#include "FuzzSupport.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fuzz_support;
    quietLog();
    engine::Scene* scene = runningScene();
    writeScratchFile("fuzz/layout.csb", textOf(data, size));
    engine::CSLoader::getInstance()->purgeCache();
    for (int round = 0; round < 2; ++round) {
        engine::Node* node = engine::CSLoader::createNode("fuzz/layout.csb");
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline("fuzz/layout.csb");
        require(node != nullptr && timeline != nullptr);
        scene->addChild(node);
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
        stepFrames(3);
        timeline->gotoFrameAndPause(size % 200);
        stepFrames(1);
        node->removeFromParent();
    }
    stepFrames(1);
    return 0;
}
