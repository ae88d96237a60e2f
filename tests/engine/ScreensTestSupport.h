#pragma once

// Shared by the tests of widgets, layouts, timelines, skeletons and effects: a running scene, a
// scratch folder on the search paths for the files a test writes, and touch helpers.

#include <string>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/ServiceTestSupport.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"

namespace engine::test {

class ScreensTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({folder.path()});
        CSLoader::getInstance()->purgeCache();
        SkeletonAnimation::purgeDataCache();
        ParticleSystem::purgeFileCache();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        CSLoader::getInstance()->purgeCache();
        SkeletonAnimation::purgeDataCache();
        ParticleSystem::purgeFileCache();
        FileUtils::getInstance()->setSearchPaths(_savedSearchPaths);
    }

    // Writes a file into the scratch folder (which is on the search paths) under `name`.
    void writeAsset(const std::string& name, const std::string& text)
    {
        std::string path = folder.file(name);
        std::size_t slash = name.find_last_of('/');
        if (slash != std::string::npos) {
            FileUtils::getInstance()->createDirectory(folder.file(name.substr(0, slash)));
        }
        engine_test::writeFile(path, text);
    }

    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }
    void touchDown(float x, float y, int id = 1) { dispatcher()->injectTouchBegan(id, x, y); }
    void touchMove(float x, float y, int id = 1) { dispatcher()->injectTouchMoved(id, x, y); }
    void touchUp(float x, float y, int id = 1) { dispatcher()->injectTouchEnded(id, x, y); }
    void tap(float x, float y, int id = 1)
    {
        touchDown(x, y, id);
        touchUp(x, y, id);
    }

    engine_test::ScratchFolder folder;

private:
    std::vector<std::string> _savedSearchPaths;
};

} // namespace engine::test
