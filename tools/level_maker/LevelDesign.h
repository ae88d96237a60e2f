#pragma once

#include <istream>
#include <string>
#include <vector>

#include "MadeLevel.h"

// The design table of the made levels (assets/levels/made/design.txt): per stretch of levels what
// their fields are like, the waves of their difficulty, the levels of each goal, and the level
// where each special cell and layer first comes and how often it comes after.
struct IntRange {
    int low = 0;
    int high = 0;
};

struct DesignStretch {
    int first = 0;
    int last = 0;
    IntRange colours;
    std::vector<int> columns;
    IntRange rows;
    std::vector<std::string> shapes;
    // The mean size of a group of bubbles of one colour: the bigger, the easier the field.
    double cluster = 2.5;
    // How many kinds of special cells and layers a level of the stretch mixes in.
    IntRange specials;
    // The share of spare shots a player of the help search keeps, before the wave.
    double slack = 0.5;
};

struct DesignGoal {
    LevelGoal goal = LevelGoal::Clear;
    int first = 0;
    int every = 0;
    // Villain levels: the villain's hit points and its jump; captive levels: the heads.
    IntRange hits;
    int jumpRows = 0;
    int badBubbles = 0;
    IntRange heads;
};

struct DesignFeature {
    bool isLayer = false;
    CellKind kind = CellKind::Empty;
    CellLayer layer = CellLayer::Count;
    std::string name;
    int first = 0;
    double share = 0.0;
    IntRange count;
};

class LevelDesign {
public:
    // Reads the table; false with a message naming the line on anything it cannot read.
    bool read(std::istream& input, std::string* error);

    int seed = 0;
    std::vector<DesignStretch> stretches;
    // The spare shots' share by a level's place in its cycle (level number mod the cycle's length).
    std::vector<double> wave;
    std::vector<DesignGoal> goals;
    std::vector<DesignFeature> features;

    // The stretch of a level; the last one for a level beyond all of them.
    const DesignStretch& stretchOf(int level) const;
    double waveOf(int level) const;

    // The names of the kinds and layers the table may use.
    static bool kindByName(const std::string& name, CellKind* kind);
    static bool layerByName(const std::string& name, CellLayer* layer);
    static const char* goalName(LevelGoal goal);
};
