#include "engine/platform/SettingsDatabase.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsLog.h"

namespace engine {

namespace {

using Change = SettingsLog::Change;
using SteadyClock = std::chrono::steady_clock;

constexpr int kSchemaVersion = 1;
// The host app never holds the store open from elsewhere; this only rides out a tool reading it.
constexpr int kBusyTimeoutMs = 2000;
// Enough for a store moved aside many times within one second.
constexpr int kMaxMovedAsideNames = 1000;
// Pages of SQLite's log after which the writer copies it back into the file and starts it over:
// about 2 MB, far less than a session writes, far more than one write. Only the writer writes,
// so the copy always finishes.
constexpr int kCheckpointPages = 500;
// How long the writer waits before it tries again at a store that cannot be opened or written:
// a second at first, twice as long after each failure, at most half a minute.
std::atomic<long long> firstPauseMs{1000};
constexpr std::chrono::milliseconds kLongestPause{30000};
// How long the store waits for its writer at most: a flush, or a change while the log lives in
// memory. A writer that takes longer is one the disk holds up; the change is kept all the same.
constexpr std::chrono::milliseconds kLongestWait{5000};
constexpr std::chrono::milliseconds kWaitStep{20};
// The writer's sleep while nothing is pending.
constexpr std::chrono::milliseconds kIdleSleep{60000};

// One transaction, so that a store is never left with its table but without its version.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

bool fileExists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool isEmptyOrMissing(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 || (S_ISREG(info.st_mode) && info.st_size == 0);
}

bool isFolderOrDanglingLink(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return false;
    }
    struct stat target {};
    return S_ISDIR(info.st_mode) || (S_ISLNK(info.st_mode) && (::stat(path.c_str(), &target) != 0 || S_ISDIR(target.st_mode)));
}

// A path as the path part of an SQLite file URI.
std::string uriPath(const std::string& path)
{
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Runs one statement that yields rows of one text column; false when SQLite reports an error.
int queryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int queryInteger(sqlite3* db, const char* sql, long long& value)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

// Runs a prepared statement once and makes it ready for the next run.
int runOnce(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

void applyToCache(std::unordered_map<std::string, SettingsDatabase::Entry>& cache, const Change& change)
{
    switch (change.kind) {
    case Change::Kind::Put:
        cache[change.key] = change.entry;
        break;
    case Change::Kind::Erase:
        cache.erase(change.key);
        break;
    case Change::Kind::Clear:
        cache.clear();
        break;
    }
}

std::chrono::milliseconds firstPause()
{
    return std::chrono::milliseconds(firstPauseMs.load());
}

} // namespace

bool SettingsDatabase::Entry::operator==(const Entry& other) const
{
    if (type != other.type) {
        return false;
    }
    switch (type) {
    case Type::Integer:
    case Type::Boolean:
        return integer == other.integer;
    case Type::Float:
    case Type::Double:
        return real == other.real;
    case Type::String:
        return text == other.text;
    }
    return false;
}

void SettingsDatabase::setRetryPause(std::chrono::milliseconds pause)
{
    firstPauseMs.store(pause.count());
}

SettingsDatabase::SettingsDatabase(std::string path, std::string vfs) : _path(std::move(path)), _vfs(std::move(vfs))
{
    open();
    _log = std::make_unique<SettingsLog>(_path);
    // What the last run changed and its writer had not applied yet: newer than the file, and
    // still in the log for the writer to apply.
    for (const Change& change : _log->recovered()) {
        applyToCache(_cache, change);
    }
    if (!_movedAsidePath.empty()) {
        _troubleSeen |= static_cast<int>(Trouble::MovedAside);
    }
    if (!_open) {
        _writesLand = false;
        _troubleSeen |= static_cast<int>(Trouble::CannotSave);
    }
    _nextPause = firstPause();
    _nextTry = SteadyClock::now() + _nextPause;
    _writer = std::thread([this] { runWriter(); });
}

SettingsDatabase::~SettingsDatabase()
{
    _stop = true;
    _log->wake();
    if (_writer.joinable()) {
        _writer.join();
    }
    closeDatabase();
}

// ---- opening ----------------------------------------------------------------------------------

void SettingsDatabase::open()
{
    const std::string folder = folderOf(_path);
    if (!folder.empty() && !FileUtils::getInstance()->createDirectory(folder)) {
        log("Settings: cannot create the folder of \"%s\"; this run keeps settings in memory only",
            _path.c_str());
        _mayReopen = true;
        return;
    }
    // No store can be opened on a folder or on a link that leads nowhere: it goes aside like a
    // damaged file, and a new store takes the place.
    if (isFolderOrDanglingLink(_path)) {
        if (!moveAside()) {
            log("Settings: \"%s\" is no file and cannot be moved aside; this run keeps settings in memory only",
                _path.c_str());
            return;
        }
        log("Settings: \"%s\" is no file; moved aside to \"%s\", starting on defaults", _path.c_str(),
            _movedAsidePath.c_str());
    }
    std::string reason;
    sqlite3* db = nullptr;
    OpenResult result = tryOpen(db, reason);
    _db = db;
    if (result == OpenResult::Ok) {
        result = loadRows(_db, reason);
    }
    if (result == OpenResult::Corrupt) {
        closeDatabase();
        _cache.clear();
        if (!moveAside()) {
            // Read what can be read all the same: the run starts from it, in memory.
            for (Row& row : salvageRows(_path, _vfs)) {
                _cache[row.first] = std::move(row.second);
            }
            log("Settings: \"%s\" is damaged (%s) and cannot be moved aside; this run keeps the %zu readable "
                "settings in memory only",
                _path.c_str(), reason.c_str(), _cache.size());
            return;
        }
        std::vector<Row> rows = salvageRows(_movedAsidePath, _vfs);
        log("Settings: \"%s\" is damaged (%s); moved aside to \"%s\", carrying over the %zu settings still "
            "readable",
            _path.c_str(), reason.c_str(), _movedAsidePath.c_str(), rows.size());
        result = tryOpen(db, reason);
        _db = db;
        if (result == OpenResult::Ok && prepareStatements()) {
            carryOver(std::move(rows));
        } else if (result == OpenResult::Ok) {
            result = OpenResult::Failed;
        } else {
            // Kept for the run, and written once the store opens again.
            for (Row& row : rows) {
                _memoryKeys.insert(row.first);
                _cache[row.first] = std::move(row.second);
            }
            closeDatabase();
            _mayReopen = true;
            log("Settings: cannot open a new store at \"%s\" (%s); this run keeps settings in memory until it can",
                _path.c_str(), reason.c_str());
            return;
        }
    }
    if (result != OpenResult::Ok) {
        closeDatabase();
        _cache.clear();
        // Nothing of a saved game is there: once the store can be made, the run's settings go in.
        const bool nothingThere = isEmptyOrMissing(_path);
        // A store that cannot be opened for writing (its folder is read-only, the disk is full)
        // is still the saved game: it is read, and this run keeps its changes in memory until
        // the store can be written again.
        if (readOnlyCopy(reason)) {
            _mayReopen = true;
            log("Settings: \"%s\" can only be read (%s); this run keeps its changes in memory until it can be "
                "written",
                _path.c_str(), reason.c_str());
            return;
        }
        _cache.clear();
        // A saved game that cannot even be read is never written over by a run that started
        // without it.
        _mayReopen = nothingThere;
        log("Settings: cannot open \"%s\" (%s); this run keeps settings in memory only", _path.c_str(),
            reason.c_str());
        return;
    }
    if (sqlite3_db_readonly(_db, "main") == 1) {
        closeDatabase();
        _mayReopen = true;
        log("Settings: \"%s\" can only be read; this run keeps its changes in memory until it can be written",
            _path.c_str());
        return;
    }
    if (_upsert == nullptr && !prepareStatements()) {
        closeDatabase();
        _cache.clear();
        readOnlyCopy(reason);
        _mayReopen = true;
        log("Settings: cannot write \"%s\"; this run keeps its changes in memory until it can", _path.c_str());
        return;
    }
    _open = true;
}

SettingsDatabase::OpenResult SettingsDatabase::classify(sqlite3* db, int resultCode, std::string& reason) const
{
    reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Corrupt
                                                                  : OpenResult::Failed;
}

SettingsDatabase::OpenResult SettingsDatabase::tryOpen(sqlite3*& db, std::string& reason) const
{
    db = nullptr;
    int rc = sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             _vfs.empty() ? nullptr : _vfs.c_str());
    if (rc != SQLITE_OK) {
        return classify(db, rc, reason);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The first read of the file is here: a file of garbage fails with "not a database".
    std::vector<std::string> problems;
    rc = queryTexts(db, "PRAGMA integrity_check", problems);
    if (rc != SQLITE_OK) {
        return classify(db, rc, reason);
    }
    if (problems.empty() || problems.front() != "ok") {
        reason = "integrity check: " + (problems.empty() ? std::string("no answer") : problems.front());
        return OpenResult::Corrupt;
    }

    // Nothing is written before the file is known to be ours: switching the journal rewrites the
    // header, and a file moved aside must stay as it was found.
    bool isNew = false;
    const OpenResult schema = checkSchema(db, isNew, reason);
    if (schema != OpenResult::Ok) {
        return schema;
    }

    // A commit under WAL appends the transaction to the -wal file with write() before it returns.
    // synchronous=NORMAL skips the fsync per commit; what it gives up is the last transactions on
    // a power loss or a kernel crash, which this store does not guard against.
    std::vector<std::string> mode;
    rc = queryTexts(db, "PRAGMA journal_mode = WAL", mode);
    if (rc != SQLITE_OK) {
        return classify(db, rc, reason);
    }
    if (mode.empty() || mode.front() != "wal") {
        // Still safe against a crash of the process, only slower: every commit rewrites pages.
        log("Settings: \"%s\" cannot use a write-ahead log; using the rollback journal", _path.c_str());
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return classify(db, rc, reason);
    }
    // Deleted rows are wiped from the file: a damaged store's pages are salvaged row by row, and a
    // reward already paid must not come back from a freed page.
    sqlite3_exec(db, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);
    // The writer copies SQLite's log back itself, between its commits.
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);

    if (isNew) {
        rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return classify(db, rc, reason);
        }
    }
    return OpenResult::Ok;
}

