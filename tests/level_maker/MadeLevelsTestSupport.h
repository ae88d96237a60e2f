#pragma once

// Shared by the tests of the made levels: the level set of the repository (its design table, its
// calibration and its hand-made files), loaded once, and the bands of the level files by format.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "LevelCatalogue.h"
#include "LevelSet.h"

namespace made_test {

inline const std::string& levelsDir()
{
    static const std::string dir = std::string(GAME_SOURCE_DIR) + "/assets/levels";
    return dir;
}

inline const LevelSet& shippedLevels()
{
    static const LevelSet levels = [] {
        LevelSet set;
        std::string error;
        EXPECT_TRUE(set.load(levelsDir() + "/made/design.txt", levelsDir() + "/made/calibration.txt", levelsDir(), &error))
            << error;
        return set;
    }();
    return levels;
}

// The level files of one band: their format and levels.
struct Band {
    const char* name;
    LevelFormat format;
    int first;
    int last;
    // The test bucket that reads the band (2 for the XML files of levels 1 to 19).
    int bucket;
};

inline const Band kBands[] = {
    {"keyword", LevelFormat::Keyword, 1, 850, 1},
    {"line", LevelFormat::Line, 851, 2000, 1},
    {"xml", LevelFormat::Xml, 2001, 3000, 1},
    {"bucket_two", LevelFormat::Xml, 1, 19, 2},
};

inline void PrintTo(const Band& band, std::ostream* out)
{
    *out << band.name;
}

inline std::vector<LevelCatalogue::Entry> filesOf(const Band& band)
{
    std::vector<LevelCatalogue::Entry> files;
    for (const LevelCatalogue::Entry& entry : LevelCatalogue::levelFiles(band.first, band.last)) {
        if (entry.format == band.format) {
            files.push_back(entry);
        }
    }
    return files;
}

inline std::string bandName(const ::testing::TestParamInfo<Band>& info)
{
    return info.param.name;
}

} // namespace made_test
