/*
 * Exercises the settings store through UserDefault: typed setters and getters, conversion between
 * types, batches, and what the file holds after a reopening, a kill or damage. The fixture opens
 * the one shared instance in a folder of the test's own; store() reaches it, and reopen() opens
 * the file anew so that later checks see what was saved and not what was cached. Two tests fork a
 * child that writes and reports over a pipe until the parent kills it, and then read the file it
 * left. Others change a file through SQLite or as raw bytes, with no store open on it.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ServiceTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsDatabase.h"
#include "engine/platform/UserDefault.h"

using engine::UserDefault;
using engine_test::LogCapture;
using engine_test::ScratchFolder;

namespace {

// Opens a store in a fresh folder for each test and closes it afterwards. The instance is shared
// by the process, so a test may close it or open another path, and TearDown() still ends with none
// open.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names of moved-aside stores carry the local time.
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // getInstance() opens the store in the writable path when none is open, so this keeps even
        // a test that closes the store inside its own folder.
        engine::FileUtils::getInstance()->setWritablePath(_folder.path());
        UserDefault::openAt(dbPath());
    }
    void TearDown() override
    {
        // The store is closed first, while its folder is still in place; _folder is destroyed only
        // after TearDown().
        UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath("");
        // Some tests fix the clock and leave it to this line to set it going again.
        engine::Clock::useSystemClock();
    }

    std::string dbPath() const { return _folder.file("settings.db"); }
    static UserDefault& store() { return *UserDefault::getInstance(); }
    // May be called with the store still open; the getters after it then answer from what was read
    // back from the file.
    void reopen() { UserDefault::openAt(dbPath()); }

    ScratchFolder _folder;
};

// What each getter answers for a value set through one setter. The defaults are chosen apart
// from every expected number, so a row shows whether the getter converted or fell back.
struct ConversionCase {
    const char* what;
    // Gets the key only when it is run, so the row's place in the table can decide the key.
    std::function<void(UserDefault&, const char*)> set;
    int asInt;
    bool asBool;
    float asFloat;
    double asDouble;
    std::string asString;
};

// The three numeric defaults also differ from each other, so an answer converted from another
// type's default would not match.
constexpr int kIntDefault = -77;
constexpr bool kBoolDefault = true;
constexpr float kFloatDefault = -77.5f;
constexpr double kDoubleDefault = -77.25;
const std::string kStringDefault = "default";

// Each of these helpers returns a setter that holds its own copy of the value, so it can run long
// after the table was built.
auto setInt(int v) { return [v](UserDefault& s, const char* k) { s.setIntegerForKey(k, v); }; }
auto setBool(bool v) { return [v](UserDefault& s, const char* k) { s.setBoolForKey(k, v); }; }
auto setFloat(float v) { return [v](UserDefault& s, const char* k) { s.setFloatForKey(k, v); }; }
auto setDouble(double v) { return [v](UserDefault& s, const char* k) { s.setDoubleForKey(k, v); }; }
auto setString(std::string v) { return [v](UserDefault& s, const char* k) { s.setStringForKey(k, v); }; }

const std::vector<ConversionCase>& conversionCases()
{
    // The rows fix the rules. Integers are cut toward zero and held to the int range: -2.9 gives
    // -2 and 3e10 gives INT_MAX. A bool is true for any number but zero, so 0.4 is 0 as an integer
    // yet true as a bool. NaN, and text that is not a number from end to end, give the caller's
    // default, though blanks around a number are allowed. A number is never turned into a string.
    static const std::vector<ConversionCase> cases = {
        {"int 42", setInt(42), 42, true, 42.0f, 42.0, kStringDefault},
        {"int 0", setInt(0), 0, false, 0.0f, 0.0, kStringDefault},
        {"int -5", setInt(-5), -5, true, -5.0f, -5.0, kStringDefault},
        {"int max", setInt(INT_MAX), INT_MAX, true, static_cast<float>(INT_MAX), INT_MAX, kStringDefault},
        {"bool true", setBool(true), 1, true, 1.0f, 1.0, kStringDefault},
        {"bool false", setBool(false), 0, false, 0.0f, 0.0, kStringDefault},
        // End times are saved as doubles and read back as integers.
        {"end time as double", setDouble(1700000000.9), 1700000000, true, 1700000000.9f, 1700000000.9,
         kStringDefault},
        {"negative double truncates toward zero", setDouble(-2.9), -2, true, -2.9f, -2.9, kStringDefault},
        {"small double", setDouble(0.4), 0, true, 0.4f, 0.4, kStringDefault},
        {"double above int range", setDouble(3e10), INT_MAX, true, 3e10f, 3e10, kStringDefault},
        {"double below int range", setDouble(-3e10), INT_MIN, true, -3e10f, -3e10, kStringDefault},
        {"infinity", setDouble(INFINITY), INT_MAX, true, INFINITY, INFINITY, kStringDefault},
        {"NaN is no number", setDouble(NAN), kIntDefault, kBoolDefault, kFloatDefault, kDoubleDefault,
         kStringDefault},
        {"float", setFloat(2.5f), 2, true, 2.5f, 2.5, kStringDefault},
        {"float keeps float precision", setFloat(0.1f), 0, true, 0.1f, static_cast<double>(0.1f),
         kStringDefault},
        {"numeric string", setString("12"), 12, true, 12.0f, 12.0, "12"},
        {"string zero", setString("0"), 0, false, 0.0f, 0.0, "0"},
        {"string with blanks and point", setString(" -3.5 "), -3, true, -3.5f, -3.5, " -3.5 "},
        {"string with exponent", setString("1e3"), 1000, true, 1000.0f, 1000.0, "1e3"},
        {"string with trailing text", setString("12abc"), kIntDefault, kBoolDefault, kFloatDefault,
         kDoubleDefault, "12abc"},
        {"hexadecimal string", setString("0x10"), kIntDefault, kBoolDefault, kFloatDefault, kDoubleDefault,
         "0x10"},
        {"word string", setString("true"), kIntDefault, kBoolDefault, kFloatDefault, kDoubleDefault, "true"},
        {"empty string", setString(""), kIntDefault, kBoolDefault, kFloatDefault, kDoubleDefault, ""},
        {"string 1*2*3", setString("1*2*3"), kIntDefault, kBoolDefault, kFloatDefault, kDoubleDefault,
         "1*2*3"},
    };
    return cases;
}

// A row's index is its key, "case0" for the first, which must match how the test below stores
// them. The stage in the trace tells a wrong conversion in memory from one that appears only after
// reopening.
void expectConversions(UserDefault& store, const std::string& stage)
{
    const auto& cases = conversionCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConversionCase& c = cases[i];
        const std::string key = "case" + std::to_string(i);
        SCOPED_TRACE(stage + ": " + c.what);
        EXPECT_EQ(store.getIntegerForKey(key.c_str(), kIntDefault), c.asInt);
        EXPECT_EQ(store.getBoolForKey(key.c_str(), kBoolDefault), c.asBool);
        EXPECT_EQ(store.getFloatForKey(key.c_str(), kFloatDefault), c.asFloat);
        EXPECT_EQ(store.getDoubleForKey(key.c_str(), kDoubleDefault), c.asDouble);
        EXPECT_EQ(store.getStringForKey(key.c_str(), kStringDefault), c.asString);
    }
}

TEST_F(UserDefaultTest, EveryGetterConvertsEverySetValueAndTheTypesSurviveReopening)
{
    const auto& cases = conversionCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // All rows are stored before any is read, so a setter that disturbed another key would
        // show as well.
        cases[i].set(store(), ("case" + std::to_string(i)).c_str());
    }
    expectConversions(store(), "cached");
    // The same expectations hold again here. If "12" came back from the file as a number,
    // getStringForKey() would give the default.
    reopen();
    expectConversions(store(), "reopened");
}

TEST_F(UserDefaultTest, MissingKeysGiveTheCallersDefault)
{
    EXPECT_EQ(store().getIntegerForKey("goldCount", 5000), 5000);
    // Without a default from the caller the answer is 0.
    EXPECT_EQ(store().getIntegerForKey("goldCount"), 0);
    EXPECT_TRUE(store().getBoolForKey("hasRun", true));
    EXPECT_EQ(store().getDoubleForKey("sales_endtime", 1.5), 1.5);
    EXPECT_EQ(store().getStringForKey("activities_valid", "1*0"), "1*0");
    // The key was asked for twice above with different defaults; neither may have been stored by
    // the reading.
    EXPECT_FALSE(store().hasKey("goldCount"));
    // A null key is answered like a missing one.
    EXPECT_EQ(store().getIntegerForKey(nullptr, 3), 3);
}

TEST_F(UserDefaultTest, ChangesPersistAcrossReopening)
{
    store().setIntegerForKey("levelId", 57);
    store().setBoolForKey("hasRun", true);
    store().setFloatForKey("volume", 0.75f);
    store().setDoubleForKey("merge_endtime", 123456.5);
    store().setStringForKey("merge_plate", "1*2**4");
    // The same key is set with two types; the later one has to replace the type along with the
    // value.
    store().setIntegerForKey("retyped", 3);
    store().setStringForKey("retyped", "now a string");
    store().setIntegerForKey("deleted", 1);
    store().deleteValueForKey("deleted");

    UserDefault::destroyInstance();
    reopen();

    EXPECT_EQ(store().getIntegerForKey("levelId"), 57);
    EXPECT_TRUE(store().getBoolForKey("hasRun"));
    EXPECT_EQ(store().getFloatForKey("volume"), 0.75f);
    EXPECT_EQ(store().getDoubleForKey("merge_endtime"), 123456.5);
    EXPECT_EQ(store().getStringForKey("merge_plate"), "1*2**4");
    EXPECT_EQ(store().getStringForKey("retyped"), "now a string");
    // The text is no number, so the default comes back; a 3 here would mean that the old integer
    // had survived.
    EXPECT_EQ(store().getIntegerForKey("retyped", -1), -1);
    EXPECT_FALSE(store().hasKey("deleted"));

    // Clearing has to reach the file too, which is why the store is opened again before the check.
    store().clear();
    reopen();
    EXPECT_FALSE(store().hasKey("levelId"));
    EXPECT_EQ(store().database().size(), 0u);
}

TEST_F(UserDefaultTest, GetInstanceOpensTheStoreInTheWritablePath)
{
    // SetUp() has opened the store by its path, so it has to be closed before getInstance() can be
    // seen to open one itself.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->databasePath(), _folder.file("settings.db"));
    store().setIntegerForKey("start_times", 4);
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("start_times"), 4);
}

TEST_F(UserDefaultTest, KeysAndValuesOfAnyTextRoundTrip)
{
    // Quotes, percent signs, a question mark and a piece of SQL would break or alter a statement
    // built by pasting the key into it. The empty key is a key like any other.
    const std::vector<std::string> keys = {
        "it's",       "say \"hi\"", "100%",        "%s%n%d",  "'; DROP TABLE settings; --",
        "ключ",       "鍵🔑",       "",            "a b\tc\n", "?1",
        "back\\slash", std::string(2000, 'k'),
    };
    for (const std::string& key : keys) {
        store().setStringForKey(key.c_str(), "value of " + key);
    }
    // The length is given because the constructor would otherwise stop at the zero byte and keep
    // only "a".
    const std::string withNul("a\0b", 3);
    store().setStringForKey("nul", withNul);
    reopen();
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store().hasKey(key.c_str()));
        EXPECT_EQ(store().getStringForKey(key.c_str()), "value of " + key);
    }
    EXPECT_EQ(store().getStringForKey("nul"), withNul);
    // Twelve keys and "nul" make 13 rows; fewer would mean that two keys had been taken for the
    // same one.
    EXPECT_EQ(store().database().size(), keys.size() + 1);
}

TEST_F(UserDefaultTest, NothingSetBeforeTheLastReportedWriteIsLostWhenTheProcessIsKilled)
{
    // Closed before fork(): an SQLite connection must not be carried into a child, and only the
    // thread that calls fork() goes on running there.
    UserDefault::destroyInstance();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        UserDefault::openAt(dbPath());
        UserDefault& s = *UserDefault::getInstance();
        // Bounded, in case the parent dies before it kills us.
        for (int i = 0; i < 200000; ++i) {
            s.setIntegerForKey(("level_" + std::to_string(i)).c_str(), i);
            s.setStringForKey("config", std::to_string(i) + "*x");
            s.setIntegerForKey("counter", i);
            // The number is sent only after the three sets have returned, so a report of i
            // promises that the writes up to i will outlive a kill.
            if (::write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                ::_exit(1);
            }
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);

    constexpr int kReportsBeforeKill = 3000;
    int last = -1;
    int report = 0;
    // read() gives 0 once the last write end is closed. The parent has closed its own, so this
    // loop and the one after the kill end with the child instead of waiting forever.
    while (last < kReportsBeforeKill && ::read(pipeFds[0], &report, sizeof report) == sizeof report) {
        last = report;
    }
    ::kill(child, SIGKILL);
    // Reports already in the pipe describe writes that had returned before the kill.
    while (::read(pipeFds[0], &report, sizeof report) == sizeof report) {
        // After the kill this is the highest number the child managed to report, and the checks
        // below hold the store to it.
        last = report;
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that finished or failed by itself would have left through _exit(), and the test
    // would say nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
    ASSERT_GE(last, kReportsBeforeKill);

    reopen();
    EXPECT_FALSE(store().database().movedAsidePath().size()) << "a killed writer must not corrupt the store";
    // Not an exact match: the child may have stored more after its last report.
    EXPECT_GE(store().getIntegerForKey("counter", -1), last);
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(store().getIntegerForKey(("level_" + std::to_string(i)).c_str(), -1), i) << "lost write " << i;
    }
    const std::string config = store().getStringForKey("config");
    // The value looks like "3000*x", and stoi() stops at the star, so 3000 is compared.
    EXPECT_GE(std::stoi(config), last);
}

// What another reader of the file sees of a key: its stored value as text, or "" when absent.
std::string valueOnDisk(const std::string& path, const char* key)
{
    sqlite3* db = nullptr;
    // Opens a second, read-only connection, which sees only what has been committed. SQLite may
    // hand out a handle even when opening fails, so it is closed on that path too.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "";
    }
    std::string value;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
        // SQLITE_STATIC tells SQLite not to copy the key, which therefore has to live until the
        // statement is finalized.
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // An integer comes back as its digits, so 100 is read as "100". The pointer is valid
            // only until the statement is finalized, so the text is copied before that.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
    }
    // Must come before the close, because sqlite3_close() refuses while a statement is left.
    // Finalizing a null statement, after a failed prepare, does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST_F(UserDefaultTest, ABatchReachesTheFileWholeWhenItsOutermostLevelEnds)
{
    {
        // Batches nest by scope: the end of the inner block closes only the inner level, and the
        // changes are released when outer goes.
        UserDefault::Batch outer;
        store().setIntegerForKey("coins", 100);
        {
            UserDefault::Batch inner;
            store().setIntegerForKey("ledger", 0);
        }
        EXPECT_EQ(store().getIntegerForKey("ledger", -1), 0) << "the batch's own thread reads its changes";
        // Even an explicit flush must leave out a batch that is still open.
        store().flush();
        EXPECT_EQ(valueOnDisk(dbPath(), "ledger"), "") << "an inner batch must not commit";
        EXPECT_EQ(valueOnDisk(dbPath(), "coins"), "");
    }
    // The separate reader looks only at the database, so the finished batch is flushed into it
    // before the check.
    store().flush();
    EXPECT_EQ(valueOnDisk(dbPath(), "coins"), "100");
    EXPECT_EQ(valueOnDisk(dbPath(), "ledger"), "0");
    store().setIntegerForKey("after", 1);
    store().flush();
    EXPECT_EQ(valueOnDisk(dbPath(), "after"), "1") << "outside a batch every set is its own";
}

TEST_F(UserDefaultTest, AProcessKilledInsideABatchLeavesAllOfItOrNone)
{
    UserDefault::destroyInstance();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        UserDefault::openAt(dbPath());
        UserDefault& s = *UserDefault::getInstance();
        // Starts at 1, so the parent's 0 can stand for no report yet.
        for (int i = 1; i < 200000; ++i) {
            {
                // The batch ends with this block, before the report is written, so a reported
                // number stands for a closed batch.
                UserDefault::Batch batch;
                s.setIntegerForKey("consumed", i);
                s.setStringForKey("paid", std::to_string(i));
                // The goods rotate through 50 keys, so a batch that lost this change would leave
                // the number from 50 rounds earlier: goods_12 would hold 1962 beside a consumed of
                // 2012.
                s.setIntegerForKey(("goods_" + std::to_string(i % 50)).c_str(), i);
            }
            if (::write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                ::_exit(1);
            }
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int last = 0;
    int report = 0;
    while (last < 2000 && ::read(pipeFds[0], &report, sizeof report) == sizeof report) {
        last = report;
    }
    // A moment later, so that the kill falls anywhere in a batch rather than just after a report.
    ::usleep(500 + static_cast<useconds_t>(std::rand() % 3000));
    ::kill(child, SIGKILL);
    // Collects the reports sent before and during the short delay, so last is as high as the child
    // could claim.
    while (::read(pipeFds[0], &report, sizeof report) == sizeof report) {
        last = report;
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    reopen();
    const int consumed = store().getIntegerForKey("consumed", -1);
    // Any batch from the last reported one on may be the newest. The two checks after this ask
    // only that its three values belong together.
    EXPECT_GE(consumed, last);
    EXPECT_EQ(store().getStringForKey("paid"), std::to_string(consumed)) << "half a batch survived the kill";
    EXPECT_EQ(store().getIntegerForKey(("goods_" + std::to_string(consumed % 50)).c_str(), -1), consumed);
}

struct CorruptStoreCase {
    const char* what;
    // Has to leave a file at the path with no store open on it.
    std::function<void(const std::string& path)> make;
};

void makeGarbage(const std::string& path)
{
    std::string bytes;
    for (int i = 0; i < 8192; ++i) {
        // A formula instead of random numbers gives the same bytes on every call, beginning with
        // 13 and 252, so the file lacks the text an SQLite database starts with.
        bytes.push_back(static_cast<char>((i * 7919 + 13) & 0xff));
    }
    engine_test::writeFile(path, bytes);
}

void makeTruncatedDatabase(const std::string& path)
{
    // The length of 16 keeps the zero byte that ends SQLite's opening text. The file starts as a
    // database should but is 116 bytes long, less than SQLite's smallest page of 512.
    engine_test::writeFile(path, std::string("SQLite format 3\0", 16) + std::string(100, '\x7f'));
}

void runSql(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    // Creates the file if there is none. A failed ASSERT returns from this helper only, and the
    // calling test runs on with the failure recorded.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void makeForeignDatabase(const std::string& path)
{
    // This is a valid database that SQLite opens without complaint; only its tables show that it
    // is not a settings store.
    runSql(path, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
}

void makeWrongColumns(const std::string& path)
{
    // The table's name fits, but it has name and payload where the store's queries use key and
    // value, so looking for the table alone would not reveal it.
    runSql(path, "CREATE TABLE settings (name TEXT PRIMARY KEY, payload BLOB); PRAGMA user_version = 1;");
}

// A store of many rows whose middle pages are then overwritten: the file still opens, and only
// the integrity check finds the damage.
void makeDamagedPages(const std::string& path)
{
    {
        UserDefault::openAt(path);
        for (int i = 0; i < 3000; ++i) {
            UserDefault::getInstance()->setStringForKey(("key" + std::to_string(i)).c_str(),
                                                        std::string(100, 'v'));
        }
        // The store is closed before its bytes are read and changed, so it cannot write over the
        // damage.
        UserDefault::destroyInstance();
    }
    std::string bytes = engine_test::readFile(path);
    // More than 20 pages are needed so that pages 8 to 11, counted from 0, lie inside the file
    // with others behind them.
    ASSERT_GT(bytes.size(), 20u * 4096u);
    for (std::size_t i = 8 * 4096; i < 12 * 4096; ++i) {
        bytes[i] = static_cast<char>(i * 31);
    }
    engine_test::writeFile(path, bytes);
}

TEST_F(UserDefaultTest, AnUnreadableStoreIsMovedAsideAndTheGameStartsOnDefaults)
{
    const std::vector<CorruptStoreCase> cases = {
        {"garbage bytes", makeGarbage},
        {"a truncated database", makeTruncatedDatabase},
        {"another program's database", makeForeignDatabase},
        {"a settings table of other columns", makeWrongColumns},
        {"damaged pages", makeDamagedPages},
    };
    for (const CorruptStoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::string path = folder.file("settings.db");
        c.make(path);
        // Taken before the store is opened, to compare with the copy that was moved aside. It must
        // not be empty, or two missing files would compare equal.
        const std::string before = engine_test::readFile(path);
        ASSERT_FALSE(before.empty());

        // Begins after the damage is made, so the one line expected below can only come from the
        // opening.
        LogCapture log;
        engine::Clock::setFixed(1704164645); // 2024-01-02 03:04:05 UTC
        UserDefault::openAt(path);
        const std::string moved = folder.file("settings.db.corrupt-20240102-030405");
        EXPECT_EQ(store().database().movedAsidePath(), moved);
        EXPECT_TRUE(engine_test::readFile(moved) == before) << "the damaged store must be kept as it was";
        EXPECT_TRUE(store().database().isPersistent());
        EXPECT_EQ(store().getIntegerForKey("goldCount", 5000), 5000);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("moved aside"), std::string::npos);

        // The new store works and keeps what is set in it.
        store().setIntegerForKey("goldCount", 10);
        // Opening once more must find nothing to move aside: the new file is a store in its own
        // right.
        UserDefault::openAt(path);
        EXPECT_EQ(store().database().movedAsidePath(), "");
        EXPECT_EQ(store().getIntegerForKey("goldCount"), 10);
        // Closed at the end of each round, before the folder declared in this round goes.
        UserDefault::destroyInstance();
    }
}

TEST_F(UserDefaultTest, ASecondDamagedStoreInTheSameSecondGetsItsOwnName)
{
    UserDefault::destroyInstance();
    // The clock stands still, so both openings want the same name and the second one has to add
    // "-2".
    engine::Clock::setFixed(1704164645);
    LogCapture log;
    makeGarbage(dbPath());
    reopen();
    UserDefault::destroyInstance();
    makeGarbage(dbPath());
    reopen();
    EXPECT_EQ(store().database().movedAsidePath(), dbPath() + ".corrupt-20240102-030405-2");
    // The moved copies stand alone; the files with the endings -pending, -shm and -wal belong to
    // the store in use.
    const std::vector<std::string> expected = {"settings.db", "settings.db-pending", "settings.db-shm",
                                               "settings.db-wal", "settings.db.corrupt-20240102-030405",
                                               "settings.db.corrupt-20240102-030405-2"};
    EXPECT_EQ(engine_test::folderEntries(_folder.path()), expected);
}

TEST_F(UserDefaultTest, ARowOfAnUnknownTypeReadsAsItsDefaultAndTheRestOfTheStoreIsKept)
{
    store().setIntegerForKey("levelId", 57);
    // Closed so that the rows below go into the file behind the store's back and are first met at
    // the next opening.
    UserDefault::destroyInstance();
    runSql(dbPath(),
           "INSERT INTO settings VALUES ('future_type', 9, 1);"
           "INSERT INTO settings VALUES ('text_as_int', 1, 'abc');"
           "INSERT INTO settings VALUES ('blob_string', 5, x'0102');");
    LogCapture log;
    reopen();
    EXPECT_EQ(store().database().movedAsidePath(), "");
    EXPECT_EQ(store().getIntegerForKey("levelId"), 57);
    EXPECT_EQ(store().getIntegerForKey("future_type", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("text_as_int", -1), -1);
    EXPECT_EQ(store().getStringForKey("blob_string", "d"), "d");
    // One line for each of the three strange rows, while the good row beside them stays and
    // nothing is moved aside.
    EXPECT_EQ(log.lines().size(), 3u);

    // Setting a value replaces the strange row for good.
    store().setIntegerForKey("future_type", 4);
    // The row reads as its default but is still in the file, so deleting the key has to remove it
    // there.
    store().deleteValueForKey("text_as_int");
    // Forgets the first three lines, so the count below covers the second opening alone.
    log.clear();
    reopen();
    EXPECT_EQ(store().getIntegerForKey("future_type"), 4);
    EXPECT_FALSE(store().hasKey("text_as_int"));
    EXPECT_EQ(log.lines().size(), 1u) << "only the blob row is left to ignore";
}

TEST_F(UserDefaultTest, AStoreThatCannotBeCreatedKeepsSettingsInMemoryForTheRun)
{
    // A plain file stands where the path needs a folder, so no database can be created beneath it.
    engine_test::writeFile(_folder.file("plain_file"), "x");
    LogCapture log;
    UserDefault::openAt(_folder.file("plain_file/settings.db"));
    EXPECT_FALSE(store().database().isPersistent());
    EXPECT_EQ(log.lines().size(), 1u);
    store().setIntegerForKey("goldCount", 12);
    EXPECT_EQ(store().getIntegerForKey("goldCount"), 12);
    // The file in the way must be neither replaced nor written to.
    EXPECT_EQ(engine_test::readFile(_folder.file("plain_file")), "x");
}

TEST_F(UserDefaultTest, ExtremeNumbersRoundTrip)
{
    store().setIntegerForKey("min", INT_MIN);
    store().setDoubleForKey("max", DBL_MAX);
    // The smallest double above zero: a detour through text with too few digits, or a flush to
    // zero, would lose it.
    store().setDoubleForKey("tiny", DBL_TRUE_MIN);
    store().setDoubleForKey("negative_zero", -0.0);
    store().setDoubleForKey("minus_infinity", -INFINITY);
    store().setFloatForKey("float_max", FLT_MAX);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(store().getDoubleForKey("max"), DBL_MAX);
    EXPECT_EQ(store().getDoubleForKey("tiny"), DBL_TRUE_MIN);
    // -0.0 == 0.0 is true, so only the sign bit shows whether the value came back. The default of
    // 1.0 has no sign bit, so a missing key fails too.
    EXPECT_TRUE(std::signbit(store().getDoubleForKey("negative_zero", 1.0)));
    EXPECT_EQ(store().getDoubleForKey("minus_infinity"), -INFINITY);
    EXPECT_EQ(store().getFloatForKey("float_max"), FLT_MAX);
}

TEST(SettingsLog, WritesInATightLoopKeepTheLogBounded)
{
    // Writes back to back give the background copy no moment in which the whole log is copied; the
    // log must still be started over, not grow with every write.
    ScratchFolder folder;
    // This test does not use the fixture, so it opens its own store here and closes it at the end.
    UserDefault::openAt(folder.file("settings.db"));
    const std::string value(4000, 'x');
    // The 6000 values come to about 24 million bytes, well over the 16 MiB allowed below, so a log
    // that kept every one of them would fail.
    for (int i = 0; i < 6000; ++i) {
        UserDefault::getInstance()->setStringForKey("pending_rewards", value + std::to_string(i));
    }
    struct stat log {};
    // Measured while the store is still open, since SQLite normally removes this log when the last
    // connection closes.
    ASSERT_EQ(::stat(folder.file("settings.db-wal").c_str(), &log), 0);
    EXPECT_LT(log.st_size, 16 * 1024 * 1024);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("pending_rewards"), value + "5999");
    UserDefault::destroyInstance();
}

} // namespace
