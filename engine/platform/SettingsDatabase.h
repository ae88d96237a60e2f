#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsLog;
struct SettingsChange;

// The file behind the settings store: one SQLite row a key, holding the value with its type, and
// a cache of every row so that reads never touch the disk.
//
// Writes never wait for the disk. A change goes into the cache and into the store's log of
// pending changes (SettingsLog): a file mapped into memory, so that the change is in the system's
// keeping once the set returns and a kill of the process at any later moment keeps it. A thread
// of the store, the writer, applies the log to the SQLite file (write-ahead log, synced lazily)
// in transactions of whole units and copies that log back into the file; at the next opening
// whatever the writer had not applied yet is read back from the log. A batch is one unit: after a
// kill the file and the log hold all of it or none.
//
// What a damaged store keeps: a file that is not a readable store (a damaged page, a cut tail,
// garbage) is moved aside under a dated name, never deleted, and every row that can still be read
// from it is carried into the new store; a folder or a link to nothing where the file should be
// is moved aside the same way. A store that cannot be opened for writing (a read-only file or
// folder, a full disk) is read whole, its changes stay in memory, and the writer tries to open it
// again now and then (more rarely the longer it fails): once it can, every change of the run is
// written. A change the file does not take (a full disk) stays in the log, and is written again
// when writes land. Safe to use from several threads.
class SettingsDatabase {
public:
    enum class Type { Integer = 1, Boolean = 2, Float = 3, Double = 4, String = 5 };

    struct Entry {
        Type type = Type::Integer;
        long long integer = 0; // Integer, Boolean (0 or 1)
        double real = 0.0;     // Float, Double
        std::string text;      // String

        bool operator==(const Entry& other) const;
    };

    // What could go wrong with keeping the saved game, to tell the host app about.
    enum class Trouble : int { None = 0, MovedAside = 1, CannotSave = 2 };

    // `vfs` names the SQLite file layer to use; empty for the platform's own (tests pass one that
    // makes a disk full or read-only).
    explicit SettingsDatabase(std::string path, std::string vfs = {});
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // False when the key holds nothing; `out` is then untouched.
    bool find(const char* key, Entry& out) const;
    bool contains(const char* key) const;
    void put(const char* key, const Entry& entry);
    void erase(const char* key);
    void clear();
    std::size_t size() const;

    // Changes made between beginBatch and its endBatch reach the file as one transaction: after a
    // crash in between the file holds all of them or none. Batches nest (the outermost one
    // commits); the thread that began a batch must end it, and other threads wait meanwhile.
    void beginBatch();
    void endBatch();
    // True on the thread of an open batch (other threads wait for it to end, then see false).
    bool inBatch() const;

    const std::string& path() const { return _path; }
    // True while changes reach the file: false when it could not be opened at all or only for
    // reading (the store then lives in memory for this run), and while writes fail. Waits for the
    // writer to try what was changed so far.
    bool isPersistent() const;
    // True when every change made so far outside an open batch will be found at the next start,
    // kill or not: it is in the file or in the log. False while changes stay in memory only.
    bool isSaved() const;
    // Waits (a few seconds at most) until every change made so far outside an open batch is in the
    // file, or the writer found that it cannot put it there.
    void flush() const;
    // Where an unreadable store found at opening was moved, or "" when none was.
    const std::string& movedAsidePath() const { return _movedAsidePath; }
    // The trouble not told yet, told now: MovedAside once, CannotSave once, in that order.
    Trouble takeTrouble();

    using Row = std::pair<std::string, Entry>;
    // Every row that can still be read from a damaged store file (and its write-ahead log): what
    // SQLite reads of it, and the rows of the file's pages that SQLite cannot reach.
    static std::vector<Row> salvageRows(const std::string& path, const std::string& vfs = {});
    // The entry of a statement's row of (key, type, value); false for a type or storage that no
    // setter makes.
    static bool entryOfRow(sqlite3_stmt* row, Entry& entry);

