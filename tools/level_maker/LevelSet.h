#pragma once

#include <memory>
#include <set>
#include <string>

#include "LevelCalibration.h"
#include "LevelCatalogue.h"
#include "LevelDesign.h"
#include "LevelMaker.h"
#include "MadeFile.h"

// Every level file that ships: the hand-made ones of assets/levels/ as they stand, a made one for
// every other level, and the editor's twins. A hand-made file always wins over a made one, so a
// level saved from the editor and put there replaces what the maker makes.
class LevelSet {
public:
    // Reads the design table, the calibration (a missing file is an empty one) and the names of
    // the hand-made level files under `levelsDir`; false with a message when the table is bad.
    bool load(const std::string& designPath, const std::string& calibrationPath, const std::string& levelsDir,
              std::string* error);

    bool isHandMade(const std::string& file) const { return _handMade.count(file) != 0; }
    int handMadeCount() const { return static_cast<int>(_handMade.size()); }
    // The made file of a level that is not hand-made.
    MadeFile made(const LevelCatalogue::Entry& entry, bool uncapped = false) const;
    // The plain text of any level file, made or hand-made.
    std::string plainText(const LevelCatalogue::Entry& entry, bool uncapped = false) const;
    std::string twinText(const LevelCatalogue::Twin& twin, bool uncapped = false) const;

    const LevelDesign& design() const { return _design; }
    const LevelCalibration& calibration() const { return _calibration; }
    const LevelMaker& maker() const { return *_maker; }

private:
    LevelDesign _design;
    LevelCalibration _calibration;
    std::unique_ptr<LevelMaker> _maker;
    std::string _levelsDir;
    std::set<std::string> _handMade;
};
