#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/SettingsDatabase.h"

namespace engine {

// One change of the store: a key set, a key deleted, or every key deleted.
struct SettingsChange {
    enum class Kind : std::uint8_t { Put = 1, Erase = 2, Clear = 3 };
    Kind kind = Kind::Put;
    std::string key;
    SettingsDatabase::Entry entry;
};

// The changes of the settings store that its file has not taken yet, in the order they were
// made. It is a file beside the store ("<store>-pending") mapped into memory: a change copied
// into it lies in the system's keeping the moment the copy ends, so that the process can be
// killed at any point after without losing it, and no change waits for the disk. The store's
// writer thread applies the changes to the store's file. What survives here is what a commit of
// the store's file survives with its log synced lazily: a kill of the process, not a power loss
// or a crash of the system.
//
// Changes come in units: one change made outside a batch, or all the changes of a batch. Only
// whole units are applied to the file or read back after a kill, so a batch is never half there.
//
// The file is a ring of fixed size, all of it the file's on the disk before it is used (a write
// into the mapping can then never meet a full disk), that the writer frees as it applies: writes
// never wait for room while the writer keeps up, and never for a system call. When the ring is
// full (the file takes nothing, say, and the ring has filled up behind it), append says so and the
// store keeps its changes in memory.
//
// Where the file cannot be made, mapped or locked (a folder that cannot be written, a full disk,
// a second store on the same file), the log lives in memory: `durable` is false, and the store
// waits for its writer instead.
//
// The file: a header (a mark, the log's generation, and where the changes not yet applied begin)
// and records of one change each: length, a check of the record's bytes, the generation, the
// record's number, the change. Numbers go up by one from record to record, around the ring too,
// and the generation goes up whenever the log starts over empty, so that a record left from
// before never reads as a new one.
class SettingsLog {
public:
    using Change = SettingsChange;

    // The whole units not yet applied, read out for the writer.
    struct Pending {
        std::vector<Change> changes;
        std::uint32_t endOffset = 0;
        std::uint32_t endNumber = 0;
        std::uint64_t units = 0;
    };

    // Opens the log of the store at `storePath`, or makes it; reads back the whole units that a run
    // ended before they were applied, which stay in the log as pending.
    explicit SettingsLog(const std::string& storePath);
    ~SettingsLog();
    SettingsLog(const SettingsLog&) = delete;
    SettingsLog& operator=(const SettingsLog&) = delete;

    bool durable() const { return _mapped; }
    // The changes read back at opening, in order.
    const std::vector<Change>& recovered() const { return _recovered; }

    // Appends a change to the open unit; false when the ring is full (nothing is appended then).
    bool append(const Change& change);
    // Closes the open unit, if it holds any change: from now on it is pending, and kept.
    void endUnit();
    // Takes back the changes of the open unit (the store keeps them another way).
    void dropOpenUnit();
    bool hasOpenUnit() const;

    // Writer's side. Waits up to `timeout` for a unit closed after the first `units`, or until
    // woken.
    void waitForUnitsBeyond(std::uint64_t units, std::chrono::milliseconds timeout);
    void wake();
    bool hasPending() const;
    Pending takePending() const;
    // The units taken are in the store's file: the ring frees them, and starts over empty once
    // nothing else is in it.
    void markApplied(const Pending& pending);

    // Units closed so far and units applied so far, counted from the opening.
    std::uint64_t unitsClosed() const;
    std::uint64_t unitsApplied() const;
    // Waits up to `timeout` for the applied units to reach `units`; true when they did.
    bool waitApplied(std::uint64_t units, std::chrono::milliseconds timeout);

    static constexpr const char* kSuffix = "-pending";

private:
    bool openFile(const std::string& path);
    void startOver(std::uint32_t generation);
    void recover();
    // Where a record of `bytes` goes next (the ring's start when it does not fit before the
    // ring's end), or 0 when the ring has no room for it.
    std::uint32_t placeFor(std::size_t bytes) const;
    void writeRecord(std::uint32_t at, std::uint8_t kind, const Change& change);
    void zero(std::uint32_t from, std::uint32_t to);
    void storeApplied(std::uint32_t number, std::uint32_t offset);

    int _fd = -1;
    bool _mapped = false;
    // The ring never moves: the writer reads closed units where they stand, without holding the
    // lock, while changes go in after them.
    unsigned char* _base = nullptr;
    std::size_t _capacity = 0;
    // The ring in memory, when no file could be mapped.
    std::vector<unsigned char> _memory;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _woken = false;
    std::uint32_t _generation = 1;
    // Where the next record goes, and its number; where the last change of the open unit stands.
    std::uint32_t _end = 0;
    std::uint32_t _nextNumber = 1;
    std::uint32_t _lastRecordAt = 0;
    // The end of the last closed unit, with the number of its last record.
    std::uint32_t _unitEnd = 0;
    std::uint32_t _unitEndNumber = 0;
    // Where the changes not yet applied begin, with the number of the last applied record.
    std::uint32_t _appliedOffset = 0;
    std::uint32_t _appliedNumber = 0;
    std::uint64_t _unitsClosed = 0;
    std::uint64_t _unitsApplied = 0;
    std::vector<Change> _recovered;
};

} // namespace engine
