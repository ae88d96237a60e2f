#include "engine/platform/SettingsDatabase.h"

#include <cstdio>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr int kSchemaVersion = 1;
// The host app never holds the store open from elsewhere; this only rides out a tool reading it.
constexpr int kBusyTimeoutMs = 2000;
// Enough for a store moved aside many times within one second.
constexpr int kMaxMovedAsideNames = 1000;
// Log pages after which the checkpointer copies the log back into the file: about 2 MB, far less
// than a session writes, far more than one write.
constexpr int kCheckpointPages = 500;
// Log pages at which the writer copies the log back itself. The background copy never finishes
// while writes follow each other faster than it runs, and a log that is never fully copied is never
// started over: it would grow until the disk is full.
constexpr int kWriterCheckpointPages = 4 * kCheckpointPages;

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

SettingsDatabase::SettingsDatabase(std::string path, std::string vfs) : _path(std::move(path)), _vfs(std::move(vfs))
{
    open();
}

SettingsDatabase::~SettingsDatabase()
{
    // A last try for what a full disk held back.
    if (_db != nullptr && (!_unsaved.empty() || !_unsavedDeletes.empty())) {
        writeUnsaved();
    }
    closeDatabase();
}

void SettingsDatabase::open()
{
    const std::string folder = folderOf(_path);
    if (!folder.empty() && !FileUtils::getInstance()->createDirectory(folder)) {
        log("Settings: cannot create the folder of \"%s\"; this run keeps settings in memory only",
            _path.c_str());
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
    OpenResult result = tryOpen(reason);
    if (result == OpenResult::Corrupt) {
        closeDatabase();
        _cache.clear();
        if (!moveAside()) {
            // Read what can be read all the same: the run starts from it, in memory.
            for (Row& row : salvageRows(_path, _vfs)) {
                _cache[row.first] = CachedEntry{std::move(row.second), false};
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
        result = tryOpen(reason);
        if (result == OpenResult::Ok) {
            carryOver(std::move(rows));
        }
    }
    if (result != OpenResult::Ok) {
        closeDatabase();
        _cache.clear();
        // A store that cannot be opened for writing (its folder is read-only) is still the saved
        // game: it is read, and this run keeps its changes in memory.
        if (readOnlyCopy(reason)) {
            log("Settings: \"%s\" can only be read (%s); this run keeps its changes in memory", _path.c_str(),
                reason.c_str());
            return;
        }
        _cache.clear();
        log("Settings: cannot open \"%s\" (%s); this run keeps settings in memory only",
            _path.c_str(), reason.c_str());
        return;
    }
    if (sqlite3_db_readonly(_db, "main") == 1) {
        _readOnly = true;
        _writesLand = false;
        log("Settings: \"%s\" can only be read; this run keeps its changes in memory", _path.c_str());
        return;
    }
    startCheckpointer();
}

void SettingsDatabase::startCheckpointer()
{
    std::vector<std::string> mode;
    if (queryTexts(_db, "PRAGMA journal_mode", mode) != SQLITE_OK || mode.empty() || mode.front() != "wal") {
        return; // a rollback journal has no log to copy back
    }
    // Durability stays as it is: a commit still reaches the log before it returns; only the copy
    // into the file (and its sync) moves off the writing thread.
    sqlite3_exec(_db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
    sqlite3_wal_hook(_db, &SettingsDatabase::onLogCommit, this);
    _checkpointer = std::thread([this] {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            _vfs.empty() ? nullptr : _vfs.c_str()) != SQLITE_OK) {
            sqlite3_close_v2(db);
            return;
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        std::unique_lock<std::mutex> lock(_checkpointMutex);
        while (true) {
            _checkpointWake.wait(lock, [this] { return _checkpointDue || _checkpointStop; });
            if (_checkpointStop) {
                break;
            }
            _checkpointDue = false;
            lock.unlock();
            // Passive: it copies what no reader still needs and never holds up a writer.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        lock.unlock();
        sqlite3_close_v2(db);
    });
}

int SettingsDatabase::onLogCommit(void* self, sqlite3* db, const char* name, int pages)
{
    if (pages >= kWriterCheckpointPages) {
        // Passive too: it waits for no one, and once it has copied the whole log (only this
        // connection writes) the next commit starts the log from its beginning.
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kCheckpointPages) {
        auto* database = static_cast<SettingsDatabase*>(self);
        {
            std::lock_guard<std::mutex> lock(database->_checkpointMutex);
            database->_checkpointDue = true;
        }
        database->_checkpointWake.notify_one();
    }
    return SQLITE_OK;
}

void SettingsDatabase::stopCheckpointer()
{
    if (!_checkpointer.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_checkpointMutex);
        _checkpointStop = true;
    }
    _checkpointWake.notify_one();
    _checkpointer.join();
    _checkpointStop = false;
    _checkpointDue = false;
}

SettingsDatabase::OpenResult SettingsDatabase::classify(int resultCode, std::string& reason) const
{
    reason = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(resultCode);
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Corrupt
                                                                  : OpenResult::Failed;
}

SettingsDatabase::OpenResult SettingsDatabase::tryOpen(std::string& reason)
{
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             _vfs.empty() ? nullptr : _vfs.c_str());
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);

    // The first read of the file is here: a file of garbage fails with "not a database".
    std::vector<std::string> problems;
    rc = queryTexts(_db, "PRAGMA integrity_check", problems);
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    if (problems.empty() || problems.front() != "ok") {
        reason = "integrity check: " + (problems.empty() ? std::string("no answer") : problems.front());
        return OpenResult::Corrupt;
    }

    // Nothing is written before the file is known to be ours: switching the journal rewrites the
    // header, and a file moved aside must stay as it was found.
    bool isNew = false;
    const OpenResult schema = checkSchema(isNew, reason);
    if (schema != OpenResult::Ok) {
        return schema;
    }

    // A commit under WAL appends the transaction to the -wal file with write() before it returns,
    // so once a set has returned, the kernel holds it: it survives the process being killed at any
    // point. synchronous=NORMAL skips the fsync per commit; what it gives up is the last
    // transactions on a power loss or a kernel crash, which this store does not guard against.
    std::vector<std::string> mode;
    rc = queryTexts(_db, "PRAGMA journal_mode = WAL", mode);
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    if (mode.empty() || mode.front() != "wal") {
        // Still safe against a crash of the process, only slower: every commit rewrites pages.
        log("Settings: \"%s\" cannot use a write-ahead log; using the rollback journal", _path.c_str());
    }
    rc = sqlite3_exec(_db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    // Deleted rows are wiped from the file: a damaged store's pages are salvaged row by row, and a
    // reward already paid must not come back from a freed page.
    sqlite3_exec(_db, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);

    if (isNew) {
        rc = sqlite3_exec(_db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return classify(rc, reason);
        }
    }
    for (auto [sql, statement] : {std::pair{kUpsert, &_upsert}, std::pair{kDelete, &_delete},
                                  std::pair{kDeleteAll, &_deleteAll}}) {
        rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) {
            return classify(rc, reason);
        }
    }
    return loadRows(reason);
}

SettingsDatabase::OpenResult SettingsDatabase::checkSchema(bool& isNew, std::string& reason)
{
    std::vector<std::string> tables;
    int rc = queryTexts(_db,
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                        "ESCAPE '\\' ORDER BY name",
                        tables);
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    isNew = tables.empty();
    if (isNew) {
        return OpenResult::Ok;
    }
    long long version = -1;
    rc = queryInteger(_db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    std::vector<std::string> columns;
    if (tables == std::vector<std::string>{"settings"}) {
        rc = queryTexts(_db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", columns);
        if (rc != SQLITE_OK) {
            return classify(rc, reason);
        }
    }
    if (version != kSchemaVersion || columns != std::vector<std::string>{"key", "type", "value"}) {
        reason = "not a settings store of this game";
        return OpenResult::Corrupt;
    }
    return OpenResult::Ok;
}

SettingsDatabase::OpenResult SettingsDatabase::loadRows(std::string& reason)
{
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(_db, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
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
        _cache[key] = CachedEntry{std::move(entry), true};
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? OpenResult::Ok : classify(rc, reason);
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
    // Immutable: nothing is locked, logged or written, so a folder without write access does not
    // stand in the way.
    const std::string uri = "file:" + uriPath(_path) + "?immutable=1";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             _vfs.empty() ? nullptr : _vfs.c_str());
    bool read = rc == SQLITE_OK;
    if (read) {
        std::swap(db, _db);
        std::string ignored;
        read = loadRows(ignored) == OpenResult::Ok && !_cache.empty();
        std::swap(db, _db);
    }
    sqlite3_close_v2(db);
    if (!read) {
        return false;
    }
    for (auto& [key, cached] : _cache) {
        cached.persisted = false;
    }
    _writesLand = false;
    return true;
}

void SettingsDatabase::carryOver(std::vector<Row> rows)
{
    if (rows.empty()) {
        return;
    }
    const bool batch = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    bool landed = true;
    for (Row& row : rows) {
        landed = writeRow(row.first, row.second) && landed;
        _cache[row.first] = CachedEntry{std::move(row.second), true};
    }
    if (batch && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        landed = false;
    }
    if (!landed) {
        for (auto& [key, cached] : _cache) {
            cached.persisted = false;
            _unsaved.insert(key);
        }
        noteWrite(false, std::string());
    }
}

bool SettingsDatabase::moveAside()
{
    const std::tm now = Clock::localNow();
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
    // Its connection closes first: the store's own, closing last, copies the whole log back.
    stopCheckpointer();
    for (sqlite3_stmt** statement : {&_upsert, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

bool SettingsDatabase::writeRow(const std::string& key, const Entry& entry)
{
    if (_db == nullptr) {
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
    if (_db == nullptr) {
        return false;
    }
    sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return runOnce(_delete) == SQLITE_DONE;
}

void SettingsDatabase::noteWrite(bool landed, const std::string& key)
{
    if (!landed) {
        if (_writesLand) {
            log("Settings: cannot save \"%s\" in \"%s\": %s; this run keeps its changes in memory until "
                "saving works again",
                key.c_str(), _path.c_str(), _db != nullptr ? sqlite3_errmsg(_db) : "no file");
        }
        _writesLand = false;
        return;
    }
    if (!_writesLand) {
        log("Settings: \"%s\" saves again", _path.c_str());
    }
    _writesLand = true;
    if (_batchDepth == 0 && (!_unsaved.empty() || !_unsavedDeletes.empty())) {
        writeUnsaved();
    }
}

void SettingsDatabase::writeUnsaved()
{
    const bool batch = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    bool landed = true;
    for (const std::string& key : _unsavedDeletes) {
        landed = landed && deleteRow(key);
    }
    for (const std::string& key : _unsaved) {
        const auto it = _cache.find(key);
        landed = landed && (it == _cache.end() || writeRow(key, it->second.entry));
    }
    if (batch) {
        if (landed && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
            for (const std::string& key : _unsaved) {
                const auto it = _cache.find(key);
                if (it != _cache.end()) {
                    it->second.persisted = true;
                }
            }
            _unsaved.clear();
            _unsavedDeletes.clear();
            return;
        }
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    _writesLand = false;
}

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
    out = it->second.entry;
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

void SettingsDatabase::put(const char* key, const Entry& entry)
{
    if (key == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _lookupKey.assign(key);
    auto it = _cache.find(_lookupKey);
    // Screens save the same value many times a second; a row already on disk needs no new write.
    if (it != _cache.end() && it->second.persisted && it->second.entry == entry) {
        return;
    }
    const bool persisted = !_readOnly && writeRow(_lookupKey, entry);
    if (_batchOpen) {
        _batchKeys.push_back(_lookupKey);
    }
    _unsavedDeletes.erase(_lookupKey);
    if (persisted) {
        _unsaved.erase(_lookupKey);
    } else if (_db != nullptr) {
        _unsaved.insert(_lookupKey);
    }
    if (_db != nullptr && !_readOnly) {
        noteWrite(persisted, _lookupKey);
    }
    if (it == _cache.end()) {
        _cache.emplace(_lookupKey, CachedEntry{entry, persisted});
    } else {
        it->second = CachedEntry{entry, persisted};
    }
}

void SettingsDatabase::erase(const char* key)
{
    if (key == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _lookupKey.assign(key);
    _unsaved.erase(_lookupKey);
    if (_db == nullptr || _readOnly) {
        _cache.erase(_lookupKey);
        return;
    }
    // Deleted on disk even when not cached: a row ignored at opening must not come back later.
    // The disk first: a delete that fails is remembered and done again with the next change that
    // lands, so the key does not come back at the next start while the run has gone on without it.
    const bool landed = deleteRow(_lookupKey);
    _cache.erase(_lookupKey);
    if (_batchOpen) {
        _batchDeletes.push_back(_lookupKey);
    }
    if (!landed) {
        _unsavedDeletes.insert(_lookupKey);
    }
    noteWrite(landed, _lookupKey);
}

void SettingsDatabase::clear()
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _cache.clear();
    if (_db == nullptr) {
        return;
    }
    const int rc = runOnce(_deleteAll);
    if (rc != SQLITE_DONE) {
        log("Settings: cannot clear \"%s\": %s", _path.c_str(), sqlite3_errmsg(_db));
    }
}

void SettingsDatabase::beginBatch()
{
    _mutex.lock();
    if (_batchDepth++ > 0 || _db == nullptr) {
        return;
    }
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        _batchOpen = true;
    } else {
        // The changes are still written, each on its own, as outside a batch.
        log("Settings: cannot begin a batch in \"%s\": %s", _path.c_str(), sqlite3_errmsg(_db));
    }
}

void SettingsDatabase::endBatch()
{
    if (_batchDepth == 0) {
        return;
    }
    if (--_batchDepth == 0 && _batchOpen) {
        _batchOpen = false;
        if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            log("Settings: cannot save a batch in \"%s\": %s", _path.c_str(), sqlite3_errmsg(_db));
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            // The cache keeps the values; they are written again with the next change that lands.
            for (const std::string& key : _batchKeys) {
                const auto it = _cache.find(key);
                if (it != _cache.end()) {
                    it->second.persisted = false;
                    _unsaved.insert(key);
                }
            }
            _unsavedDeletes.insert(_batchDeletes.begin(), _batchDeletes.end());
            noteWrite(false, _batchKeys.empty() ? std::string() : _batchKeys.front());
        } else if (!_unsaved.empty() || !_unsavedDeletes.empty()) {
            writeUnsaved();
        }
        _batchKeys.clear();
        _batchDeletes.clear();
    }
    _mutex.unlock();
}

bool SettingsDatabase::inBatch() const
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _batchDepth > 0;
}

std::size_t SettingsDatabase::size() const
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _cache.size();
}

bool SettingsDatabase::isPersistent() const
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _db != nullptr && _writesLand;
}

} // namespace engine