    // Tests: the first pause of the writer between two tries at a store that cannot be written
    // (later pauses double, up to a bound).
    static void setRetryPause(std::chrono::milliseconds pause);

private:
    enum class OpenResult { Ok, Corrupt, Failed };

    void open();
    OpenResult tryOpen(sqlite3*& db, std::string& reason) const;
    // Reads a store that cannot be opened for writing; false when it cannot be read either.
    bool readOnlyCopy(std::string& reason);
    void carryOver(std::vector<Row> rows);
    OpenResult checkSchema(sqlite3* db, bool& isNew, std::string& reason) const;
    OpenResult loadRows(sqlite3* db, std::string& reason);
    bool moveAside();
    bool prepareStatements();
    void closeDatabase();
    OpenResult classify(sqlite3* db, int resultCode, std::string& reason) const;

    // A change made under the lock: into the log, or kept in memory while the log cannot take
    // it. Returns the units to wait for once the lock is let go (a log in memory only), or 0.
    std::uint64_t recordChange(const SettingsChange& change);
    bool inMemoryOnly() const;
    void keepInMemory(const std::string& key, bool clearsAll);
    void overflow();
    void waitForWriter(std::uint64_t units) const;

    // The writer thread.
    void runWriter();
    bool writeChanges(std::uint64_t& memoryVersion);
    // The writer's last round tried all of this and failed.
    bool failedAt(std::uint64_t units, std::uint64_t memory) const;
    bool tryReopen();
    void checkpointIfDue();
    void noteWrite(bool landed, const std::string& reason);
    static int onLogCommit(void* self, sqlite3* db, const char* name, int pages);

    bool writeRow(const std::string& key, const Entry& entry);
    bool deleteRow(const std::string& key);
    bool deleteAll();

    std::string _path;
    std::string _vfs;
    std::string _movedAsidePath;
    std::unique_ptr<SettingsLog> _log;

    // Recursive: a batch holds it from its beginning to its end, and the batch's own thread
    // keeps reading and writing inside. Guards the cache and what is kept in memory.
    mutable std::recursive_mutex _mutex;
    std::unordered_map<std::string, Entry> _cache;
    // Reused for look-ups so that a read by C-string key does not allocate.
    mutable std::string _lookupKey;
    int _batchDepth = 0;
    // Keys changed in the open batch, in case the log fills up in the middle of it.
    std::vector<std::string> _batchKeys;
    bool _batchClears = false;
    // Changes kept in memory only, while the file cannot be written or the log is full: the keys
    // to write from the cache (or to delete, when the cache has none), after deleting every row
    // when `_memoryClears`.
    std::set<std::string> _memoryKeys;
    bool _memoryClears = false;
    // The log is full and the changes go to memory until the writer has written them all.
    bool _overflowing = false;

    // Set at opening, then changed by the writer only.
    std::atomic<bool> _open{false};
    // The store can be opened again later: it was read whole or there was none. A file that was
    // there and could not be read at all is never written over by this run.
    bool _mayReopen = false;
    std::atomic<bool> _writesLand{true};
    // Changes kept in memory so far, and those of them written.
    std::atomic<std::uint64_t> _memoryVersion{0};
    std::atomic<std::uint64_t> _memoryWritten{0};
    // What the writer's last round tried (the units closed and the changes kept in memory when it
    // began), and whether it failed: a wait for those ends there.
    std::atomic<std::uint64_t> _triedUnits{0};
    std::atomic<std::uint64_t> _triedMemory{0};
    std::atomic<bool> _lastRoundFailed{false};
    std::atomic<int> _troubleSeen{0};
    std::atomic<int> _troubleTold{0};

    // Used by the writer thread only, once it runs.
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    std::atomic<int> _logPages{0};
    std::chrono::milliseconds _nextPause{0};
    std::chrono::steady_clock::time_point _nextTry{};

    std::thread _writer;
    std::atomic<bool> _stop{false};
};

} // namespace engine
