#pragma once

#include <string>

#include "engine/base/Geometry.h"

// One step of the tutorial guides as data: the counter that lets it show once, what it says and
// where, and how its tap works. LayerGuide's entry points each name one step of the table.

// Where a step's count lives: a saved integer, or a feature's own configuration.
struct GuideCounter {
    std::string key;            // the saved integer, when set
    int (*read)() = nullptr;    // else the feature's getter and setter
    void (*write)(int) = nullptr;

    int value() const;
    void store(int value) const;
};

enum class GuideTextTable { Main, AsiaJourney, TreasureExpress, Jigsaw };

// How a step is put together.
enum class GuideShape {
    Plain,        // one tap button on the first target; every target in the snapshot
    TwoTaps,      // a tap button and a hand on each of two targets
    ThreeTaps,    // the same for three
    Booster,      // a copy of a booster pick button instead of a snapshot
    WinStreak,    // a win streak widget on top
};

// Which point of the first target is pointed at.
enum class GuidePoint {
    Anchor,        // its anchor point, in world space
    ContentCentre, // the centre of its content
    Origin,        // its origin
    Position,      // its own position, as it stands
};

struct GuideStep {
    GuideCounter counter;
    int from = -1;                // -1: the step shows every time and stores nothing
    int to = 0;
    bool (*condition)() = nullptr; // a further test of the feature, when set

    GuideTextTable table = GuideTextTable::Main;
    int row = 0;
    int lines = 2;
    int panelY = 640;
    int tallPanelY = -1;          // -1: as panelY

    bool hand = true;
    engine::Vec2 handOffset;
    bool tallHand = false;        // true: tallHandOffset on tall screens
    engine::Vec2 tallHandOffset;
    int handRotation = 0;

    GuideShape shape = GuideShape::Plain;
    GuidePoint point = GuidePoint::Anchor;
    int tapTag = 8;
    bool fullScreen = false;      // the tap button grows over the whole screen
    float tapScale = 1.0f;
    float tallTapRaise = 0.0f;

    // Whether the counter lets the step show now (and the condition holds).
    bool isDue() const;
    // isDue, then the counter advanced: true when the step is to be shown.
    bool advance() const;
    std::string text() const;
    int textPanelY(bool tall) const;
    engine::Vec2 handAt(bool tall) const;
};
