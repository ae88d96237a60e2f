#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <ftw.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace engine_test {

// A fresh folder for one test under the system's temporary folder, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                              "/bubble-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        _path = pattern + "/";
    }
    ~ScratchFolder()
    {
        ::nftw(_path.c_str(), [](const char* path, const struct stat*, int, struct FTW*) {
            return ::remove(path);
        }, 16, FTW_DEPTH | FTW_PHYS);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Ends with '/'.
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + name; }

private:
    std::string _path;
};

// Collects the engine's log lines while it lives; the log goes back to stderr afterwards.
class LogCapture {
public:
    LogCapture()
    {
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(_mutex);
            _lines.push_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lines;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names in a folder (without "." and ".."), sorted; none when it cannot be read.
inline std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The app killed at a moment of play: `play` runs in a child process on the open saved game, and
// the child is killed with SIGKILL where `play` returns, as the system kills an app. The saved game
// is then opened again as the next start opens it; the parent's scene and statics are as they were
// before the play. False when the child ended in any other way (it crashed, or the play exited).
inline bool killedAfter(const std::function<void()>& play)
{
    const std::string database = engine::UserDefault::getInstance()->databasePath();
    engine::UserDefault::destroyInstance();
    const pid_t child = ::fork();
    if (child == 0) {
        engine::UserDefault::openAt(database);
        play();
        ::raise(SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    engine::UserDefault::openAt(database);
    return waited && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// As killedAfter, with the kill just before the `occurrence`th change of `key` that `play` makes;
// false also when the play never gets there.
inline bool killedAtChangeOf(const std::string& key, const std::function<void()>& play, int occurrence = 1)
{
    return killedAfter([&] {
        engine::UserDefault::setChangeObserver([key, occurrence, seen = 0](const char* changed) mutable {
            if (key == changed && ++seen == occurrence) {
                ::raise(SIGKILL);
            }
        });
        play();
        ::_exit(4);
    });
}

// Runs a test body inside another working directory and comes back even when it fails.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path)
    {
        char buffer[4096];
        _previous = ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/";
        EXPECT_EQ(::chdir(path.c_str()), 0);
    }
    ~WorkingDirectory() { EXPECT_EQ(::chdir(_previous.c_str()), 0); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string _previous;
};

} // namespace engine_test