bool SettingsDatabase::prepareStatements()
{
    for (auto [sql, statement] : {std::pair{kUpsert, &_upsert}, std::pair{kDelete, &_delete},
                                  std::pair{kDeleteAll, &_deleteAll}}) {
        if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            return false;
        }
    }
    sqlite3_wal_hook(_db, &SettingsDatabase::onLogCommit, this);
    return true;
}

SettingsDatabase::OpenResult SettingsDatabase::checkSchema(sqlite3* db, bool& isNew, std::string& reason) const
{
    std::vector<std::string> tables;
    int rc = queryTexts(db,
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                        "ESCAPE '\\' ORDER BY name",
                        tables);
    if (rc != SQLITE_OK) {
        return classify(db, rc, reason);
    }
    isNew = tables.empty();
    if (isNew) {
        return OpenResult::Ok;
    }
    long long version = -1;
    rc = queryInteger(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) {
        return classify(db, rc, reason);
    }
    std::vector<std::string> columns;
    if (tables == std::vector<std::string>{"settings"}) {
        rc = queryTexts(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", columns);
        if (rc != SQLITE_OK) {
            return classify(db, rc, reason);
        }
    }
    if (version != kSchemaVersion || columns != std::vector<std::string>{"key", "type", "value"}) {
        reason = "not a settings store of this game";
        return OpenResult::Corrupt;
    }
    return OpenResult::Ok;
}

SettingsDatabase::OpenResult SettingsDatabase::loadRows(sqlite3* db, std::string& reason)
{
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        return classify(db, rc, reason);
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (key == nullptr) {
            continue;
        }
        Entry entry;
        if (!entryOfRow(select, entry)) {
            // Left in the file untouched (a later set replaces it); the game reads its default.
            log("Settings: ignoring the saved value of \"%s\": unknown type %lld or storage %d", key,
                sqlite3_column_int64(select, 1), sqlite3_column_type(select, 2));
            continue;
        }
        _cache[key] = std::move(entry);
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? OpenResult::Ok : classify(db, rc, reason);
}

bool SettingsDatabase::entryOfRow(sqlite3_stmt* row, Entry& entry)
{
    const long long type = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    bool valid = true;
    switch (type) {
    case static_cast<int>(Type::Integer):
    case static_cast<int>(Type::Boolean):
        valid = storage == SQLITE_INTEGER;
        entry.integer = sqlite3_column_int64(row, 2);
        if (type == static_cast<int>(Type::Boolean)) {
            entry.integer = entry.integer != 0 ? 1 : 0;
        }
        break;
    case static_cast<int>(Type::Float):
    case static_cast<int>(Type::Double):
        // SQLite keeps no NaN: it stores it as NULL, so NULL reads back as NaN.
        valid = storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL;
        entry.real = storage == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(row, 2);
        break;
    case static_cast<int>(Type::String): {
        valid = storage == SQLITE_TEXT;
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        entry.text.assign(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        break;
    }
    default:
        valid = false;
        break;
    }
    entry.type = static_cast<Type>(type);
    return valid;
}

bool SettingsDatabase::readOnlyCopy(std::string& reason)
{
    // First as SQLite reads a store with its log, so that what a killed run left in the log is
    // seen; where even that cannot be done (no index of the log can be made), the file alone,
    // immutable: nothing is locked, logged or written, so a folder without write access does
    // not stand in the way.
    for (const std::string& uri : {"file:" + uriPath(_path), "file:" + uriPath(_path) + "?immutable=1"}) {
        sqlite3* db = nullptr;
        bool read = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                    _vfs.empty() ? nullptr : _vfs.c_str()) == SQLITE_OK;
        if (read) {
            bool isNew = false;
            read = checkSchema(db, isNew, reason) == OpenResult::Ok && !isNew && loadRows(db, reason) == OpenResult::Ok;
        }
        sqlite3_close_v2(db);
        if (read) {
            return true;
        }
        _cache.clear();
    }
    return false;
}

void SettingsDatabase::carryOver(std::vector<Row> rows)
{
    if (rows.empty()) {
        return;
    }
    bool landed = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (Row& row : rows) {
        landed = landed && writeRow(row.first, row.second);
        _cache[row.first] = std::move(row.second);
    }
    landed = landed && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!landed) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Kept for the run, and written by the writer once writes land.
        for (const auto& [key, entry] : _cache) {
            _memoryKeys.insert(key);
        }
        _overflowing = true;
        _writesLand = false;
        _troubleSeen |= static_cast<int>(Trouble::CannotSave);
    }
}

