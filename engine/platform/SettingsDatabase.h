#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The file behind the settings store: one SQLite row a key, holding the value with its type, and
// a cache of every row so that reads never touch the disk. Every change is written through at
// once. A file that is not a readable store is moved aside under a dated name (never deleted) and
// a new, empty store takes its place. Safe to use from several threads.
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

    explicit SettingsDatabase(std::string path);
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
    // False when the file could not be opened at all: the store then lives in memory for this run.
    bool isPersistent() const;
    // Where an unreadable store found at opening was moved, or "" when none was.
    const std::string& movedAsidePath() const { return _movedAsidePath; }

private:
    enum class OpenResult { Ok, Corrupt, Failed };
    struct CachedEntry {
        Entry entry;
        bool persisted = false; // false after a failed write: the next identical set retries it
    };

    void open();
    OpenResult tryOpen(std::string& reason);
    OpenResult checkSchema(bool& isNew, std::string& reason);
    OpenResult loadRows(std::string& reason);
    bool moveAside();
    void closeDatabase();
    bool writeRow(const std::string& key, const Entry& entry);
    OpenResult classify(int resultCode, std::string& reason) const;

    std::string _path;
    std::string _movedAsidePath;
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
