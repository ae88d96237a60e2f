/*
 * Compares the saved game before and after a play and returns each fault as a sentence. atStart()
 * must run first: it stores the folder and the level from which atEnd() measures. Both flush the
 * store if it is open and then read the rows from the file. atEnd() looks at the counts, the level
 * and the purchase ledger, and last at the journal, whose records it holds against the folded
 * position saved among the rows.
 */
#include "SavedGameCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SavedGameRows.h"
#include "engine/platform/UserDefault.h"
#include "store/PurchaseLedger.h"

namespace {

constexpr const char* kSettingsFile = "/settings.db";
constexpr const char* kLevelKey = "levelId";
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 3000;
// The journal's report records: 16 bytes, the magic first, then the report's number and its id.
constexpr std::uint32_t kReportMagic = 0x31525550;
constexpr std::size_t kRecordSize = 16;

// Keys of counts that must never go below 0.
bool isCountKey(const std::string& key)
{
    // A key is a count by its whole name, by its start, or by "dice" or "ticket" anywhere in it.
    static const char* const kExact[] = {"goldCount", "livesNum"};
    static const char* const kPrefixes[] = {"booster_count", "item_bought"};
    for (const char* exact : kExact) {
        if (key == exact) {
            return true;
        }
    }
    for (const char* prefix : kPrefixes) {
        if (key.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return key.find("dice") != std::string::npos || key.find("ticket") != std::string::npos;
}

// Accepts only text that is a number to its very end: "12x" returns false, although `value`
// already holds 12 by then. Callers must go by the result and not by the value.
bool readInteger(const std::string& text, long long* value)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    *value = std::strtoll(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

int savedInt(const std::map<std::string, std::string>& rows, const std::string& key, int fallback)
{
    auto found = rows.find(key);
    long long value = 0;
    // A missing key and a text that is no whole number both give the fallback.
    return found != rows.end() && readInteger(found->second, &value) ? static_cast<int>(value) : fallback;
}

} // namespace

std::map<std::string, std::string> SavedGameCheck::readRows(const std::string& databasePath)
{
    std::map<std::string, std::string> rows;
    for (SavedGameRows::Row& row : SavedGameRows::read(databasePath)) {
        rows[std::move(row.key)] = std::move(row.value);
    }
    return rows;
}

namespace {

// The store may keep what was set in memory for a moment: the file is read once it holds it all.
void flushStore()
{
    if (engine::UserDefault::isOpen()) {
        engine::UserDefault::getInstance()->flush();
    }
}

} // namespace

void SavedGameCheck::atStart(const std::string& saveDir)
{
    flushStore();
    _saveDir = saveDir;
    // A missing level reads as 1, and the result is held within 1 to 3000.
    _level = std::clamp(savedInt(readRows(saveDir + kSettingsFile), kLevelKey, kFirstLevel), kFirstLevel, kLastLevel);
}

std::vector<std::string> SavedGameCheck::atEnd(int wins, const std::vector<int>& purchasesReported,
                                               bool finished) const
{
    std::vector<std::string> faults;
    flushStore();
    const auto rows = readRows(_saveDir + kSettingsFile);
    for (const auto& [key, text] : rows) {
        long long value = 0;
        if (isCountKey(key) && readInteger(text, &value) && value < 0) {
            faults.push_back("the saved \"" + key + "\" is " + text);
        }
    }
    // Wins past the last level do not raise the expected one: from level 2999, three wins still
    // give 3000.
    const int expected = std::min(_level + wins, kLastLevel);
    const int level = savedInt(rows, kLevelKey, kFirstLevel);
    if (finished && level != expected) {
        faults.push_back("the saved level is " + std::to_string(level) + " after level " + std::to_string(_level) +
                         " and " + std::to_string(wins) + " won");
    }
    for (int id : purchasesReported) {
        if (!PurchaseLedger::isKnownId(id)) {
            continue;
        }
        // A ledger row that is not there reads as 0, which counts as delivered.
        const int pending = savedInt(rows, PurchaseLedger::ledgerKey(id), 0);
        if (pending != 0) {
            faults.push_back("purchase " + std::to_string(id) + " was reported but " + std::to_string(pending) +
                             " of it is still waiting to be delivered");
        }
    }
    // Every report in the journal must be folded: the journal starts over once all are, so any
    // report record left past the folded position is one the game never took.
    const std::string folded = rows.count(PurchaseLedger::kFoldedPositionKey) != 0
                                   ? rows.at(PurchaseLedger::kFoldedPositionKey)
                                   : std::string();
    // The position is two numbers around a star: "7*3" stands for journal 7, folded up to report
    // 3. Without a star both are taken as 0.
    const std::size_t star = folded.find('*');
    const auto foldedEpoch = static_cast<std::uint32_t>(star != std::string::npos ? std::atoll(folded.c_str()) : 0);
    const long long foldedSequence = star != std::string::npos ? std::atoll(folded.c_str() + star + 1) : 0;
    // Without a journal file there are no reports to look at, and that is no fault.
    if (std::FILE* journal = std::fopen((_saveDir + "/" + PurchaseLedger::kJournalFileName).c_str(), "rb")) {
        unsigned char record[kRecordSize];
        int unfolded = 0;
        bool head = true;
        long long done = 0;
        // Only whole records are looked at: a shorter rest at the end of the file stops the loop.
        while (std::fread(record, 1, kRecordSize, journal) == kRecordSize) {
            std::uint32_t magic = 0;
            std::uint32_t number = 0;
            // memcpy takes the numbers out of the byte buffer whatever its alignment.
            std::memcpy(&magic, record, sizeof magic);
            std::memcpy(&number, record + 4, sizeof number);
            if (head) {
                // The head names the journal: the folded position counts only for the same one.
                done = number == foldedEpoch ? foldedSequence : 0;
            } else if (magic == kReportMagic && static_cast<long long>(number) > done) {
                // With position "7*3" and a head numbered 7, reports 1 to 5 leave 4 and 5 to be
                // counted; under a head with another number all five would be.
                ++unfolded;
            }
            head = false;
        }
        std::fclose(journal);
        if (unfolded > 0) {
            faults.push_back(std::to_string(unfolded) + " purchase reports in the journal were never taken");
        }
    }
    return faults;
}