bool SettingsDatabase::moveAside()
{
    const std::tm now = engine::Clock::localNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.tm_year + 1900, now.tm_mon + 1,
                  now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    const std::string base = _path + ".corrupt-" + stamp;
    std::string target = base;
    for (int n = 2; fileExists(target) || fileExists(target + "-wal"); ++n) {
        if (n > kMaxMovedAsideNames) {
            return false;
        }
        target = base + "-" + std::to_string(n);
    }
    if (std::rename(_path.c_str(), target.c_str()) != 0) {
        return false;
    }
    // The log and its index belong to the old file: a new store must not pick them up.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fileExists(_path + suffix)) {
            std::rename((_path + suffix).c_str(), (target + suffix).c_str());
        }
    }
    _movedAsidePath = target;
    return true;
}

void SettingsDatabase::closeDatabase()
{
    for (sqlite3_stmt** statement : {&_upsert, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

// ---- the rows ---------------------------------------------------------------------------------

bool SettingsDatabase::writeRow(const std::string& key, const Entry& entry)
{
    if (_db == nullptr || _upsert == nullptr) {
        return false;
    }
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(entry.type));
    switch (entry.type) {
    case Type::Integer:
    case Type::Boolean:
        sqlite3_bind_int64(_upsert, 3, entry.integer);
        break;
    case Type::Float:
    case Type::Double:
        sqlite3_bind_double(_upsert, 3, entry.real);
        break;
    case Type::String:
        sqlite3_bind_text(_upsert, 3, entry.text.data(), static_cast<int>(entry.text.size()), SQLITE_STATIC);
        break;
    }
    return runOnce(_upsert) == SQLITE_DONE;
}

bool SettingsDatabase::deleteRow(const std::string& key)
{
    if (_db == nullptr || _delete == nullptr) {
        return false;
    }
    sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return runOnce(_delete) == SQLITE_DONE;
}

bool SettingsDatabase::deleteAll()
{
    return _db != nullptr && _deleteAll != nullptr && runOnce(_deleteAll) == SQLITE_DONE;
}

// ---- changes ----------------------------------------------------------------------------------

bool SettingsDatabase::find(const char* key, Entry& out) const
{
    if (key == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _lookupKey.assign(key);
    const auto it = _cache.find(_lookupKey);
    if (it == _cache.end()) {
        return false;
    }
    out = it->second;
    return true;
}

bool SettingsDatabase::contains(const char* key) const
{
    if (key == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _lookupKey.assign(key);
    return _cache.find(_lookupKey) != _cache.end();
}

std::size_t SettingsDatabase::size() const
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _cache.size();
}

bool SettingsDatabase::inMemoryOnly() const
{
    return !_open.load() || _overflowing;
}

void SettingsDatabase::keepInMemory(const std::string& key, bool clearsAll)
{
    if (clearsAll) {
        _memoryKeys.clear();
        _memoryClears = true;
    } else {
        _memoryKeys.insert(key);
    }
    ++_memoryVersion;
    _log->wake();
}

bool SettingsDatabase::failedAt(std::uint64_t units, std::uint64_t memory) const
{
    return _lastRoundFailed.load() && _triedUnits.load() >= units && _triedMemory.load() >= memory;
}

void SettingsDatabase::overflow()
{
    _overflowing = true;
    // The open batch's changes leave the log with it: they are kept in memory, where the writer
    // takes them as one.
    if (_batchDepth > 0) {
        _log->dropOpenUnit();
        if (_batchClears) {
            keepInMemory(std::string(), true);
        }
        for (const std::string& key : _batchKeys) {
            keepInMemory(key, false);
        }
    }
    if (!(_troubleSeen & static_cast<int>(Trouble::CannotSave))) {
        log("Settings: the log of changes to \"%s\" is full; this run keeps its changes in memory until they "
            "are written",
            _path.c_str());
    }
    _troubleSeen |= static_cast<int>(Trouble::CannotSave);
}

std::uint64_t SettingsDatabase::recordChange(const Change& change)
{
    const bool clearsAll = change.kind == Change::Kind::Clear;
    if (inMemoryOnly()) {
        keepInMemory(change.key, clearsAll);
        return 0;
    }
    if (!_log->append(change)) {
        overflow();
        keepInMemory(change.key, clearsAll);
        return 0;
    }
    if (_batchDepth > 0) {
        if (clearsAll) {
            _batchClears = true;
            _batchKeys.clear();
        } else {
            _batchKeys.push_back(change.key);
        }
        return 0;
    }
    _log->endUnit();
    // A log in memory keeps nothing through a kill: the change waits for the file instead, unless
    // the file takes nothing now.
    return _log->durable() || !_writesLand.load() ? 0 : _log->unitsClosed();
}

void SettingsDatabase::waitForWriter(std::uint64_t units) const
{
    const auto deadline = SteadyClock::now() + kLongestWait;
    while (!_log->waitApplied(units, kWaitStep)) {
        if (failedAt(units, 0) || !_open.load() || SteadyClock::now() >= deadline) {
            return;
        }
        _log->wake();
    }
}

void SettingsDatabase::put(const char* key, const Entry& entry)
{
    if (key == nullptr) {
        return;
    }
    std::uint64_t waitFor = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        _lookupKey.assign(key);
        auto it = _cache.find(_lookupKey);
        // Screens save the same value many times a second: a value the store holds already is
        // in its log or on its way to the file, and needs no new write.
        if (it != _cache.end() && it->second == entry) {
            return;
        }
        if (it == _cache.end()) {
            _cache.emplace(_lookupKey, entry);
        } else {
            it->second = entry;
        }
        Change change;
        change.kind = Change::Kind::Put;
        change.key = _lookupKey;
        change.entry = entry;
        waitFor = recordChange(change);
    }
    if (waitFor != 0) {
        waitForWriter(waitFor);
    }
}

void SettingsDatabase::erase(const char* key)
{
    if (key == nullptr) {
        return;
    }
    std::uint64_t waitFor = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        _lookupKey.assign(key);
        _cache.erase(_lookupKey);
        // Deleted on disk even when not cached: a row ignored at opening must not come back later.
        Change change;
        change.kind = Change::Kind::Erase;
        change.key = _lookupKey;
        waitFor = recordChange(change);
    }
    if (waitFor != 0) {
        waitForWriter(waitFor);
    }
}

void SettingsDatabase::clear()
{
    std::uint64_t waitFor = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        _cache.clear();
        Change change;
        change.kind = Change::Kind::Clear;
        waitFor = recordChange(change);
    }
    if (waitFor != 0) {
        waitForWriter(waitFor);
    }
}

