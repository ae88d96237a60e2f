#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "board/BubbleColors.h"
#include "board/ColorSet.h"

// How the shooter's next ball gets its colour: the level's fixed order first; else, with a help
// chance that falls with the level and rises with each attempt, a colour the help search finds
// worth shooting; else a random colour still on the field. Every random number is one draw of the
// board's pool, in a fixed order, so a level plays the same for the same pool.
class ShooterColors {
public:
    ShooterColors() = delete;

    using Draw = std::function<int()>;
    using Help = std::function<std::vector<int>()>;

    // Percent, for a level and the attempt at it (1 the first).
    static int helpChance(int level, int playTimes);
    // A colour of the set by one draw; red without a draw when the set is empty.
    static int randomColor(const ColorSet& colors, const Draw& draw);
    // The next ball's colour. The random colour is drawn first, also when the order or the help
    // decides; the help search runs only when the help roll succeeds.
    static int pickBallColor(std::deque<BubbleColors>& order, const ColorSet& colors, int helpChance,
                             const Draw& draw, const Help& help);
};
