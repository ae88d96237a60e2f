/*
 * Keeps the list of running bubble copies, one end time per cell, and carries it to and from the
 * saved user data. Lookups go through one linear search by cell, and adding and loading both use
 * it to keep a cell from getting two entries. Changes by add and remove stay in memory until
 * saveBubbles() is called.
 */
#include "merge/MergeBoardItem.h"

#include <algorithm>
#include <cstdint>

#include "common/GameClock.h"
#include "engine/platform/UserDefault.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kBubblesKey = "merge_bubbles";
constexpr std::size_t kFieldsPerEntry = 3;

// Seconds from now to an end; 64-bit, so that a strange saved end cannot overflow.
std::int64_t secondsUntil(int end, int now)
{
    return static_cast<std::int64_t>(end) - now;
}

// Gives end() when the cell has no entry. Adding or erasing entries invalidates the result.
auto entryOf(int column, int row)
{
    return std::find_if(MergeBoardItem::bubblesEndTime.begin(), MergeBoardItem::bubblesEndTime.end(),
                        [column, row](const MergeBoardItem::BubbleEntry& entry) {
                            return entry.column == column && entry.row == row;
                        });
}

} // namespace

std::vector<MergeBoardItem::BubbleEntry> MergeBoardItem::bubblesEndTime;

// With now = 1000, ends 1001 to 1060 are running; 1000 has run out, and so has 1061, being 61 s
// ahead.
bool MergeBoardItem::hasRunOut(const BubbleEntry& entry, int now)
{
    const std::int64_t left = secondsUntil(entry.end, now);
    return left <= 0 || left > kBubbleSeconds;
}

// A result of 0 does not tell an ended copy from a missing one; hasBubbleEntry() does.
int MergeBoardItem::bubbleSecondsLeft(int column, int row)
{
    const auto entry = entryOf(column, row);
    if (entry == bubblesEndTime.end()) {
        return 0;
    }
    const std::int64_t left = secondsUntil(entry->end, gameClockSeconds());
    return left >= 0 && left <= kBubbleSeconds ? static_cast<int>(left) : 0;
}

bool MergeBoardItem::hasBubbleEntry(int column, int row)
{
    return entryOf(column, row) != bubblesEndTime.end();
}

void MergeBoardItem::addBubbleEntry(int column, int row, int seconds)
{
    if (hasBubbleEntry(column, row)) {
        return;
    }
    // Summed in 64 bits and then clamped, so a large `seconds` gives the latest possible end
    // instead of overflowing.
    const std::int64_t end = static_cast<std::int64_t>(gameClockSeconds()) + seconds;
    bubblesEndTime.push_back({column, row, static_cast<int>(std::clamp<std::int64_t>(end, INT32_MIN, INT32_MAX))});
}

void MergeBoardItem::removeBubbleEntry(int column, int row)
{
    const auto entry = entryOf(column, row);
    if (entry != bubblesEndTime.end()) {
        bubblesEndTime.erase(entry);
    }
}

// Replaces the list in memory; with nothing saved it ends up empty.
void MergeBoardItem::loadBubbles()
{
    bubblesEndTime.clear();
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kBubblesKey, "");
    if (text.empty()) {
        return;
    }
    const std::vector<int> pieces = parseIntList(text);
    // An incomplete triple at the end is ignored: 7 pieces give two entries.
    for (std::size_t i = 0; i + kFieldsPerEntry <= pieces.size(); i += kFieldsPerEntry) {
        const BubbleEntry entry{pieces[i], pieces[i + 1], pieces[i + 2]};
        // The check runs against the entries read so far, so the first entry of a cell wins.
        if (MergeBoardModel::inGrid(entry.column, entry.row) && !hasBubbleEntry(entry.column, entry.row)) {
            bubblesEndTime.push_back(entry);
        }
    }
}

// Leaves the list in memory as it is. Ends too far ahead are still written here;
// dropExpiredBubbles() removes those before it saves.
void MergeBoardItem::saveBubbles()
{
    const int now = gameClockSeconds();
    std::vector<int> fields;
    for (const BubbleEntry& entry : bubblesEndTime) {
        if (secondsUntil(entry.end, now) > 0) {
            fields.insert(fields.end(), {entry.column, entry.row, entry.end});
        }
    }
    saveSavedIntList(kBubblesKey, fields);
}

void MergeBoardItem::dropExpiredBubbles()
{
    // The clock is read once, so all entries are judged against the same second.
    const int now = gameClockSeconds();
    bubblesEndTime.erase(std::remove_if(bubblesEndTime.begin(), bubblesEndTime.end(),
                                        [now](const BubbleEntry& entry) { return hasRunOut(entry, now); }),
                         bubblesEndTime.end());
    saveBubbles();
}