void SettingsDatabase::beginBatch()
{
    _mutex.lock();
    ++_batchDepth;
}

void SettingsDatabase::endBatch()
{
    if (_batchDepth == 0) {
        return;
    }
    std::uint64_t waitFor = 0;
    if (--_batchDepth == 0) {
        if (!inMemoryOnly()) {
            const std::uint64_t before = _log->unitsClosed();
            _log->endUnit();
            const bool closed = _log->unitsClosed() != before;
            waitFor = closed && !_log->durable() && _writesLand.load() ? _log->unitsClosed() : 0;
        }
        _batchKeys.clear();
        _batchClears = false;
    }
    _mutex.unlock();
    if (waitFor != 0) {
        waitForWriter(waitFor);
    }
}

bool SettingsDatabase::inBatch() const
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _batchDepth > 0;
}

// ---- what reaches the file --------------------------------------------------------------------

void SettingsDatabase::flush() const
{
    std::uint64_t units = 0;
    std::uint64_t memory = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        // Inside its own batch a thread would wait for the writer, which waits for the batch.
        if (_batchDepth > 0) {
            return;
        }
        units = _log->unitsClosed();
        memory = _memoryVersion.load();
    }
    const auto done = [&] { return _log->unitsApplied() >= units && _memoryWritten.load() >= memory; };
    const auto deadline = SteadyClock::now() + kLongestWait;
    while (!done() && _open.load() && !failedAt(units, memory) && SteadyClock::now() < deadline) {
        _log->wake();
        _log->waitApplied(units, kWaitStep);
    }
}

