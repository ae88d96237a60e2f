#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "FaultyDisk.h"
#include "engine/ServiceTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/platform/SettingsDatabase.h"

using engine::SettingsDatabase;
using engine_test::FaultyDisk;
using engine_test::LogCapture;
using engine_test::ScratchFolder;

namespace {

constexpr int kRows = 3000;

std::string keyOf(int i)
{
    return "key" + std::to_string(i);
}

// A value long enough that the store spans some hundred pages, and that says which row it is.
SettingsDatabase::Entry valueOf(int i)
{
    SettingsDatabase::Entry entry;
    if (i % 3 == 0) {
        entry.type = SettingsDatabase::Type::Integer;
        entry.integer = i * 7;
    } else {
        entry.type = SettingsDatabase::Type::String;
        entry.text = std::to_string(i) + std::string(90, static_cast<char>('a' + i % 26));
    }
    return entry;
}

void writeStore(const std::string& path)
{
    SettingsDatabase store(path);
    store.beginBatch();
    for (int i = 0; i < kRows; ++i) {
        store.put(keyOf(i).c_str(), valueOf(i));
    }
    store.endBatch();
}

// How many rows read back as they were written.
int survivors(const SettingsDatabase& store)
{
    int count = 0;
    for (int i = 0; i < kRows; ++i) {
        SettingsDatabase::Entry entry;
        count += store.find(keyOf(i).c_str(), entry) && entry == valueOf(i) ? 1 : 0;
    }
    return count;
}

void overwrite(const std::string& path, std::size_t at, const std::string& bytes)
{
    std::string file = engine_test::readFile(path);
    file.replace(at, bytes.size(), bytes);
    engine_test::writeFile(path, file);
}

std::string noise(std::size_t size, std::mt19937& random)
{
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

struct DamageCase {
    const char* what;
    std::function<void(const std::string& path)> damage;
    FaultyDisk::Mode mode;
    bool movedAside;
    int atLeast;           // rows read back as written
    bool persistent;       // after a write
    bool writeLands;       // a write of this run is there at the next opening
};

TEST(SettingsDamage, ADamagedStoreKeepsEveryRowItCanStillRead)
{
    const char* vfs = FaultyDisk::install();
    ASSERT_NE(vfs, nullptr);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    engine::Clock::setFixed(1704164645); // moved-aside names carry the time
    const DamageCase cases[] = {
        {"a cut tail",
            [](const std::string& p) {
                const std::size_t size = engine_test::readFile(p).size();
                ASSERT_EQ(::truncate(p.c_str(), static_cast<off_t>(size * 7 / 10)), 0);
            },
            FaultyDisk::Mode::Normal, true, kRows * 6 / 10, true, true},
        {"random pages",
            [](const std::string& p) {
                std::mt19937 random(11);
                const std::size_t pages = engine_test::readFile(p).size() / 4096;
                for (int i = 0; i < 4; ++i) {
                    overwrite(p, (2 + random() % (pages - 2)) * 4096, noise(4096, random));
                }
            },
            FaultyDisk::Mode::Normal, true, kRows * 9 / 10, true, true},
        {"the first page",
            [](const std::string& p) {
                std::mt19937 random(12);
                overwrite(p, 0, noise(4096, random));
            },
            FaultyDisk::Mode::Normal, true, kRows * 9 / 10, true, true},
        {"random bytes",
            [](const std::string& p) {
                std::mt19937 random(13);
                const std::size_t size = engine_test::readFile(p).size();
                for (int i = 0; i < 12; ++i) {
                    overwrite(p, random() % size, noise(1, random));
                }
            },
            FaultyDisk::Mode::Normal, true, kRows * 8 / 10, true, true},
        {"a folder",
            [](const std::string& p) {
                ::unlink(p.c_str());
                ::mkdir(p.c_str(), 0755);
                engine_test::writeFile(p + "/inside", "x");
            },
            FaultyDisk::Mode::Normal, true, 0, true, true},
        {"a link to nothing",
            [](const std::string& p) {
                ::unlink(p.c_str());
                ::symlink((p + ".gone").c_str(), p.c_str());
            },
            FaultyDisk::Mode::Normal, true, 0, true, true},
        {"a read-only file", [](const std::string&) {}, FaultyDisk::Mode::ReadOnlyFile, false, kRows, false, false},
        {"a read-only folder", [](const std::string&) {}, FaultyDisk::Mode::ReadOnlyFolder, false, kRows, false, false},
        {"a full disk", [](const std::string&) {}, FaultyDisk::Mode::Full, false, kRows, false, false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::string path = folder.file("settings.db");
        writeStore(path);
        c.damage(path);
        struct stat info {};
        const bool plainFile = ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        const std::string damaged = plainFile ? engine_test::readFile(path) : std::string();

        FaultyDisk::mode() = c.mode;
        LogCapture log;
        {
            SettingsDatabase store(path, vfs);
            EXPECT_EQ(!store.movedAsidePath().empty(), c.movedAside);
            if (c.movedAside) {
                EXPECT_EQ(store.movedAsidePath(), path + ".corrupt-20240102-030405");
                if (plainFile) {
                    EXPECT_TRUE(engine_test::readFile(store.movedAsidePath()) == damaged) << "kept aside as it was";
                }
            }
            EXPECT_GE(survivors(store), c.atLeast);
            SettingsDatabase::Entry entry;
            entry.integer = 42;
            store.put("new_key", entry);
            store.put("new_key2", entry);
            EXPECT_EQ(store.isPersistent(), c.persistent);
            EXPECT_TRUE(store.find("new_key", entry)) << "kept for the run in any case";
        }
        EXPECT_LE(log.lines().size(), 1u) << "said once";
        FaultyDisk::mode() = FaultyDisk::Mode::Normal;

        SettingsDatabase reopened(path);
        EXPECT_TRUE(reopened.movedAsidePath().empty());
        EXPECT_GE(survivors(reopened), c.atLeast) << "what was carried over stays";
        EXPECT_EQ(reopened.contains("new_key"), c.writeLands);
    }
    engine::Clock::useSystemClock();
}

TEST(SettingsDamage, WhatAFullDiskHeldBackIsWrittenOnceWritesLandAgain)
{
    const char* vfs = FaultyDisk::install();
    ScratchFolder folder;
    const std::string path = folder.file("settings.db");
    SettingsDatabase::Entry one;
    one.integer = 1;
    {
        SettingsDatabase store(path, vfs);
        store.put("kept", one);
        store.put("deleted", one);
        LogCapture log;
        FaultyDisk::mode() = FaultyDisk::Mode::Full;
        store.put("held_back", one);
        store.erase("deleted");
        store.put("held_back_too", one);
        EXPECT_FALSE(store.isPersistent());
        EXPECT_FALSE(store.contains("deleted")) << "the run goes on without it";
        EXPECT_EQ(log.lines().size(), 1u);
        FaultyDisk::mode() = FaultyDisk::Mode::Normal;
        store.put("landed", one);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(log.lines().size(), 2u) << "and once that it saves again";
    }
    SettingsDatabase reopened(path);
    for (const char* key : {"kept", "held_back", "held_back_too", "landed"}) {
        EXPECT_TRUE(reopened.contains(key)) << key;
    }
    EXPECT_FALSE(reopened.contains("deleted")) << "a failed delete must not bring the key back";
}

} // namespace
