#include "common/StringTable.h"

#include <cstring>
#include <mutex>

#include "common/ScrambleKeys.h"

// Written by the build (tools/text_scramble) from the plain sources in assets/strings/.
extern unsigned char stringTableData[kStringTableEntries][kStringTableEntrySize];

namespace {

std::once_flag unscrambledOnce;
bool unscrambled = false;

} // namespace

void StringTable::unscramble()
{
    // Adding the constant twice would scramble the table again: once per process, whoever asks.
    std::call_once(unscrambledOnce, [] {
        for (auto& entry : stringTableData) {
            for (unsigned char& b : entry) {
                b = static_cast<unsigned char>(b + kStringTableAddend);
            }
        }
        unscrambled = true;
    });
}

bool StringTable::isUnscrambled()
{
    return unscrambled;
}

std::string stringTableEntry(int entry)
{
    if (entry < 0 || entry >= kStringTableEntries) {
        return {};
    }
    StringTable::unscramble();
    const char* text = reinterpret_cast<const char*>(stringTableData[entry]);
    // The last byte of a slot is always the terminator; never read past the slot even if not.
    return std::string(text, strnlen(text, kStringTableEntrySize - 1));
}
