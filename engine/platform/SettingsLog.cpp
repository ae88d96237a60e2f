#include "engine/platform/SettingsLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x324c5053; // "SPL2"
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kGenerationAt = 8;
constexpr std::size_t kAppliedAt = 16;
constexpr std::size_t kRecordHeaderSize = 32;
// Two megabytes hold some twenty thousand changes: far more than the writer lags behind while the
// file takes them, and enough for minutes of play while it takes none.
constexpr std::size_t kRingBytes = std::size_t{2} << 20;
constexpr std::uint8_t kEndsUnit = 1;
// The record that says the ring goes on at its start: what follows it up to the ring's end is no
// record.
constexpr std::uint8_t kWrapKind = 4;

// Offsets of a record's fields.
constexpr std::size_t kLengthAt = 0;
constexpr std::size_t kCheckAt = 4;
constexpr std::size_t kRecordGenerationAt = 8;
constexpr std::size_t kNumberAt = 12;
constexpr std::size_t kKindAt = 16;
constexpr std::size_t kTypeAt = 17;
constexpr std::size_t kFlagsAt = 18;
constexpr std::size_t kKeyLengthAt = 20;
constexpr std::size_t kValueLengthAt = 24;

std::uint32_t load32(const unsigned char* p)
{
    std::uint32_t value = 0;
    std::memcpy(&value, p, sizeof value);
    return value;
}

void store32(unsigned char* p, std::uint32_t value)
{
    std::memcpy(p, &value, sizeof value);
}

std::uint32_t checkOf(const unsigned char* record, std::size_t length)
{
    // FNV-1a over everything after the check itself.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = kRecordGenerationAt; i < length; ++i) {
        hash = (hash ^ record[i]) * 16777619u;
    }
    return hash;
}

std::size_t valueLength(const SettingsLog::Change& change)
{
    if (change.kind != SettingsLog::Change::Kind::Put) {
        return 0;
    }
    return change.entry.type == SettingsDatabase::Type::String ? change.entry.text.size() : 8;
}

std::size_t recordLength(const SettingsLog::Change& change)
{
    const std::size_t bytes = kRecordHeaderSize + change.key.size() + valueLength(change);
    return (bytes + 7) / 8 * 8;
}

// The change of a record already checked whole.
SettingsLog::Change changeOf(const unsigned char* record)
{
    SettingsLog::Change change;
    change.kind = static_cast<SettingsLog::Change::Kind>(record[kKindAt]);
    const std::uint32_t keyLength = load32(record + kKeyLengthAt);
    const std::uint32_t valueBytes = load32(record + kValueLengthAt);
    const unsigned char* key = record + kRecordHeaderSize;
    change.key.assign(reinterpret_cast<const char*>(key), keyLength);
    if (change.kind == SettingsLog::Change::Kind::Put) {
        change.entry.type = static_cast<SettingsDatabase::Type>(record[kTypeAt]);
        const unsigned char* value = key + keyLength;
        switch (change.entry.type) {
        case SettingsDatabase::Type::Integer:
        case SettingsDatabase::Type::Boolean:
            std::memcpy(&change.entry.integer, value, sizeof change.entry.integer);
            break;
        case SettingsDatabase::Type::Float:
        case SettingsDatabase::Type::Double:
            std::memcpy(&change.entry.real, value, sizeof change.entry.real);
            break;
        case SettingsDatabase::Type::String:
            change.entry.text.assign(reinterpret_cast<const char*>(value), valueBytes);
            break;
        }
    }
    return change;
}

// Whether the bytes at `at` are a whole record of `generation` numbered `number`.
bool isRecord(const unsigned char* base, std::size_t capacity, std::size_t at, std::uint32_t generation,
              std::uint32_t number)
{
    if (at + kRecordHeaderSize > capacity) {
        return false;
    }
    const unsigned char* record = base + at;
    const std::uint32_t length = load32(record + kLengthAt);
    if (length < kRecordHeaderSize || length % 8 != 0 || at + length > capacity ||
        load32(record + kRecordGenerationAt) != generation || load32(record + kNumberAt) != number ||
        load32(record + kCheckAt) != checkOf(record, length)) {
        return false;
    }
    const std::uint8_t kind = record[kKindAt];
    const std::uint8_t type = record[kTypeAt];
    const std::uint64_t contents = std::uint64_t{load32(record + kKeyLengthAt)} + load32(record + kValueLengthAt);
    return kind >= 1 && kind <= kWrapKind && (kind != 1 || (type >= 1 && type <= 5)) &&
           kRecordHeaderSize + contents <= length;
}

