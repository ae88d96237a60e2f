#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/HostBridge.h"
#include "engine/UserDefault.h"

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

// A fresh saved game in a folder of its own, the host recorder as the bridge, and the system
// clock back afterwards.
class CommonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/common-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        folder = made;
        engine::FileUtils::getInstance()->setWritablePath(folder + "/");
        engine::UserDefault::openAt(folder + "/settings.db");
        engine::UserDefault::getInstance()->clear();
        host = std::make_shared<HostRecorder>();
        engine::HostBridge::setCurrent(host);
    }

    void TearDown() override
    {
        engine::HostBridge::setCurrent(nullptr);
        engine::Clock::useSystemClock();
        engine::UserDefault::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static void setDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        fixClockAt(year, month, day, hour, minute, second);
    }

    std::string folder;
    std::shared_ptr<HostRecorder> host;
};

} // namespace common_test
