#pragma once

#include <string>

// String-table entries as the cells use them: looked up once and kept, so that a refresh of a
// full field never copies a table entry. Also the few names built from an entry and a number.
class CellStrings {
public:
    // The text of a string-table entry; "" for a number outside the table.
    static const std::string& entry(int number);
    // The entry's text followed by the decimal `index` ("RingSlot" + 7 -> "RingSlot7").
    static std::string indexed(int number, int index);
    // "elves0", "elves1", ...: the names of the elf skeletons of a coloured bubble.
    static const std::string& elfName(int index);
};
