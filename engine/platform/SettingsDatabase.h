#pragma once

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The file behind the settings store: one SQLite row a key, holding the value with its type, and
// a cache of every row so that reads never touch the disk. Every change is written through at
// once to the write-ahead log, and a thread of the store copies the log back into the file when it
// has grown, so that no change waits for that copy. Safe to use from several threads.
//
// What a damaged store keeps: a file that is not a readable store (a damaged page, a cut tail,
// garbage) is moved aside under a dated name, never deleted, and every row that can still be read
// from it is carried into the new store; a folder or a link to nothing where the file should be
// is moved aside the same way. A store that can only be read (a read-only file or folder) is read
// whole, and its changes stay in memory for the run. A change that cannot be written (a full disk)
// stays in the cache and is written again with the next change that lands; a delete that fails is
// kept the same way, so the key does not come back.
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
    // reading (the store then lives in memory for this run), and while writes fail.
    bool isPersistent() const;
    // Where an unreadable store found at opening was moved, or "" when none was.
    const std::string& movedAsidePath() const { return _movedAsidePath; }

    using Row = std::pair<std::string, Entry>;
    // Every row that can still be read from a damaged store file (and its write-ahead log): what
    // SQLite reads of it, and the rows of the file's intact pages that SQLite cannot reach.
    static std::vector<Row> salvageRows(const std::string& path, const std::string& vfs = {});
    // The entry of a statement's row of (key, type, value); false for a type or storage that no
    // setter makes.
    static bool entryOfRow(sqlite3_stmt* row, Entry& entry);

private:
    enum class OpenResult { Ok, Corrupt, Failed };
    struct CachedEntry {
        Entry entry;
        bool persisted = false; // false after a failed write: the next identical set retries it
    };

    void open();
    OpenResult tryOpen(std::string& reason);
    // Reads a store that cannot be opened for writing; false when it cannot be read either.
    bool readOnlyCopy(std::string& reason);
    void carryOver(std::vector<Row> rows);
    // Bookkeeping of every write: says once when writes stop landing, and when one lands again
    // writes what failed before.
    void noteWrite(bool landed, const std::string& key);
    void writeUnsaved();
    bool deleteRow(const std::string& key);
    // The write-ahead log is copied back into the file by a thread of its own, on a connection of
    // its own, so that no change waits for it: SQLite would do it inside a commit, on the thread
    // that sets the value.
    void startCheckpointer();
    void stopCheckpointer();
    static int onLogCommit(void* self, sqlite3* db, const char* name, int pages);
    OpenResult checkSchema(bool& isNew, std::string& reason);
    OpenResult loadRows(std::string& reason);
    bool moveAside();
    void closeDatabase();
    bool writeRow(const std::string& key, const Entry& entry);
    OpenResult classify(int resultCode, std::string& reason) const;

    std::string _path;
    std::string _vfs;
    std::string _movedAsidePath;
    bool _readOnly = false;
    bool _writesLand = true;
    // Changes kept in the cache that did not reach the file yet.
    std::set<std::string> _unsaved;
    std::set<std::string> _unsavedDeletes;
    std::vector<std::string> _batchDeletes;
    std::thread _checkpointer;
    std::mutex _checkpointMutex;
    std::condition_variable _checkpointWake;
    bool _checkpointDue = false;
    bool _checkpointStop = false;
    // Recursive: a batch holds it from its beginning to its end, and the batch's own thread
    // keeps reading and writing inside.
    mutable std::recursive_mutex _mutex;
    int _batchDepth = 0;
    bool _batchOpen = false; // the transaction of the outermost batch began
    std::vector<std::string> _batchKeys;
    // Reused for look-ups so that a read by C-string key does not allocate.
    mutable std::string _lookupKey;
    std::unordered_map<std::string, CachedEntry> _cache;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

} // namespace engine