bool allZero(const unsigned char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

SettingsLog::SettingsLog(const std::string& storePath)
{
    _mapped = openFile(storePath + kSuffix);
    if (!_mapped) {
        _memory.assign(kRingBytes, 0);
        _base = _memory.data();
        _capacity = _memory.size();
        startOver(1);
        return;
    }
    recover();
}

SettingsLog::~SettingsLog()
{
    if (_mapped) {
        ::munmap(_base, _capacity);
    }
    if (_fd >= 0) {
        ::close(_fd); // lets the lock go
    }
}

bool SettingsLog::openFile(const std::string& path)
{
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0) {
        return false;
    }
    // One store to a log: a second store on the same file keeps its log in memory. Every block
    // of the ring is the file's before it is used: a write into the mapping can then never meet
    // a full disk, which would end the process.
    struct stat info {};
    void* base = MAP_FAILED;
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(_fd, &info) == 0 &&
        (static_cast<std::size_t>(info.st_size) == kRingBytes || ::ftruncate(_fd, 0) == 0) &&
        ::posix_fallocate(_fd, 0, static_cast<off_t>(kRingBytes)) == 0) {
        base = ::mmap(nullptr, kRingBytes, PROT_READ | PROT_WRITE, MAP_SHARED, _fd, 0);
    }
    if (base == MAP_FAILED) {
        ::close(_fd);
        _fd = -1;
        return false;
    }
    _base = static_cast<unsigned char*>(base);
    _capacity = kRingBytes;
    return true;
}

void SettingsLog::recover()
{
    const bool ours = load32(_base) == kMagic && load32(_base + 4) == kVersion;
    std::uint64_t applied = 0;
    std::memcpy(&applied, _base + kAppliedAt, sizeof applied);
    const std::uint32_t generation = load32(_base + kGenerationAt);
    const std::uint32_t offset = static_cast<std::uint32_t>(applied);
    if (!ours || offset < kHeaderSize || offset % 8 != 0 || offset >= _capacity) {
        // New, or no log of ours: nothing in it is a change. A new file reads as zeros already,
        // and is left untouched, so that no page of it waits to be written back.
        if (!allZero(_base, _capacity)) {
            std::memset(_base, 0, _capacity);
        }
        startOver(1);
        return;
    }
    _generation = generation;
    _appliedOffset = _unitEnd = offset;
    _appliedNumber = _unitEndNumber = static_cast<std::uint32_t>(applied >> 32);
    std::vector<Change> unit;
    std::uint32_t at = offset;
    // Numbers go up from record to record: a record of the last lap of the ring ends the reading.
    for (std::uint32_t number = _appliedNumber + 1;; ++number) {
        if (at + kRecordHeaderSize > _capacity) {
            at = kHeaderSize;
        }
        if (!isRecord(_base, _capacity, at, generation, number)) {
            break;
        }
        const unsigned char* record = _base + at;
        if (record[kKindAt] == kWrapKind) {
            at = kHeaderSize;
            continue;
        }
        unit.push_back(changeOf(record));
        at += load32(record + kLengthAt);
        if ((record[kFlagsAt] & kEndsUnit) != 0) {
            _recovered.insert(_recovered.end(), unit.begin(), unit.end());
            unit.clear();
            _unitEnd = at;
            _unitEndNumber = number;
            ++_unitsClosed;
        }
    }
    if (_unitsClosed == 0) {
        startOver(generation + 1);
        return;
    }
    // A unit the kill left open is no change: its records go, so that none of them is ever read
    // as part of a later unit.
    _end = _unitEnd;
    _nextNumber = _unitEndNumber + 1;
    zero(_unitEnd, at);
}

void SettingsLog::zero(std::uint32_t from, std::uint32_t to)
{
    if (to >= from) {
        std::memset(_base + from, 0, to - from);
        return;
    }
    std::memset(_base + from, 0, _capacity - from);
    std::memset(_base + kHeaderSize, 0, to - kHeaderSize);
}

void SettingsLog::startOver(std::uint32_t generation)
{
    store32(_base, kMagic);
    store32(_base + 4, kVersion);
    // The generation first: a kill before the start is stored leaves a generation that no old
    // record has, and so nothing to read back, which is right, as everything was applied.
    __atomic_store_n(reinterpret_cast<std::uint32_t*>(_base + kGenerationAt), generation, __ATOMIC_RELEASE);
    _generation = generation;
    storeApplied(0, kHeaderSize);
    _appliedOffset = _unitEnd = _end = kHeaderSize;
    _appliedNumber = _unitEndNumber = 0;
    _nextNumber = 1;
}

void SettingsLog::storeApplied(std::uint32_t number, std::uint32_t offset)
{
    // One store of both, so that a kill never leaves one without the other.
    const std::uint64_t applied = (std::uint64_t{number} << 32) | offset;
    __atomic_store_n(reinterpret_cast<std::uint64_t*>(_base + kAppliedAt), applied, __ATOMIC_RELEASE);
}

std::uint32_t SettingsLog::placeFor(std::size_t bytes) const
{
    // The ring holds the records from where the applied ones end to `_end`; one place stays free
    // between its end and its beginning, so that a full ring never reads as an empty one.
    const bool wrapped = _end < _appliedOffset;
    if (!wrapped && _end + bytes <= _capacity) {
        return _end;
    }
    if (wrapped) {
        return _end + bytes < _appliedOffset ? _end : 0;
    }
    // Around to the start, ahead of the records not applied yet.
    return kHeaderSize + bytes < _appliedOffset ? static_cast<std::uint32_t>(kHeaderSize) : 0;
}

