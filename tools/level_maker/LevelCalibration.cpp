/*
 * Reads the measured numbers of each level file into a map by file name; a later line for the same
 * file replaces the earlier one.
 */
#include "LevelCalibration.h"

#include <sstream>
#include <vector>

#include "TableLines.h"

bool LevelCalibration::read(std::istream& input, std::string* error)
{
    TableLines lines(input);
    std::vector<std::string> words;
    while (lines.next(&words)) {
        LevelMeasure measure;
        // A line without exactly four words yields an empty stream, so it fails the same check as
        // a bad number.
        std::istringstream numbers(words.size() == 4 ? words[1] + " " + words[2] + " " + words[3] : std::string());
        if (!(numbers >> measure.bestShots >> measure.randomShots >> measure.variant) || measure.bestShots < 0 ||
            measure.randomShots < 0 || measure.variant < 0) {
            *error = "line " + std::to_string(lines.number()) + ": expected a file and three numbers";
            return false;
        }
        _measures[words[0]] = measure;
    }
    return true;
}

// The pointer goes into the map.
const LevelMeasure* LevelCalibration::find(const std::string& file) const
{
    const auto found = _measures.find(file);
    return found != _measures.end() ? &found->second : nullptr;
}
