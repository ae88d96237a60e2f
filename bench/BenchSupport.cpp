#include "BenchSupport.h"

#include <cstdlib>
#include <string>

#include "common/Language.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace bench {

void useShippedResources()
{
    static const bool ready = [] {
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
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

} // namespace bench