bool SettingsDatabase::isPersistent() const
{
    flush();
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _open.load() && !_overflowing && _writesLand.load();
}

bool SettingsDatabase::isSaved() const
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (inMemoryOnly()) {
        return false;
    }
    return _log->durable() || (_writesLand.load() && !_log->hasPending());
}

SettingsDatabase::Trouble SettingsDatabase::takeTrouble()
{
    for (const Trouble trouble : {Trouble::MovedAside, Trouble::CannotSave}) {
        const int bit = static_cast<int>(trouble);
        if ((_troubleSeen.load() & bit) != 0 && (_troubleTold.fetch_or(bit) & bit) == 0) {
            return trouble;
        }
    }
    return Trouble::None;
}

// ---- the writer -------------------------------------------------------------------------------

void SettingsDatabase::runWriter()
{
    // What the last failed round tried: the writer tries again at once when more comes, and
    // otherwise after its pause.
    std::uint64_t triedUnits = 0;
    bool failing = false;
    while (true) {
        const bool stopping = _stop.load();
        const auto now = SteadyClock::now();
        const bool due = stopping || now >= _nextTry;
        bool failed = false;
        if (!_open.load() && _mayReopen && due) {
            failed = !tryReopen();
        }
        std::uint64_t memory = _triedMemory.load();
        if (_open.load()) {
            const std::uint64_t closed = _log->unitsClosed();
            if (!failing || due || closed > triedUnits) {
                failed = !writeChanges(memory);
                triedUnits = closed;
            }
        }
        _triedUnits = triedUnits;
        _triedMemory = memory;
        if (failed) {
            _nextTry = SteadyClock::now() + _nextPause;
            _nextPause = std::min(_nextPause * 2, kLongestPause);
        } else if (_open.load()) {
            _nextPause = firstPause();
        }
        failing = failed || (!_open.load() && _mayReopen);
        _lastRoundFailed = failed;
        if (stopping) {
            break;
        }
        const std::chrono::milliseconds sleep =
            failing ? std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::max(_nextTry - SteadyClock::now(), SteadyClock::duration::zero())) +
                          std::chrono::milliseconds(1)
                    : kIdleSleep;
        // Woken by a change, or by a unit the writer has not tried yet; while the store cannot be
        // opened, units are no reason (those read back at opening wait for it to open).
        const std::uint64_t beyond =
            !_open.load() ? _log->unitsClosed() : failing ? triedUnits : _log->unitsApplied();
        _log->waitForUnitsBeyond(beyond, sleep);
    }
}

