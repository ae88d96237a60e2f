// Plays levels in this process, for the calibration of the made levels:
//
//   level_check RES_DIR FIRST LAST [--bucket N] [--seeds N] [--random] [--shots N]
//
// Prints one line a play: level, seed, player ("best" or "random"), won (1 or 0), shots fired,
// shots the level gives.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "LevelPlayer.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHostBridge.h"
#include "engine/platform/UserDefault.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RES_DIR FIRST LAST [--bucket N] [--seeds N] [--random] [--shots N]\n", argv[0]);
        return 2;
    }
    const std::string res = argv[1];
    const int first = std::atoi(argv[2]);
    const int last = std::atoi(argv[3]);
    int bucket = 0;
    int seeds = 3;
    int shots = 0;
    LevelPlayer::Aim aim = LevelPlayer::Aim::BiggestGroup;
    for (int i = 4; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--bucket") && i + 1 < argc) {
            bucket = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc) {
            seeds = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) {
            shots = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--random")) {
            aim = LevelPlayer::Aim::Random;
        }
    }
    // Placeholder pictures and the XML reader log as they go.
    engine::setLogSink([](const std::string&) {});
    engine::HostBridge::setCurrent(std::make_shared<engine::RecordingHostBridge>());
    engine::FileUtils::getInstance()->setSearchPaths({res + "/"});
    const std::string save =
        (std::filesystem::temp_directory_path() / ("level_check_" + std::to_string(::getpid()) + ".db")).string();
    engine::UserDefault::openAt(save);
    for (int level = first; level <= last; ++level) {
        for (int seed = 1; seed <= seeds; ++seed) {
            const LevelPlayer::Play play = LevelPlayer::play(level, bucket, static_cast<unsigned>(seed), aim, shots);
            std::printf("%d %d %s %d %d %d\n", level, seed, aim == LevelPlayer::Aim::Random ? "random" : "best",
                        play.won ? 1 : 0, play.fired, play.shots);
            std::fflush(stdout);
        }
    }
    engine::UserDefault::destroyInstance();
    std::filesystem::remove(save);
    return 0;
}
