#include "BenchSupport.h"

#include <cstdlib>
#include <string>

#include "common/Language.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace bench {

void useShippedResources()
{
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    static const bool ready = [] {
        char pattern[] = "/tmp/game-bench-XXXXXX";
        if (const char* folder = ::mkdtemp(pattern)) {
            engine::FileUtils::getInstance()->setWritablePath(std::string(folder) + "/");
            engine::UserDefault::openAt(std::string(folder) + "/settings.db");
        }
        engine::setLogSink([](const std::string&) {});
        loadLanguageTable();
        return true;
    }();
    (void)ready;
}

engine::Scene* freshScene()
{
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    return scene;
}

} // namespace bench
