#pragma once

// What the fuzz targets share besides the level checks: a quiet log, the input as text, a folder of
// the process's own for the files a reader must find through the file utilities (removed when
// the process ends), and a running scene for what needs frames.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fuzz_support {

// Readers write a log line for every odd input; a fuzzer would print millions.
inline void quietLog()
{
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The first search path and the writable path, in the working folder (the run's findings folder);
// made once, removed at exit.
inline const std::string& scratchFolder()
{
    static const std::string folder = [] {
        char here[4096];
        if (::getcwd(here, sizeof here) == nullptr) {
            std::abort();
        }
        std::string pattern = std::string(here) + "/scratch-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (made == nullptr) {
            std::abort();
        }
        std::string path = std::string(made) + "/";
        static std::string removeAtExit;
        removeAtExit = made;
        std::atexit([] {
            ::nftw(removeAtExit.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
                FTW_DEPTH | FTW_PHYS);
        });
        engine::FileUtils::getInstance()->setSearchPaths({path});
        engine::FileUtils::getInstance()->setWritablePath(path);
        return path;
    }();
    return folder;
}

inline void writeScratchFile(const std::string& name, std::string_view bytes)
{
    const std::string path = scratchFolder() + name;
    const std::size_t slash = path.rfind('/');
    engine::FileUtils::getInstance()->createDirectory(path.substr(0, slash));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A scene that runs, for nodes that need frames.
inline engine::Scene* runningScene()
{
    static engine::Scene* scene = [] {
        engine::Scene* made = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(made);
        return made;
    }();
    return scene;
}

inline void stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
}

// Stop the fuzzer when a promise is broken, so that libFuzzer reports it like a crash.
inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace fuzz_support
