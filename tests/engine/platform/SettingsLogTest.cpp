#include "engine/platform/SettingsLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ServiceTestSupport.h"

using engine::SettingsLog;
using engine_test::ScratchFolder;

namespace {

SettingsLog::Change put(const std::string& key, const std::string& text)
{
    SettingsLog::Change change;
    change.key = key;
    change.entry.type = engine::SettingsDatabase::Type::String;
    change.entry.text = text;
    return change;
}

std::vector<std::string> keysOf(const std::vector<SettingsLog::Change>& changes)
{
    std::vector<std::string> keys;
    for (const SettingsLog::Change& change : changes) {
        keys.push_back(change.key);
    }
    return keys;
}

// The log as the process leaves it when it is killed: its file is read back by the next one.
// Unmapping it changes nothing in the file, so ending the object stands for the kill.
TEST(SettingsLog, AfterAKillEveryClosedUnitReadsBackInOrderAcrossTheRingsEndAndNoOpenOne)
{
    ScratchFolder folder;
    const std::string store = folder.file("settings.db");
    // About a tenth of the ring a change: a few of them reach around the ring's end.
    const std::string value(200 * 1024, 'v');
    const std::vector<std::string> expected = {"batch_a", "batch_b", "batch_c", "k8", "k9"};
    {
        SettingsLog log(store);
        ASSERT_TRUE(log.durable());
        EXPECT_TRUE(log.recovered().empty());
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(log.append(put("k" + std::to_string(i), value)));
            log.endUnit();
        }
        // The writer applies the first eight while a batch is open, so that the log does not
        // start over: the batch goes on around the ring's end.
        ASSERT_TRUE(log.append(put("batch_a", value)));
        log.markApplied(log.takePending());
        ASSERT_TRUE(log.append(put("batch_b", value)));
        ASSERT_TRUE(log.append(put("batch_c", value)));
        log.endUnit();
        for (const char* key : {"k8", "k9"}) {
            ASSERT_TRUE(log.append(put(key, "small")));
            log.endUnit();
        }
        // And one the kill leaves open.
        ASSERT_TRUE(log.append(put("open", "x")));
        EXPECT_EQ(keysOf(log.takePending().changes), expected) << "what the writer would apply";
    }
    {
        SettingsLog log(store);
        EXPECT_EQ(keysOf(log.recovered()), expected);
        ASSERT_EQ(log.recovered().size(), expected.size());
        EXPECT_EQ(log.recovered().front().entry.text, value);
        EXPECT_EQ(log.recovered().back().entry.text, "small");
        // Still pending for the writer; applied, the log is read back empty.
        EXPECT_TRUE(log.hasPending());
        EXPECT_EQ(keysOf(log.takePending().changes), expected);
        log.markApplied(log.takePending());
        EXPECT_FALSE(log.hasPending());
        ASSERT_TRUE(log.append(put("after", "a")));
        log.endUnit();
    }
    SettingsLog log(store);
    EXPECT_EQ(keysOf(log.recovered()), std::vector<std::string>{"after"}) << "the open unit never comes back";
}

TEST(SettingsLog, AFullRingRefusesAChangeAndTakesChangesAgainOnceTheWriterFreesIt)
{
    ScratchFolder folder;
    SettingsLog log(folder.file("settings.db"));
    const std::string value(100 * 1024, 'v');
    int taken = 0;
    while (log.append(put("k" + std::to_string(taken), value))) {
        log.endUnit();
        ++taken;
        ASSERT_LT(taken, 1000) << "the ring has an end";
    }
    EXPECT_GT(taken, 10);
    EXPECT_EQ(log.takePending().changes.size(), static_cast<std::size_t>(taken)) << "nothing was overwritten";
    log.markApplied(log.takePending());
    EXPECT_TRUE(log.append(put("again", value)));
}

TEST(SettingsLog, ASecondStoreOnTheSameFileKeepsItsLogInMemory)
{
    ScratchFolder folder;
    SettingsLog first(folder.file("settings.db"));
    SettingsLog second(folder.file("settings.db"));
    EXPECT_TRUE(first.durable());
    EXPECT_FALSE(second.durable());
    EXPECT_TRUE(second.append(put("k", "v")));
}

} // namespace
