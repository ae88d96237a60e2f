/*
 * Checks that each log call yields one whole line, whether it goes to a sink or to standard error.
 * LogCapture collects the lines for most tests, while the last two set or clear the sink
 * themselves. The sink is shared by the whole process, so a test that sets its own must also
 * remove it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <unistd.h>

#include "engine/ServiceTestSupport.h"
#include "engine/base/Log.h"

using engine_test::LogCapture;

namespace {

TEST(Log, ALineIsFormattedOnceAndDataIsPrintedAsText)
{
    LogCapture log;
    engine::log("level %d: %s", 12, "won");
    // Passed as an argument, the percent signs are plain text. A second formatting pass over the
    // finished line would read them as conversions.
    const char* data = "bubbleElement %s%n%x";
    engine::log("bubbleElement Text= %s", data);
    engine::log("ends with a newline\n");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"level 12: won", "bubbleElement Text= bubbleElement %s%n%x",
                                                     "ends with a newline"}));
}

TEST(Log, ALongLineIsKeptWhole)
{
    LogCapture log;
    const std::string longText(100000, 'x');
    engine::log("<%s>", longText.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "<" + longText + ">");
}

TEST(Log, LinesFromManyThreadsStayWhole)
{
    LogCapture log;
    constexpr int kThreads = 8;
    constexpr int kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                // Each thread fills its lines with its own letter, 'a' to 'h', so a piece of
                // another thread's line would show up in the last 200 characters.
                engine::log("thread %d line %d %s", t, i, std::string(200, static_cast<char>('a' + t)).c_str());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    for (const std::string& line : lines) {
        int t = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        EXPECT_EQ(line.substr(line.size() - 200), std::string(200, static_cast<char>('a' + t)));
    }
}

TEST(Log, ASinkMayLogItselfWithoutDeadlock)
{
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) {
        lines.push_back(line);
        // The line is stored before this test, so the nested call finds two lines and the echo is
        // not echoed again. A plain mutex held while the sink runs would hang at that nested call.
        if (lines.size() == 1) {
            engine::log("echo of %s", line.c_str());
        }
    });
    engine::log("first");
    // The sink refers to the local vector, so it must be gone before the vector is.
    engine::setLogSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "echo of first"}));
}

TEST(Log, WithoutASinkLinesGoToStandardError)
{
    engine_test::ScratchFolder folder;
    const std::string path = folder.file("stderr.txt");
    // Flushing on both sides of the redirect keeps earlier output out of the file and gets the
    // logged line into it.
    std::fflush(stderr);
    // This duplicate is the only way back to the real standard error once the descriptor points at
    // the file.
    const int saved = ::dup(STDERR_FILENO);
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), STDERR_FILENO);
    engine::setLogSink(nullptr);
    engine::log("to %s", "stderr");
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(file);
    // The log call had no newline; the logger adds it on this path.
    EXPECT_EQ(engine_test::readFile(path), "to stderr\n");
}

} // namespace