void SettingsLog::writeRecord(std::uint32_t at, std::uint8_t kind, const Change& change)
{
    unsigned char* record = _base + at;
    const std::size_t length = kind == kWrapKind ? kRecordHeaderSize : recordLength(change);
    std::memset(record, 0, length);
    store32(record + kLengthAt, static_cast<std::uint32_t>(length));
    store32(record + kRecordGenerationAt, _generation);
    store32(record + kNumberAt, _nextNumber);
    record[kKindAt] = kind;
    if (kind != kWrapKind) {
        record[kTypeAt] = static_cast<std::uint8_t>(change.entry.type);
        store32(record + kKeyLengthAt, static_cast<std::uint32_t>(change.key.size()));
        const std::size_t value = valueLength(change);
        store32(record + kValueLengthAt, static_cast<std::uint32_t>(value));
        unsigned char* key = record + kRecordHeaderSize;
        std::memcpy(key, change.key.data(), change.key.size());
        if (change.kind == Change::Kind::Put) {
            switch (change.entry.type) {
            case SettingsDatabase::Type::Integer:
            case SettingsDatabase::Type::Boolean:
                std::memcpy(key + change.key.size(), &change.entry.integer, sizeof change.entry.integer);
                break;
            case SettingsDatabase::Type::Float:
            case SettingsDatabase::Type::Double:
                std::memcpy(key + change.key.size(), &change.entry.real, sizeof change.entry.real);
                break;
            case SettingsDatabase::Type::String:
                std::memcpy(key + change.key.size(), change.entry.text.data(), change.entry.text.size());
                break;
            }
        }
        _lastRecordAt = at;
    }
    store32(record + kCheckAt, checkOf(record, length));
    _end = at + static_cast<std::uint32_t>(length);
    ++_nextNumber;
}

bool SettingsLog::append(const Change& change)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::size_t length = recordLength(change);
    const std::uint32_t at = placeFor(length);
    if (at == 0) {
        return false;
    }
    if (at != _end) {
        // Around the ring: a wrap record where it ends says so, when there is room for one; with
        // less room than a record header, reading goes around there by itself.
        if (_end + kRecordHeaderSize <= _capacity) {
            writeRecord(_end, kWrapKind, change);
        }
        _end = at;
    }
    writeRecord(at, static_cast<std::uint8_t>(change.kind), change);
    return true;
}

void SettingsLog::endUnit()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_end == _unitEnd) {
            return;
        }
        // The unit's last record is marked where it stands. A kill in the middle of the marking
        // leaves a record whose check fails: the unit reads as open, which it still was.
        unsigned char* record = _base + _lastRecordAt;
        record[kFlagsAt] |= kEndsUnit;
        store32(record + kCheckAt, checkOf(record, load32(record + kLengthAt)));
        _unitEnd = _end;
        _unitEndNumber = _nextNumber - 1;
        ++_unitsClosed;
    }
    _changed.notify_all();
}

void SettingsLog::dropOpenUnit()
{
    std::lock_guard<std::mutex> lock(_mutex);
    zero(_unitEnd, _end);
    _end = _unitEnd;
    _nextNumber = _unitEndNumber + 1;
}

bool SettingsLog::hasOpenUnit() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _end != _unitEnd;
}

void SettingsLog::waitForUnitsBeyond(std::uint64_t units, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait_for(lock, timeout, [this, units] { return _woken || _unitsClosed > units; });
    _woken = false;
}

void SettingsLog::wake()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _woken = true;
    }
    _changed.notify_all();
}

bool SettingsLog::hasPending() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _unitsClosed > _unitsApplied;
}

SettingsLog::Pending SettingsLog::takePending() const
{
    Pending pending;
    std::uint32_t at = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        at = _appliedOffset;
        pending.endOffset = _unitEnd;
        pending.endNumber = _unitEndNumber;
        pending.units = _unitsClosed - _unitsApplied;
    }
    // Closed units stay as they are until they are marked applied, and the ring never moves:
    // they are read outside the lock, while the game goes on writing after them.
    while (at != pending.endOffset) {
        if (at + kRecordHeaderSize > _capacity) {
            at = kHeaderSize;
            continue;
        }
        const unsigned char* record = _base + at;
        if (record[kKindAt] == kWrapKind) {
            at = kHeaderSize;
            continue;
        }
        pending.changes.push_back(changeOf(record));
        at += load32(record + kLengthAt);
    }
    return pending;
}

void SettingsLog::markApplied(const Pending& pending)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        storeApplied(pending.endNumber, pending.endOffset);
        _appliedOffset = pending.endOffset;
        _appliedNumber = pending.endNumber;
        _unitsApplied += pending.units;
        // Caught up, and no batch is writing into it: the log starts over at its beginning.
        if (_appliedOffset == _end) {
            startOver(_generation + 1);
        }
    }
    _changed.notify_all();
}

std::uint64_t SettingsLog::unitsClosed() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _unitsClosed;
}

std::uint64_t SettingsLog::unitsApplied() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _unitsApplied;
}

bool SettingsLog::waitApplied(std::uint64_t units, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [this, units] { return _unitsApplied >= units; });
}

} // namespace engine
