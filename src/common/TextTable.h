#pragma once

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

// Text tables: files under "cursor/", every byte XORed with the text-table key; after a
// three-byte byte-order mark, one row per text and one tab-separated cell per language. A '#' in
// a cell stands for a line break. A row counts only once its LF is read.
//
// The feature tables are read on demand through a cache of one file: features that alternate
// between two files reread them.
class TextTable {
public:
    using Row = std::vector<std::string>;

    static std::string lastLangFile;
    static std::vector<Row> allLines;

    // The text of `row` of "cursor/" + `file` in the current language, or "" when the file, the
    // row or the cell does not exist.
    static std::string getString(const std::string& file, int row);

    // Decimal digits with "," every three digits: 1234567 gives "1,234,567".
    static std::string formatThousands(int value);
    static std::string formatThousandsText(const std::string& digits);

    // The rows of a scrambled table file's bytes (descrambled here, the buffer is not changed).
    static std::vector<Row> parse(const engine::Data& scrambled);
    // Scrambling and descrambling are the same XOR.
    static void scramble(engine::Data& bytes);

    // Forgets the cached file (tests, and a change of the shipped files).
    static void clearCache();
};
