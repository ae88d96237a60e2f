#pragma once

#include <istream>
#include <map>
#include <string>

// What play measured of each made level (assets/levels/made/calibration.txt), written by
// `scripts/calibrate-levels` and read by the maker to set each level's shots: the fewest
// shots the player of the help search needed on the level with shots to spare, over its three
// seeds; the second fewest of a player that aims at random (0 when it won in none of its tries);
// and the level's variant (the maker's reroll of a level that the two could not tell apart).
struct LevelMeasure {
    int bestShots = 0;
    int randomShots = 0;
    int variant = 0;
};

class LevelCalibration {
public:
    // One line a level: file name, best shots, random shots, variant. '#' starts a comment.
    bool read(std::istream& input, std::string* error);

    const LevelMeasure* find(const std::string& file) const;
    int variantOf(const std::string& file) const
    {
        const LevelMeasure* measure = find(file);
        return measure != nullptr ? measure->variant : 0;
    }

private:
    std::map<std::string, LevelMeasure> _measures;
};
