#pragma once

#include <string>

// The built-in string table: layout file paths, node names and a few keys, addressed by entry
// number. It ships scrambled in the program's data (generated from assets/strings/ at build time)
// and is restored in place once, at start-up.

// A copy of the entry's text; "" for a number outside 0..3799.
std::string stringTableEntry(int entry);

class StringTable {
public:
    // Restores the table in place; later calls do nothing. loadLanguageTable calls it, and the
    // first stringTableEntry does when it comes earlier (tools and tests that load no texts).
    static void unscramble();
    static bool isUnscrambled();
};
