#include "board/nodes/CellStrings.h"

#include <array>
#include <deque>
#include <memory>

#include "common/StringTable.h"

namespace {

constexpr int kEntryCount = 3800;
constexpr const char* kElfPrefix = "elves";

} // namespace

const std::string& CellStrings::entry(int number)
{
    static const std::string empty;
    if (number < 0 || number >= kEntryCount) {
        return empty;
    }
    // Filled on first use of each entry; the table never changes once restored.
    static std::array<std::unique_ptr<const std::string>, kEntryCount> cache;
    std::unique_ptr<const std::string>& slot = cache[static_cast<std::size_t>(number)];
    if (!slot) {
        slot = std::make_unique<const std::string>(stringTableEntry(number));
    }
    return *slot;
}

std::string CellStrings::indexed(int number, int index)
{
    return entry(number) + std::to_string(index);
}

const std::string& CellStrings::elfName(int index)
{
    static const std::string none;
    if (index < 0) {
        return none;
    }
    // A deque: names handed out earlier stay where they are while later ones are added.
    static std::deque<std::string> names;
    while (static_cast<int>(names.size()) <= index) {
        names.push_back(kElfPrefix + std::to_string(names.size()));
    }
    return names[static_cast<std::size_t>(index)];
}
