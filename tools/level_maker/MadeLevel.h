#pragma once

#include <cstdint>
#include <vector>

// A made level as the maker means it, before any file format: the level's settings and what
// stands in every cell of its field. The format writers turn it into a file and into the
// definition the game's reader must read back from that file.

enum class LevelFormat { Keyword, Line, Xml };

// What a cell holds, in the maker's own terms; the cell table (CellTable.h) says how each is
// written in each format.
enum class CellKind : std::uint8_t {
    Empty,
    Plain,
    TwoColour,
    RandomColour,
    Bomb,
    FireBall,
    WaterBall,
    GreenBall,
    RainbowBall,
    Bottle,
    Obstacle,
    Stone,
    Worm,
    Counter,
    Hanger,
    Leaf,
    Arrow,
    Sprout,
    Crown,
    GoalBubble,
    ObjectHead,
    ObjectPart,
    BlackHole,
    MonsterHead,
    Fireworks,
    Bubblifier,
    Centre,
    Crackable,
    Cloud,
    Rotator,
    PaintPrize,
    Count
};

// What lies on a cell besides its kind. A cell carries any set of them (a bit each).
enum class CellLayer : std::uint8_t {
    Gem,
    Elves,
    Coat,
    Net,
    Ice,
    Octopus,
    Chained,
    Panda,
    Fly,
    Helmet,
    Beetles,
    SnowMonster,
    PlusTwo,
    MinusTwo,
    Lock,
    Dirt,
    Lantern,
    Rope,
    IronChain,
    Count
};

struct MadeCell {
    CellKind kind = CellKind::Empty;
    int colour = 0;  // BubbleColors of the cell, 0 none
    int colour2 = 0; // second colour of a two-colour bubble
    // A kind's own variant (an arrow's direction, a worm's side, ...), 0 to 3.
    int variant = 0;
    std::uint32_t layers = 0;

    bool has(CellLayer layer) const { return (layers >> static_cast<unsigned>(layer)) & 1u; }
    void add(CellLayer layer) { layers |= 1u << static_cast<unsigned>(layer); }
    void remove(CellLayer layer) { layers &= ~(1u << static_cast<unsigned>(layer)); }
    bool isEmpty() const { return kind == CellKind::Empty; }
};

// The goals a made level can have (the game's level modes).
enum class LevelGoal { Clear = 0, Path = 1, Gems = 2, Captive = 3, GoalBubbles = 5, Wheel = 6, Villain = 7 };

struct MadeLevel {
    int number = 0;
    LevelFormat format = LevelFormat::Keyword;
    LevelGoal goal = LevelGoal::Clear;
    int columns = 11;
    // Rows of the field, top row first; every row holds `columns` cells, and the last cell of an
    // odd row (which lies off the field) stays empty.
    std::vector<std::vector<MadeCell>> cells;
    int shots = 30;
    // The score for three stars; one and two stars are a third and two thirds of it.
    int threeStars = 3000;
    // The colours in play, as BubbleColors, and the shooter's first balls.
    std::vector<int> colours;
    std::vector<int> shooterOrder;
    // The shooter's second and third charge bars.
    bool secondBar = false;
    bool thirdBar = false;
    // The villain of a villain level.
    int villainHitPoints = 0;
    int villainJumpRows = 0;
    int villainBadBubbles = 0;

    int rows() const { return static_cast<int>(cells.size()); }
    // The cells that can hold something: every cell of an even row, all but the last of an odd one.
    bool onField(int column, int row) const
    {
        return row >= 0 && row < rows() && column >= 0 && column < columns - (row % 2);
    }
};
