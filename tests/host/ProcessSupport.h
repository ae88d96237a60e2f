#pragma once

// The desktop runner and the benchmarks run as processes of their own, with the temporary
// folder and the output a test gives them.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace host_test {

const std::string kRunner = std::string(GAME_BINARY_DIR) + "/host/bubble_desktop";
// A process that does not end this long after it should is taken as hanging.
constexpr auto kEndWithin = std::chrono::seconds(60);

// Starts a program with TMPDIR set to `tmp`; its output goes to `output` (a file), or nowhere.
inline pid_t startProcess(const std::string& tmp, const std::vector<std::string>& args, const std::string& output = "")
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("TMPDIR", tmp.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("TZ", "UTC", 1);
        const char* to = output.empty() ? "/dev/null" : output.c_str();
        std::FILE* quiet = std::freopen(to, "w", stdout);
        quiet = std::freopen("/dev/null", "w", stderr);
        (void)quiet;
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits for the process to end; false when it did not end in time (it is then killed).
inline bool waitEnd(pid_t pid, int* status)
{
    const auto until = std::chrono::steady_clock::now() + kEndWithin;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, status, WNOHANG) == pid) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, status, 0);
    return false;
}

// Runs a program to its end; true when it ended of itself with status 0.
inline bool runProcess(const std::string& tmp, const std::vector<std::string>& args, const std::string& output = "")
{
    int status = 0;
    return waitEnd(startProcess(tmp, args, output), &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace host_test
