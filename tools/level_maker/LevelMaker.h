#pragma once

#include <string>

#include "LevelCalibration.h"
#include "LevelDesign.h"
#include "MadeLevel.h"

// Makes one level from the design table: seeded by the table's seed, the level's number, its
// format and its variant, so that the same table always gives the same level. Its shots come from
// the calibration when it holds the level, else from an estimate.
class LevelMaker {
public:
    // Shots of a level made to be measured: more than any level needs.
    static constexpr int kUncappedShots = 250;

    LevelMaker(const LevelDesign& design, const LevelCalibration& calibration)
        : _design(design), _calibration(calibration)
    {
    }

    MadeLevel make(int number, LevelFormat format, bool uncapped = false) const;

    // The goal of a level in a format (the first goal line whose levels hold it).
    LevelGoal goalOf(int number, LevelFormat format) const;
    static bool formatHasGoal(LevelFormat format, LevelGoal goal);
    // The level's file, under the resource tree.
    static std::string fileName(LevelFormat format, int number);

    // The shots and the three-star score from the calibration's measure: the player's need and
    // the design's share of spare shots, kept below what a player aiming at random needs.
    int shotsFor(const MadeLevel& level, const LevelMeasure& measure) const;

private:
    const LevelDesign& _design;
    const LevelCalibration& _calibration;
};
