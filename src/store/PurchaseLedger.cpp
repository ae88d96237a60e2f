#include "store/PurchaseLedger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <vector>

#include "common/SavedSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Randomness.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "stores/SavedIntList.h"

namespace {

constexpr int kFirstCoinPack = 1;
constexpr int kLastCoinPack = 6;
constexpr int kFirstOffer = 12;
constexpr int kLastOffer = 46;
constexpr const char* kLedgerPrefix = "item_bought";

// One fixed-size record a report. The journal starts with a head record that names the journal
// (a random number drawn when the file is made); its reports count from 1. A record is checked as
// a whole, so a torn or overwritten one is recognised and skipped.
constexpr std::uint32_t kHeadMagic = 0x4a485550;   // "PUHJ"
constexpr std::uint32_t kReportMagic = 0x31525550; // "PUR1"
struct Record {
    std::uint32_t magic = 0;
    std::uint32_t number = 0; // the journal's epoch in the head, the report's sequence otherwise
    std::int32_t id = 0;
    std::uint32_t check = 0;
};
static_assert(sizeof(Record) == 16, "journal records are 16 bytes on every platform");

std::uint32_t checkOf(const Record& record)
{
    return (record.magic * 2654435761u) ^ (record.number * 40503u) ^
           (static_cast<std::uint32_t>(record.id) * 2246822519u) ^ 0xa5c3f00du;
}

Record makeRecord(std::uint32_t magic, std::uint32_t number, int id)
{
    Record record{magic, number, id, 0};
    record.check = checkOf(record);
    return record;
}

bool isValid(const Record& record)
{
    return (record.magic == kHeadMagic || record.magic == kReportMagic) && record.check == checkOf(record);
}

struct FoldedPosition {
    std::uint32_t epoch = 0;
    std::uint32_t sequence = 0;
};

FoldedPosition savedFoldedPosition()
{
    const std::vector<int> values = loadSavedIntList(PurchaseLedger::kFoldedPositionKey, 2);
    return {static_cast<std::uint32_t>(values[0]), static_cast<std::uint32_t>(values[1])};
}

// A new journal's name. It never repeats the journal that the saved fold position names
// (`folded`, read before the journal's lock is taken, which the settings store must never wait
// inside), or that position would pass over the new journal's first reports as folded; a replay,
// whose numbers are fixed, may otherwise draw the name of the journal its saved game was made with.
std::uint32_t newEpoch(std::uint32_t folded)
{
    std::uint32_t epoch = 0;
    while (epoch == 0 || epoch == folded) {
        epoch = engine::Randomness::unpredictable();
    }
    return epoch;
}

bool writeRecord(int fd, const Record& record)
{
    return ::write(fd, &record, sizeof record) == static_cast<ssize_t>(sizeof record);
}

off_t fileSize(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_size : 0;
}

// The journal file and what the reporters share; every member is guarded by `mutex`.
struct Journal {
    std::mutex mutex;
    int fd = -1;
    std::string path;
    std::uint32_t epoch = 0;
    std::uint32_t nextSequence = 1;
    // Where the next fold starts reading.
    off_t readOffset = 0;
    // Reports that found no journal to write to (a folder that cannot be written, a full disk),
    // until a fold counts them.
    std::vector<int> unwritten;
    // Reports counted by a fold that no journal holds: they are safe once the saved game keeps
    // what was counted, and go into the journal when it takes them while it does not.
    std::vector<int> unjournaled;
    bool failureLogged = false;

    // Opens the journal of the writable path, making it with a new head when it is missing or
    // empty, and finds the next report's number. `folded` is the journal the saved fold position
    // names.
    bool ensureOpen(std::uint32_t folded)
    {
        if (fd >= 0) {
            return true;
        }
        path = engine::FileUtils::getInstance()->getWritablePath() + PurchaseLedger::kJournalFileName;
        fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (!failureLogged) {
                engine::log("Purchases: cannot open the journal \"%s\"; reports are kept for this run only",
                            path.c_str());
                failureLogged = true;
            }
            return false;
        }
        Record head;
        if (::pread(fd, &head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) {
            // New, or made by a run killed before its head was written: nothing was reported in it.
            if (::ftruncate(fd, 0) != 0 || !writeRecord(fd, makeRecord(kHeadMagic, newEpoch(folded), 0))) {
                engine::log("Purchases: cannot start the journal \"%s\"", path.c_str());
                ::close(fd);
                fd = -1;
                return false;
            }
            ::pread(fd, &head, sizeof head, 0);
        }
        epoch = isValid(head) && head.magic == kHeadMagic ? head.number : 0;
        if (epoch == 0) {
            engine::log("Purchases: the journal \"%s\" has a damaged head; its reports are all taken as new",
                        path.c_str());
        }
        readOffset = sizeof(Record);
        nextSequence = 1;
        // A run killed inside a write can leave part of a record: new records must start on a
        // record's boundary again.
        off_t end = fileSize(fd);
        if (end % static_cast<off_t>(sizeof(Record)) != 0) {
            end -= end % static_cast<off_t>(sizeof(Record));
            if (::ftruncate(fd, end) != 0) {
                engine::log("Purchases: cannot cut the torn end of the journal \"%s\"", path.c_str());
            }
        }
        for (off_t at = sizeof(Record); at + static_cast<off_t>(sizeof(Record)) <= end; at += sizeof(Record)) {
            Record record;
            if (::pread(fd, &record, sizeof record, at) == static_cast<ssize_t>(sizeof record) && isValid(record) &&
                record.magic == kReportMagic && record.number >= nextSequence) {
                nextSequence = record.number + 1;
            }
        }
        return true;
    }

