#pragma once

#include <functional>
#include <vector>

#include "board/PlateIdx.h"
#include "engine/base/Geometry.h"

class BoardGrid;

// Which cells a special bubble or a special shooter ball sets off, and when: every rule here only
// marks cells of the field's model with a delay and a mark type (the pop batch carries the marks
// out). A cell that a rule marks and whose own kind has an effect is chained: once the rule has
// done its own marking, that cell's effect runs too, with the cell's own delay; a centre a rule
// marks itself is chained at once unless it is of the rule's own kind.
//
// Markable: a cell inside the grid that random effects may pick, not marked yet and not shielded
// by a spinner. An object part is never marked itself: its head and the head's parts are.
//
// What the marks ask of the cells' nodes besides popping (a rocket's flight, a bottle's colour and
// targets, ...) is written into `Notes`, which the play layer carries out on the nodes.
class AreaEffects {
public:
    // Mark types.
    static constexpr int kColourMark = 1;
    static constexpr int kBurst = 2;
    static constexpr int kWaterRow = 5;
    static constexpr int kGreenColumn = 6;
    static constexpr int kRainbow = 7;
    static constexpr int kBirdRows = 8;
    static constexpr int kCauldron = 12;
    static constexpr int kRemoveThree = 13;
    static constexpr int kBroom = 14;

    struct Rocket {
        int cell;
        // The last cell the rocket passes (its own cell when it cannot move) and its flight time.
        int endCell;
        float seconds;
    };
    struct Throw {
        // A bottle or a fireworks bubble and the cells it throws at, in the order they were picked.
        int cell;
        std::vector<int> targets;
    };
    struct Notes {
        std::vector<Rocket> rockets;
        std::vector<Throw> throws;
        // A bottle that took a colour: (cell, colour).
        std::vector<std::pair<int, int>> bottleColours;
        // (bee, the cell it flies to); bees whose trail was marked.
        std::vector<std::pair<int, int>> beeTargets;
        std::vector<int> beeTrails;
        // Burst triggers (kinds 26 and 28) that a bird ball or a volcano reached: their own number
        // is cleared, so they pop without their effect.
        std::vector<int> clearedTriggers;
        // (cauldron, drop length) at each step of a pour.
        std::vector<std::pair<int, int>> cauldronDrops;
        // Bee centres whose number was reset before the search.
        std::vector<int> beeResets;

        void clear();
        bool empty() const;
    };

    // `pool` is the field's random draw (the last number of the pool), `colour` a random colour of
    // the level; `launcher` the point every shot starts from. Nothing is drawn or noted while
    // `preview` (the aim line's look at a shot) is set: a rule that would need a draw marks less.
    AreaEffects(BoardGrid& grid, Notes& notes, std::function<int()> pool, std::function<int()> colour,
                const engine::Vec2& launcher, bool preview = false);

    // The effect of the cell's kind with its own delay; nothing for a kind without one.
    void markBySpecialKind(const PlateIdx& cell);

    void markBallNeighbours(const PlateIdx& cell, float delay);
    void markFireBallArea(const PlateIdx& cell, float delay);
    // The magic ball of `ballColour` that landed in `cell`.
    void markMagicBallColor(const PlateIdx& cell, int ballColour);
    void markRainbowBallArea(const PlateIdx& cell, float delay);
    void markWaterBallArea(const PlateIdx& cell, float delay);
    void markGreenBallColumn(const PlateIdx& cell, float delay);
    void markBirdBallRows();
    void markArrowLine(const PlateIdx& cell, float delay);
    void markBottleBubbles(const PlateIdx& cell, float delay);
    void markGlassCluster(const PlateIdx& cell, int delay);
    void markRocketLine(const PlateIdx& cell, float delay);
    void markVolcanoNeighbours(const PlateIdx& cell, int delay);
    void markRemoveThree(const PlateIdx& cell, float delay);
    void markBeeTarget(const PlateIdx& cell, float delay);
    void markBroomBubbles(const PlateIdx& cell, float delay);
    // Two cells a row along the aim (degrees from straight up); the number of cells marked.
    int markCannonLine(float degrees);
    // Three random cells for a fireworks bubble about to pop with `delay`.
    void markFireworksTargets(const PlateIdx& cell, float delay);
    // A match popped the cell: the volcanoes beside it (and above a volcano base beside it) go off.
    void triggerVolcanoesAround(const PlateIdx& popped);
    // Every cauldron pours down its column; true when something was marked.
    bool pourCauldrons();

    // Is the cell markable (see above)?
    bool markable(const PlateIdx& cell) const;
    // The rows from the last used one upwards, a screen of them at most, never above the start
    // line: first (lowest) and last (highest) row, last > first when there are none.
    void visibleRows(int& lowest, int& highest) const;

private:
    // Marks the cell (its head and parts for an object part); true when a mark was set.
    bool markOrObject(int index, float delay, int type);
    // Marks and, for a kind with its own effect, collects the cell for chaining.
    void markAndCollect(int index, float delay, int type, std::vector<int>& chain);
    void chainAll(const std::vector<int>& chain);
    void chainCentre(int index, int ownKind);
    int draw();

    BoardGrid& _grid;
    Notes& _notes;
    std::function<int()> _pool;
    std::function<int()> _colour;
    engine::Vec2 _launcher;
    bool _preview;
    // How deep chained effects run; a chain that would run away stops here.
    int _depth = 0;
    int _chainBudget = 0;
};
