#pragma once

#include <set>
#include <string>
#include <vector>

#include "MadeLevel.h"

// Which level files the game reads, by band: the keyword files of levels 1 to 850, the line files
// of 851 to 2000, the XML files of 2001 to 3000 and of levels 1 to 19 of test bucket 2; and the
// editor's line-format twins of the levels outside the line band.
class LevelCatalogue {
public:
    struct Entry {
        LevelFormat format;
        int number;
        std::string file;
    };

    // Every level file the game reads from level `from` to level `to`.
    static std::vector<Entry> levelFiles(int from = 1, int to = 3000);
    // The editor's twins of those levels (line files of the levels of the other bands), each with
    // the level file it is the twin of.
    struct Twin {
        Entry level;
        std::string file;
    };
    static std::vector<Twin> editorTwins(int from = 1, int to = 3000);
};
