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

void LevelCalibration::write(std::ostream& output) const
{
    output << "# Measured by scripts/playthrough --calibrate; read by tools/level_maker.\n"
              "# file  best-shots  random-shots  variant\n";
    for (const auto& [file, measure] : _measures) {
        output << file << ' ' << measure.bestShots << ' ' << measure.randomShots << ' ' << measure.variant << '\n';
    }
}

const LevelMeasure* LevelCalibration::find(const std::string& file) const
{
    const auto found = _measures.find(file);
    return found != _measures.end() ? &found->second : nullptr;
}
