/*
 * Harms a written settings store, or makes the disk under it fail, and checks what the next
 * opening recovers, logs and keeps. The usual path is to write rows on a working disk, damage the
 * file or switch the FaultyDisk mode, use a SettingsDatabase on it, close that store, and open the
 * file once more to see what landed. The disk mode, the clock and the retry pause are shared by
 * the whole process, so a test that changes one sets it back at its end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>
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

// The bounds in the damage table are shares of this number: kRows * 6 / 10, for one, asks for 1800
// rows.
constexpr int kRows = 3000;

std::string keyOf(int i)
{
    return "key" + std::to_string(i);
}

// A value long enough that the store spans some hundred pages, and that says which row it is.
SettingsDatabase::Entry valueOf(int i)
{
    // Row 3 becomes the integer 21, row 4 the text "4" followed by ninety times 'e'. No two rows
    // have equal entries, so a row returned under another row's key cannot pass for intact.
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

// The rows go in as one batch, and the store is closed on return, so the damage that follows works
// on a file no store holds open.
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
        // The whole entry has to match, type included; a row that is found but reads back altered
        // counts as lost.
        count += store.find(keyOf(i).c_str(), entry) && entry == valueOf(i) ? 1 : 0;
    }
    return count;
}

// Replaces bytes in place, so the file keeps its length as long as the new bytes end within it.
void overwrite(const std::string& path, std::size_t at, const std::string& bytes)
{
    std::string file = engine_test::readFile(path);
    file.replace(at, bytes.size(), bytes);
    engine_test::writeFile(path, file);
}

// Takes its bytes from the caller's generator, which moves on, so successive calls differ while
// the seeds written in the cases keep a failure repeatable.
std::string noise(std::size_t size, std::mt19937& random)
{
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

// A case harms the store either through damage or through mode, not both. The damage is done on a
// working disk; the mode is switched on afterwards, and the other fields say what the opening
// under it must show.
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
    // Only the store opened in the middle of a case is given this name; writeStore() and the last
    // reopening go without it.
    const char* vfs = FaultyDisk::install();
    ASSERT_NE(vfs, nullptr);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    engine::Clock::setFixed(1704164645); // moved-aside names carry the time
    // The bounds leave room for rows lost next to the damage itself: a file cut to 70% must still
    // give 60% of its rows, and four bad pages may cost at most 300 of the 3000.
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
                    // The first two pages are spared: in a file of 100 pages the index runs from 2
                    // to 99. The picks may coincide, so fewer than four pages can be hit.
                    overwrite(p, (2 + random() % (pages - 2)) * 4096, noise(4096, random));
                }
            },
            FaultyDisk::Mode::Normal, true, kRows * 9 / 10, true, true},
        {"the first page",
            [](const std::string& p) {
                std::mt19937 random(12);
                // The first page starts with SQLite's file header, so without it SQLite no longer
                // takes the file for a database, although the pages with the rows are untouched.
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
                // With a file inside, the folder cannot be got out of the way by a plain rmdir().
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
        // lstat() looks at the path itself and follows no link, so the folder and the link both
        // count as not plain and have no content to compare later.
        const bool plainFile = ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        const std::string damaged = plainFile ? engine_test::readFile(path) : std::string();

        // Switched on only now, because writing and damaging the store need a working disk.
        FaultyDisk::mode() = c.mode;
        LogCapture log;
        {
            SettingsDatabase store(path, vfs);
            EXPECT_EQ(!store.movedAsidePath().empty(), c.movedAside);
            if (c.movedAside) {
                // The suffix is the fixed clock's time in UTC: 1704164645 is 2024-01-02 03:04:05.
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
        // The opening and two puts come before this, so a disk that refuses both puts may still be
        // reported only once.
        EXPECT_LE(log.lines().size(), 1u) << "said once";
        // The store has closed while the fault was still on, so changes it held only in memory
        // went with it. That is why writeLands is false for the three disk modes.
        FaultyDisk::mode() = FaultyDisk::Mode::Normal;

        SettingsDatabase reopened(path);
        // What the first opening left behind must itself pass as a good store, or every start
        // would move another file aside.
        EXPECT_TRUE(reopened.movedAsidePath().empty());
        EXPECT_GE(survivors(reopened), c.atLeast) << "what was carried over stays";
        EXPECT_EQ(reopened.contains("new_key"), c.writeLands);
    }
    engine::Clock::useSystemClock();
}

// Rows whose whole cell is small: every size in it takes one byte, so the cell's bytes can be
// looked for in a damaged file.
constexpr int kSmallRows = 300;

std::string smallKey(int i)
{
    return "k" + std::to_string(i);
}

std::string smallValue(int i)
{
    // Row 7 gives 27 times 'h' and then "7", 28 characters. The longest values have 49 letters and
    // three digits, 52 characters.
    return std::string(20 + i % 30, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

// The cell of row i as the store's file holds it: payload size, record header (key text, the
// type as the integer 5, the value text) and body.
std::string smallCell(int i)
{
    const std::string key = smallKey(i);
    const std::string value = smallValue(i);
    std::string cell;
    // For row 7 the payload is 4 + 2 + 1 + 28 = 35 bytes, the key's type 2 * 2 + 13 = 17 and the
    // value's 28 * 2 + 13 = 69. SQLite stores such a number in one byte only below 128; the
    // longest value, of 52 characters, gives 117, so longer texts here would need another layout.
    cell += static_cast<char>(4 + key.size() + 1 + value.size());
    cell += '\x04';
    cell += static_cast<char>(key.size() * 2 + 13);
    cell += '\x01';
    cell += static_cast<char>(value.size() * 2 + 13);
    return cell + key + '\x05' + value;
}

// The first page from `from` on that is a leaf of the settings table, by its page header.
std::size_t leafPageAt(const std::string& file, std::size_t from)
{
    // Only whole pages are looked at. The result counts pages from 0, and 0 also means that none
    // was found, which is unambiguous because callers start at 1 or later.
    for (std::size_t page = from; (page + 1) * 4096 <= file.size(); ++page) {
        if (static_cast<unsigned char>(file[page * 4096]) == 0x0a) {
            return page;
        }
    }
    return 0;
}

TEST(SettingsDamage, EveryRowWhoseRecordIsIntactIsCarriedOver)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    engine::Clock::setFixed(1704164645);
    // Here the damage edits the bytes in memory, so the same string can be searched for intact
    // cells before the store is opened.
    struct Case {
        const char* what;
        std::function<void(std::string& file)> damage;
    };
    // The second case wipes a page's type and cell count but none of its cells. The third keeps
    // the first 3000 bytes of a page, so the cells in its last 1096 bytes and those on later pages
    // are gone.
    const Case cases[] = {
        {"the cell pointers of a page overwritten",
            [](std::string& file) {
                const std::size_t page = leafPageAt(file, 1);
                ASSERT_GT(page, 0u);
                // The page header holds the cell count at offset 3, high byte first, and the
                // two-byte cell pointers start at offset 8. With 60 cells, 120 bytes are
                // overwritten; the cells lie further on and stay whole, so their rows are still
                // expected.
                const std::size_t cells = (static_cast<unsigned char>(file[page * 4096 + 3]) << 8) |
                                          static_cast<unsigned char>(file[page * 4096 + 4]);
                file.replace(page * 4096 + 8, 2 * cells, std::string(2 * cells, '\x41'));
            }},
        {"a page's header overwritten",
            [](std::string& file) { file.replace(leafPageAt(file, 2) * 4096, 8, std::string(8, '\x7e')); }},
        {"the file cut inside a page",
            [](std::string& file) { file.resize(leafPageAt(file, 2) * 4096 + 3000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::string path = folder.file("settings.db");
        {
            SettingsDatabase store(path);
            store.beginBatch();
            for (int i = 0; i < kSmallRows; ++i) {
                SettingsDatabase::Entry entry;
                entry.type = SettingsDatabase::Type::String;
                entry.text = smallValue(i);
                store.put(smallKey(i).c_str(), entry);
            }
            store.endBatch();
        }
        std::string file = engine_test::readFile(path);
        ASSERT_GT(file.size(), 5u * 4096u) << "rows on several pages";
        c.damage(file);
        engine_test::writeFile(path, file);
        int intact = 0;
        for (int i = 0; i < kSmallRows; ++i) {
            // The expected number is worked out from the damaged bytes: a row counts if its cell
            // is still there in one piece. No assumption about how many rows fit on a page is
            // needed.
            intact += file.find(smallCell(i)) != std::string::npos ? 1 : 0;
        }

        LogCapture log;
        SettingsDatabase store(path);
        ASSERT_FALSE(store.movedAsidePath().empty());
        int carried = 0;
        for (int i = 0; i < kSmallRows; ++i) {
            SettingsDatabase::Entry entry;
            if (store.find(smallKey(i).c_str(), entry)) {
                EXPECT_EQ(entry.text, smallValue(i)) << "a row read wrong: " << i;
                ++carried;
            }
        }
        EXPECT_EQ(store.size(), static_cast<std::size_t>(carried)) << "no row that was never written";
        // An exact match, unlike the lower bounds of the damage table: one intact record passed
        // over is enough to fail.
        EXPECT_EQ(carried, intact);
        // The copy stands alone, as it was found: no log or index of the reading beside it.
        EXPECT_EQ(engine_test::folderEntries(folder.path()),
                  (std::vector<std::string>{"settings.db", "settings.db-pending", "settings.db-shm",
                                            "settings.db-wal", "settings.db.corrupt-20240102-030405"}));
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
        // The store stays open across both switches of the mode, so the three changes below fail
        // in a store that has worked until now.
        FaultyDisk::mode() = FaultyDisk::Mode::Full;
        store.put("held_back", one);
        store.erase("deleted");
        store.put("held_back_too", one);
        EXPECT_FALSE(store.isPersistent());
        EXPECT_FALSE(store.contains("deleted")) << "the run goes on without it";
        // Three changes failed, but the trouble is logged only when it begins.
        EXPECT_EQ(log.lines().size(), 1u);
        FaultyDisk::mode() = FaultyDisk::Mode::Normal;
        // This put also has to bring along the changes held back before it, the delete included;
        // once it returns, nothing may be waiting.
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

// Waits a few seconds at most for `done`.
bool eventually(const std::function<bool()>& done)
{
    // At most 500 pauses of 10 ms, about five seconds. The condition is asked once more after the
    // loop, so it must stay true once it has become true.
    for (int i = 0; i < 500 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

SettingsDatabase::Entry integer(long long value)
{
    // Only the number is set; the type stays at Entry's default.
    SettingsDatabase::Entry entry;
    entry.integer = value;
    return entry;
}

// The disk is full as the game starts; space comes back a moment later: the store, read whole and
// kept in memory, is opened again and takes every change of the run.
TEST(SettingsDamage, AStoreHeldInMemoryByAFullDiskAtStartIsWrittenOnceSpaceComesBack)
{
    const char* vfs = FaultyDisk::install();
    // The pause is static and so applies to every store. At 20 ms many attempts to open the store
    // again fit into the five seconds eventually() waits.
    SettingsDatabase::setRetryPause(std::chrono::milliseconds(20));
    for (const bool savedBefore : {false, true}) {
        SCOPED_TRACE(savedBefore ? "a saved game" : "a first start");
        ScratchFolder folder;
        const std::string path = folder.file("settings.db");
        if (savedBefore) {
            SettingsDatabase store(path);
            store.put("old", integer(1));
            store.put("changed", integer(1));
        }
        LogCapture log;
        FaultyDisk::mode() = FaultyDisk::Mode::Full;
        {
            SettingsDatabase store(path, vfs);
            EXPECT_FALSE(store.isSaved());
            EXPECT_FALSE(store.isPersistent());
            EXPECT_EQ(store.contains("old"), savedBefore) << "the saved game is read all the same";
            // With a saved game the file holds 1 for this key, so the value from memory has to win
            // over the one read at the start.
            store.put("changed", integer(2));
            store.beginBatch();
            store.put("during", integer(1));
            store.put("during_too", integer(1));
            store.endBatch();
            EXPECT_EQ(store.takeTrouble(), SettingsDatabase::Trouble::CannotSave);
            FaultyDisk::mode() = FaultyDisk::Mode::Normal;
            // No change is made between the disk's recovery and this wait, so the store has to
            // open again by itself.
            ASSERT_TRUE(eventually([&] { return store.isSaved(); })) << "the store opens again";
            EXPECT_TRUE(store.isPersistent());
            store.put("after", integer(1));
        }
        SettingsDatabase reopened(path);
        for (const char* key : {"during", "during_too", "after"}) {
            EXPECT_TRUE(reopened.contains(key)) << key;
        }
        SettingsDatabase::Entry entry;
        EXPECT_TRUE(reopened.find("changed", entry));
        EXPECT_EQ(entry.integer, 2);
        EXPECT_EQ(reopened.contains("old"), savedBefore) << "nothing of the saved game written over";
    }
    SettingsDatabase::setRetryPause(std::chrono::milliseconds(1000));
}

// The disk fills up under a running store: the log of changes holds them until it is full too,
// then the changes wait in memory, a batch among them whole; when space comes back all of them land.
TEST(SettingsDamage, ChangesThatOutgrowTheLogWhileTheDiskIsFullWaitInMemoryAndLandWhole)
{
    const char* vfs = FaultyDisk::install();
    ScratchFolder folder;
    const std::string path = folder.file("settings.db");
    // Forty of these values make about 3.9 MiB.
    const std::string big(100 * 1024, 'b');
    constexpr int kBig = 40; // twice the log
    {
        SettingsDatabase store(path, vfs);
        store.put("kept", integer(1));
        // Brings "kept" into the file while the disk still works, so the erase further down has to
        // remove a stored row and not just a waiting change.
        store.flush();
        LogCapture log;
        FaultyDisk::mode() = FaultyDisk::Mode::Full;
        EXPECT_TRUE(store.isSaved());
        SettingsDatabase::Entry entry;
        entry.type = SettingsDatabase::Type::String;
        for (int i = 0; i < kBig; ++i) {
            entry.text = big + std::to_string(i);
            store.put(("big" + std::to_string(i)).c_str(), entry);
        }
        EXPECT_FALSE(store.isSaved()) << "the log is full: changes are in memory";
        // The batch begins after the log has run full, so all three of its changes, the erase
        // among them, have to wait in memory together.
        store.beginBatch();
        store.put("consumed", integer(1));
        store.erase("kept");
        store.put("paid", integer(1));
        store.endBatch();
        FaultyDisk::mode() = FaultyDisk::Mode::Normal;
        // The first change after space comes back has to carry everything that waited before it.
        store.put("landed", integer(1));
        EXPECT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.isSaved());
    }
    SettingsDatabase reopened(path);
    for (int i = 0; i < kBig; ++i) {
        SettingsDatabase::Entry entry;
        // The number at the end of each value ties it to its key, so values that landed under the
        // wrong key would show.
        ASSERT_TRUE(reopened.find(("big" + std::to_string(i)).c_str(), entry)) << i;
        EXPECT_EQ(entry.text, big + std::to_string(i));
    }
    for (const char* key : {"consumed", "paid", "landed"}) {
        EXPECT_TRUE(reopened.contains(key)) << key;
    }
    EXPECT_FALSE(reopened.contains("kept"));
}

} // namespace
