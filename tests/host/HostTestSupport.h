#pragma once

// A headless desktop host for one test: a saved game and a screenshot folder of its own, the
// host's lines kept instead of printed.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostApp.h"
#include "engine/ServiceTestSupport.h"
#include "engine/platform/FileUtils.h"

namespace host_test {

class HeadlessHost {
public:
    explicit HeadlessHost(const std::string& scriptText = "", int level = 1)
    {
        HostOptions options;
        options.headless = true;
        options.level = level;
        options.saveDir = folder.path() + "save";
        options.shotsDir = folder.path() + "shots";
        if (!scriptText.empty()) {
            options.script = folder.file("play.txt");
            engine_test::writeFile(options.script, scriptText);
        }
        start(options);
    }
    // A saved game and a screenshot folder of its own unless the options name others (a test's
    // screenshots stay out of the working folder).
    explicit HeadlessHost(HostOptions options)
    {
        if (options.saveDir.empty()) {
            options.saveDir = folder.path() + "save";
        }
        if (options.shotsDir == HostOptions().shotsDir) {
            options.shotsDir = folder.path() + "shots";
        }
        start(options);
    }

    HostApp& operator*() { return *app; }
    HostApp* operator->() { return app.get(); }

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lines;
    }

    engine_test::ScratchFolder folder;
    // Placeholder pictures and readers log as they go: kept here.
    engine_test::LogCapture engineLog;
    std::unique_ptr<HostApp> app;
    bool started = false;

private:
    void start(const HostOptions& options)
    {
        app = std::make_unique<HostApp>(options, [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(_mutex);
            _lines.push_back(line);
        });
        std::string error;
        started = app->start(&error);
        EXPECT_TRUE(started) << error;
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace host_test