    void closeFile()
    {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = -1;
        path.clear();
    }

    // The whole reports after `readOffset`; a torn tail stays for a later read.
    std::vector<Record> readNew()
    {
        std::vector<Record> records;
        const off_t end = fileSize(fd);
        while (readOffset + static_cast<off_t>(sizeof(Record)) <= end) {
            Record record;
            if (::pread(fd, &record, sizeof record, readOffset) != static_cast<ssize_t>(sizeof record)) {
                break;
            }
            readOffset += sizeof(Record);
            records.push_back(record);
        }
        return records;
    }

    // Once every report in it is folded, the journal starts over under a new head. The new file
    // is complete before it replaces the old one, so a kill leaves one or the other whole.
    void startOverIfAllRead(std::uint32_t folded)
    {
        if (fd < 0 || fileSize(fd) != readOffset || readOffset == static_cast<off_t>(sizeof(Record))) {
            return;
        }
        const std::string fresh = path + ".new";
        const int freshFd = ::open(fresh.c_str(), O_RDWR | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (freshFd < 0) {
            return;
        }
        const std::uint32_t freshEpoch = newEpoch(folded);
        if (!writeRecord(freshFd, makeRecord(kHeadMagic, freshEpoch, 0)) ||
            std::rename(fresh.c_str(), path.c_str()) != 0) {
            ::close(freshFd);
            std::remove(fresh.c_str());
            return;
        }
        ::close(fd);
        fd = freshFd;
        epoch = freshEpoch;
        nextSequence = 1;
        readOffset = sizeof(Record);
    }
};

Journal& journal()
{
    static Journal instance;
    return instance;
}

// The journal may start over once what its folded reports counted is kept by the saved game: in
// its file or its log of changes. Inside a batch it is not yet, and while the saved game lives in
// memory (a file that can only be read, a full disk) it is not at all: the journal keeps the
// reports, and the next start counts them again, the goods paid for them being lost with the run.
std::atomic<bool> startOverWaiting{false};

void startOverIfDue()
{
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!startOverWaiting.load() || settings->isInBatch() || !settings->isSaved()) {
        return;
    }
    const std::uint32_t folded = savedFoldedPosition().epoch;
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mutex);
    j.startOverIfAllRead(folded);
    startOverWaiting.store(false);
}

// What becomes of the reports that a fold counted while no journal held them. Once the saved
// game keeps what was counted they are safe. Until then they go into the journal as soon as it
// takes them, with the fold position moved past them (in memory, like the counts), so that a
// kill before the saved game can keep anything counts them again at the next start, once. They
// go in only while the journal holds nothing unread: the position never passes over a report
// that no fold has counted.
std::atomic<bool> unjournaledWaiting{false};

void settleUnjournaled()
{
    if (!unjournaledWaiting.load()) {
        return;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->isInBatch()) {
        return;
    }
    const bool saved = settings->isSaved();
    const std::uint32_t folded = savedFoldedPosition().epoch;
    Journal& j = journal();
    std::uint32_t epoch = 0;
    std::uint32_t last = 0;
    {
        std::lock_guard<std::mutex> lock(j.mutex);
        if (saved) {
            j.unjournaled.clear();
        }
        unjournaledWaiting.store(!j.unjournaled.empty());
        if (j.unjournaled.empty()) {
            return;
        }
        if (!j.ensureOpen(folded) || j.epoch == 0 || fileSize(j.fd) != j.readOffset) {
            return;
        }
        std::size_t written = 0;
        for (; written < j.unjournaled.size(); ++written) {
            if (!writeRecord(j.fd, makeRecord(kReportMagic, j.nextSequence, j.unjournaled[written]))) {
                break;
            }
            last = j.nextSequence++;
        }
        j.unjournaled.erase(j.unjournaled.begin(), j.unjournaled.begin() + static_cast<std::ptrdiff_t>(written));
        unjournaledWaiting.store(!j.unjournaled.empty());
        j.readOffset = fileSize(j.fd);
        epoch = j.epoch;
    }
    if (last != 0) {
        saveSavedIntList(PurchaseLedger::kFoldedPositionKey, {static_cast<int>(epoch), static_cast<int>(last)});
    }
}