bool SettingsDatabase::tryReopen()
{
    if (isFolderOrDanglingLink(_path)) {
        return false;
    }
    sqlite3* db = nullptr;
    std::string reason;
    const OpenResult result = tryOpen(db, reason);
    if (result != OpenResult::Ok || sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close_v2(db);
        return false;
    }
    _db = db;
    if (!prepareStatements()) {
        closeDatabase();
        return false;
    }
    {
        // The run's changes are all in memory: they stay there until the writer has written
        // them, as one, so that nothing of them reaches the file in pieces.
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        _overflowing = true;
        _open = true;
    }
    log("Settings: \"%s\" can be written again; the changes of this run go in", _path.c_str());
    return true;
}

bool SettingsDatabase::writeChanges(std::uint64_t& memoryVersion)
{
    const SettingsLog::Pending pending = _log->takePending();
    std::set<std::string> keys;
    std::vector<std::pair<std::string, const Entry*>> rows;
    std::vector<Entry> values;
    bool clears = false;
    bool fromMemory = false;
    // The changes kept in memory are read under the store's lock, which an open batch holds: a
    // batch kept in memory is written whole.
    std::unique_lock<std::recursive_mutex> lock(_mutex);
    memoryVersion = _memoryVersion.load();
    if (!_memoryKeys.empty() || _memoryClears) {
        fromMemory = true;
        clears = _memoryClears;
        keys.swap(_memoryKeys);
        _memoryClears = false;
        values.reserve(keys.size());
        for (const std::string& key : keys) {
            const auto it = _cache.find(key);
            values.push_back(it != _cache.end() ? it->second : Entry{});
            rows.emplace_back(key, it != _cache.end() ? &values.back() : nullptr);
        }
    }
    if (pending.changes.empty() && !fromMemory) {
        _memoryWritten = memoryVersion;
        if (_overflowing && _memoryKeys.empty() && !_memoryClears && !_log->hasPending()) {
            _overflowing = false;
        }
        return true;
    }
    lock.unlock();
    bool landed = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const Change& change : pending.changes) {
        if (!landed) {
            break;
        }
        switch (change.kind) {
        case Change::Kind::Put:
            landed = writeRow(change.key, change.entry);
            break;
        case Change::Kind::Erase:
            landed = deleteRow(change.key);
            break;
        case Change::Kind::Clear:
            landed = deleteAll();
            break;
        }
    }
    if (fromMemory) {
        landed = landed && (!clears || deleteAll());
        for (const auto& [key, entry] : rows) {
            landed = landed && (entry != nullptr ? writeRow(key, *entry) : deleteRow(key));
        }
    }
    const std::string failure = landed ? std::string() : sqlite3_errmsg(_db);
    landed = landed && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!landed) {
        const std::string reason = failure.empty() ? sqlite3_errmsg(_db) : failure;
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (fromMemory) {
            lock.lock();
            _memoryKeys.insert(keys.begin(), keys.end());
            _memoryClears = _memoryClears || clears;
            lock.unlock();
        }
        noteWrite(false, reason);
        return false;
    }
    // Told before the waiters wake: what they ask next must see the writes landing.
    noteWrite(true, std::string());
    lock.lock();
    _memoryWritten = memoryVersion;
    _log->markApplied(pending);
    if (_overflowing && _memoryKeys.empty() && !_memoryClears && !_log->hasPending()) {
        _overflowing = false;
    }
    lock.unlock();
    checkpointIfDue();
    return true;
}

void SettingsDatabase::checkpointIfDue()
{
    if (_logPages.load() < kCheckpointPages) {
        return;
    }
    // Only the writer uses the file: the copy finishes, and SQLite's log starts over from nothing.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    _logPages = 0;
}

int SettingsDatabase::onLogCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int pages)
{
    static_cast<SettingsDatabase*>(self)->_logPages = pages;
    return SQLITE_OK;
}

void SettingsDatabase::noteWrite(bool landed, const std::string& reason)
{
    if (!landed) {
        if (_writesLand.exchange(false)) {
            log("Settings: cannot save in \"%s\": %s; the changes wait until saving works again", _path.c_str(),
                reason.c_str());
        }
        _troubleSeen |= static_cast<int>(Trouble::CannotSave);
        return;
    }
    if (!_writesLand.exchange(true)) {
        log("Settings: \"%s\" saves again", _path.c_str());
    }
}

} // namespace engine
