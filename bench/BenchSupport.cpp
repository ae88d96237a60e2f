/*
 * Prepares the process-wide state that benchmarks run on: file search, settings, log, text table
 * and director. One-time work sits in the initializers of function-local statics, so the first
 * caller triggers it, and setting up the resources creates the scratch folder on the way.
 */
#include "BenchSupport.h"

#include <cstdlib>
#include <ftw.h>
#include <string>

#include "common/Language.h"
#include "StopSignals.h"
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
        engine::FileUtils::getInstance()->setWritablePath(scratchFolder());
        engine::UserDefault::openAt(scratchFolder() + "settings.db");
        engine::setLogSink([](const std::string&) {});
        loadLanguageTable();
        return true;
    }();
    (void)ready;
}

const std::string& scratchFolder()
{
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp. mkdtemp then overwrites the X's in place,
        // so pattern holds the real name afterwards.
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/game-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        // Static so that the captureless exit handler can reach it, and constructed before that
        // handler is registered, so it is destroyed only after the handler has run.
        static std::string removeAtExit;
        removeAtExit = pattern;
        // A benchmark run stopped by SIGTERM or SIGINT removes it too.
        StopSignals::removeOnSignal(pattern);
        StopSignals::installImmediate();
        // Runs after the settings store has closed: the store is opened after this is registered.
        std::atexit([] {
            ::nftw(removeAtExit.c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); },
                16, FTW_DEPTH | FTW_PHYS);
        });
        return pattern + "/";
    }();
    return folder;
}

// The reset comes before the new scene is created and run, so treat pointers from an earlier call
// as dead.
engine::Scene* freshScene()
{
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    return scene;
}

} // namespace bench