// Set by every report, cleared by the fold that takes it: the poll's cheap test.
std::atomic<bool> reportsWaiting{false};
// The journal has not been looked at in this run (a report of the last run may wait in it).
std::atomic<bool> journalUnread{true};

// The keys of the known ids, made once: the poll reads all of them every second.
const std::string& cachedLedgerKey(int id)
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        for (int i = 0; i <= kLastOffer; ++i) {
            made.push_back(kLedgerPrefix + std::to_string(i));
        }
        return made;
    }();
    return keys[static_cast<std::size_t>(id)];
}

void addToCounter(int id, int amount)
{
    const std::string key = PurchaseLedger::ledgerKey(id);
    setSavedInt(key.c_str(), getSavedInt(key.c_str(), 0) + amount);
}

} // namespace

bool PurchaseLedger::isKnownId(int id)
{
    return (id >= kFirstCoinPack && id <= kLastCoinPack) || (id >= kFirstOffer && id <= kLastOffer);
}

std::string PurchaseLedger::ledgerKey(int id)
{
    if (id >= 0 && id <= kLastOffer) {
        return cachedLedgerKey(id);
    }
    return kLedgerPrefix + std::to_string(id);
}

bool PurchaseLedger::report(int id)
{
    if (!isKnownId(id)) {
        engine::log("Purchases: the host app reported purchase %d, which the game does not sell; ignored", id);
        return false;
    }
    const std::uint32_t folded = savedFoldedPosition().epoch;
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mutex);
    if (!j.ensureOpen(folded) || !writeRecord(j.fd, makeRecord(kReportMagic, j.nextSequence, id))) {
        j.unwritten.push_back(id);
    } else {
        ++j.nextSequence;
    }
    reportsWaiting.store(true, std::memory_order_release);
    return true;
}

bool PurchaseLedger::foldReports()
{
    // The poll asks every second for every id: the common case is one load of each flag.
    if (!reportsWaiting.load(std::memory_order_acquire) && !journalUnread.load(std::memory_order_relaxed)) {
        settleUnjournaled();
        startOverIfDue();
        return false;
    }
    journalUnread.store(false);
    reportsWaiting.store(false, std::memory_order_release);
    // Reports up to the saved position of this journal were folded by a run that ended before it
    // could start the journal over.
    const FoldedPosition folded = savedFoldedPosition();
    Journal& j = journal();
    std::vector<Record> records;
    std::vector<int> unwritten;
    std::uint32_t epoch = 0;
    {
        std::lock_guard<std::mutex> lock(j.mutex);
        if (j.ensureOpen(folded.epoch)) {
            records = j.readNew();
            epoch = j.epoch;
        }
        unwritten.swap(j.unwritten);
        j.unjournaled.insert(j.unjournaled.end(), unwritten.begin(), unwritten.end());
        unjournaledWaiting.store(!j.unjournaled.empty());
    }

    std::uint32_t last = folded.epoch == epoch ? folded.sequence : 0;
    bool any = !unwritten.empty();
    if (!records.empty() || any) {
        engine::UserDefault::Batch batch;
        for (const Record& record : records) {
            if (!isValid(record) || record.magic != kReportMagic || record.number <= last) {
                continue;
            }
            last = record.number;
            if (isKnownId(record.id)) {
                addToCounter(record.id, 1);
                any = true;
            }
        }
        for (int id : unwritten) {
            addToCounter(id, 1);
        }
        if (epoch != 0 && (folded.epoch != epoch || folded.sequence != last)) {
            saveSavedIntList(PurchaseLedger::kFoldedPositionKey, {static_cast<int>(epoch), static_cast<int>(last)});
        }
    }
    if (!records.empty()) {
        startOverWaiting.store(true);
    }
    settleUnjournaled();
    startOverIfDue();
    return any;
}

int PurchaseLedger::pendingCount(int id)
{
    foldReports();
    const std::string& key = id >= 0 && id <= kLastOffer ? cachedLedgerKey(id) : ledgerKey(id);
    return getSavedInt(key.c_str(), 0);
}

void PurchaseLedger::consume(int id)
{
    const std::string key = ledgerKey(id);
    const int value = getSavedInt(key.c_str(), 0);
    setSavedInt(key.c_str(), value >= 1 ? value - 1 : 0);
}

void PurchaseLedger::close()
{
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mutex);
    j.closeFile();
    j.unwritten.clear();
    j.unjournaled.clear();
    unjournaledWaiting.store(false);
    j.failureLogged = false;
    reportsWaiting.store(false);
    startOverWaiting.store(false);
    journalUnread.store(true);
}
