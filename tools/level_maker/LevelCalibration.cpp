#include "LevelCalibration.h"

#include <sstream>

bool LevelCalibration::read(std::istream& input, std::string* error)
{
    std::string line;
    int lineNumber = 0;
    while (std::getline(input, line)) {
        ++lineNumber;
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream stream(line);
        std::string file;
        if (!(stream >> file)) {
            continue;
        }
        LevelMeasure measure;
        if (!(stream >> measure.bestShots >> measure.randomShots >> measure.variant) || measure.bestShots < 0 ||
            measure.randomShots < 0 || measure.variant < 0) {
            *error = "line " + std::to_string(lineNumber) + ": expected a file and three numbers";
            return false;
        }
        _measures[file] = measure;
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
