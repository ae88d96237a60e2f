#pragma once

#include <random>
#include <vector>

#include "board/AimTrace.h"
#include "board/BestShot.h"
#include "board/BoardGrid.h"
#include "engine/base/Geometry.h"

class LayerBubbleBoard;

// Where the player aims: the colour the game's own help search finds best, and the aim whose
// traced path lands the loaded ball beside the biggest group of its colour. It works on a copy
// of the field, so looking changes nothing of the game; what it returns is a direction a drag
// gives, not a call into the board.
class ShotPicker {
public:
    struct Shot {
        bool found = false;
        // From the shooter towards where the drag goes, in design points.
        engine::Vec2 aim;
        // The next ball is the better one: a tap on the shooter swaps them first.
        bool swapFirst = false;
        // The same-colour bubbles the ball lands beside (0 for a careless shot).
        int group = 0;
    };

    // The shot for the board as it stands. A careless shot lands where it matches nothing, which
    // a player who wants the out-of-moves offer plays; `random` breaks ties the same way each run.
    Shot pick(const LayerBubbleBoard& board, bool careless, std::mt19937& random);
    // Any shot that can be fired, each as likely: the aim of a player who does not look.
    Shot pickRandom(const LayerBubbleBoard& board, std::mt19937& random);

private:
    struct Candidate {
        engine::Vec2 aim;
        int group;
    };
    // Every aim a degree apart whose traced path lands the ball in a cell, with the group of
    // `colour` it would join.
    void traceCandidates(const LayerBubbleBoard& board, int colour);
    int groupBeside(const PlateIdx& landing, int colour);

    std::vector<Candidate> _candidates;

    BoardGrid _copy;
    BestShot _best;
    AimResult _trace;
    std::vector<int> _seen;
    std::vector<int> _queue;
};
