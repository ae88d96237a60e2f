/*
 * Checks the process-wide slot holding the current host bridge, and the recording bridge that
 * fills it when nothing else is set. Tests install a bridge with setCurrent, talk to it through
 * the slot and read the calls back from the recorder. Setting null puts a new recorder in the
 * slot, which the fixture does after each test so that no calls or values carry over.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHostBridge.h"

using engine::HostBridge;
using engine::RecordingHostBridge;
using CallKind = engine::RecordingHostBridge::CallKind;

namespace {

class HostBridgeTest : public ::testing::Test {
protected:
    void TearDown() override { HostBridge::setCurrent(nullptr); }
};

TEST_F(HostBridgeTest, TheDefaultBridgeRecordsAndAnswersZeroForUnconfiguredValues)
{
    HostBridge::setCurrent(nullptr);
    // The pointer form of dynamic_cast gives null for another type of bridge, and the ASSERT then
    // stops the test before the pointer is used.
    auto* recording = dynamic_cast<RecordingHostBridge*>(&HostBridge::current());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(HostBridge::current().getValue(1), 0) << "no tall screen unless configured";
    EXPECT_EQ(HostBridge::current().getValue(3), 0);
    EXPECT_EQ(recording->calls().size(), 2u);
}

TEST_F(HostBridgeTest, ConfiguredValuesAreAnsweredAndEveryCallIsKeptInOrder)
{
    auto bridge = std::make_shared<RecordingHostBridge>();
    bridge->setValue(1, 1);
    bridge->setValue(3, 17);
    HostBridge::setCurrent(bridge);

    HostBridge& host = HostBridge::current();
    EXPECT_EQ(host.getValue(1), 1);
    EXPECT_EQ(host.getValue(3), 17);
    EXPECT_EQ(host.getValue(2), 0);
    host.sendMessage(8);
    host.sendEvent("a_game_start", "start_times@001#lang@0");
    host.logString("hello");
    host.sendMessage(3);

    const auto calls = bridge->calls();
    // Seven calls: three reads of a value, two messages, one event and one log line. Index 3 is
    // therefore the first message.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, CallKind::GetValue);
    EXPECT_EQ(calls[0].number, 1);
    EXPECT_EQ(calls[3].kind, CallKind::SendMessage);
    EXPECT_EQ(calls[4].kind, CallKind::SendEvent);
    EXPECT_EQ(calls[5].kind, CallKind::LogString);
    EXPECT_EQ(bridge->messages(), (std::vector<int>{8, 3}));
    EXPECT_EQ(bridge->events(), (std::vector<std::pair<std::string, std::string>>{
                                    {"a_game_start", "start_times@001#lang@0"}}));
    EXPECT_EQ(bridge->logLines(), std::vector<std::string>{"hello"});

    // Recorded calls and configured values are separate state, each with its own way to clear it.
    bridge->clear();
    EXPECT_TRUE(bridge->calls().empty());
    EXPECT_EQ(host.getValue(3), 17) << "clearing the calls keeps the configured values";
    bridge->clearValues();
    EXPECT_EQ(host.getValue(3), 0);
}

TEST_F(HostBridgeTest, RestoringTheDefaultGivesAFreshRecordingBridge)
{
    auto bridge = std::make_shared<RecordingHostBridge>();
    HostBridge::setCurrent(bridge);
    HostBridge::current().sendMessage(30);
    HostBridge::setCurrent(nullptr);
    auto* fresh = dynamic_cast<RecordingHostBridge*>(&HostBridge::current());
    ASSERT_NE(fresh, nullptr);
    // The test still holds the old bridge, so its address cannot have been reused and comparing
    // pointers is meaningful.
    EXPECT_NE(fresh, bridge.get());
    EXPECT_TRUE(fresh->calls().empty());
    EXPECT_EQ(bridge->messages(), std::vector<int>{30});
}

TEST_F(HostBridgeTest, CallsFromSeveralThreadsAreAllRecorded)
{
    auto bridge = std::make_shared<RecordingHostBridge>();
    HostBridge::setCurrent(bridge);
    constexpr int kThreads = 4;
    constexpr int kCalls = 1000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kCalls; ++i) {
                // The shared pointer keeps this bridge alive for both calls, even if the slot is
                // switched between them. A plain reference would not.
                std::shared_ptr<HostBridge> host = HostBridge::currentShared();
                host->sendMessage(t);
                host->getValue(1);
            }
        });
    }
    // Switching bridges meanwhile must not pull one out from under a caller holding it.
    for (int i = 0; i < 100; ++i) {
        // In even rounds the slot holds a temporary bridge that nobody but the running threads may
        // still own once it is replaced.
        HostBridge::setCurrent(i % 2 == 0 ? std::make_shared<RecordingHostBridge>() : bridge);
    }
    HostBridge::setCurrent(bridge);
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Only an upper bound of 4 * 1000 holds here, as messages sent while a temporary bridge was
    // installed went to that one.
    EXPECT_LE(bridge->messages().size(), static_cast<std::size_t>(kThreads * kCalls));
    bridge->clear();
    std::vector<std::thread> more;
    for (int t = 0; t < kThreads; ++t) {
        more.emplace_back([] {
            for (int i = 0; i < kCalls; ++i) {
                // Nothing switches bridges in this round, so the reference from current stays
                // valid and the count of 4000 must be exact.
                HostBridge::current().sendEvent("a_x", "k@v");
            }
        });
    }
    for (std::thread& thread : more) {
        thread.join();
    }
    EXPECT_EQ(bridge->events().size(), static_cast<std::size_t>(kThreads * kCalls));
}

} // namespace
