#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ServiceTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"

namespace common_test {

// Fixes the clock at a UTC date (the tests run with TZ=UTC).
inline void fixClockAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    engine::Clock::setFixed(timegm(&t));
}

// The host app as the tests see it: every call in order, and the answers to give.
class HostRecorder : public engine::HostBridge {
public:
    struct Call {
        std::string method;
        int number = 0;
        std::string name;
        std::string params;
    };

    int getValue(int which) override
    {
        calls.push_back({"getValue", which, {}, {}});
        const auto it = answers.find(which);
        return it == answers.end() ? -1 : it->second;
    }
    void sendMessage(int message) override { calls.push_back({"sendMessage", message, {}, {}}); }
    void sendEvent(const std::string& name, const std::string& params) override
    {
        calls.push_back({"sendEvent", 0, name, params});
    }
    void logString(const std::string& text) override { calls.push_back({"logString", 0, text, {}}); }

    std::vector<int> messages() const
    {
        std::vector<int> sent;
        for (const Call& call : calls) {
            if (call.method == "sendMessage") {
                sent.push_back(call.number);
            }
        }
        return sent;
    }

    std::map<int, int> answers;
    std::vector<Call> calls;
};

// Runs the build's text tool with the arguments (a shell command line); its exit status.
inline int runTextScramble(const std::string& arguments)
{
    return std::system((GAME_BINARY_DIR "/tools/text_scramble/text_scramble " + arguments).c_str());
}

// A fresh saved game in `folder`, which becomes the writable folder, and a new host recorder
// as the bridge; endSavedGameAndHost lets both go again.
inline std::shared_ptr<HostRecorder> startSavedGameAndHost(const engine_test::ScratchFolder& folder)
{
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::openAt(folder.file("settings.db"));
    engine::UserDefault::getInstance()->clear();
    auto host = std::make_shared<HostRecorder>();
    engine::HostBridge::setCurrent(host);
    return host;
}

inline void endSavedGameAndHost()
{
    engine::HostBridge::setCurrent(nullptr);
    engine::UserDefault::destroyInstance();
}

// A fresh saved game in a folder of its own, the host recorder as the bridge, and the system
// clock back afterwards.
class CommonTest : public ::testing::Test {
protected:
    void SetUp() override { host = startSavedGameAndHost(folder); }

    void TearDown() override
    {
        engine::Clock::useSystemClock();
        endSavedGameAndHost();
    }

    static void setDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        fixClockAt(year, month, day, hour, minute, second);
    }

    engine_test::ScratchFolder folder;
    std::shared_ptr<HostRecorder> host;
};

} // namespace common_test
