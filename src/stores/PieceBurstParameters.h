#pragma once

#include <string>

namespace engine {
class Node;
class FiniteTimeAction;
}

// How a piece burst plays, read from the parameter text its layout keeps with the piece group
// ("start*40*end*10*time*30"): sizes in percent, the length in frames, and for the flying twin
// the reach factor.
struct PieceBurstParameters {
    float start = 30.0f;
    float end = 0.0f;
    float time = 1.0f;
    float distance = 50.0f;

    // Keys count only as written ("Start" is not "start"); a later pair wins; "distance" only
    // when the burst flies its pieces.
    static PieceBurstParameters parse(const std::string& text, bool withDistance);
    // The parameters a piece group keeps as its user data; the defaults without a group.
    static PieceBurstParameters ofGroup(const engine::Node* group, bool withDistance);

    // The length in seconds: `time` counts timeline frames.
    float seconds() const;
};

// The piece group of a burst layout: the child named by string-table entry 111.
engine::Node* pieceGroupOf(const engine::Node* layout);

// Gives a piece its random starting size, turn and transparency and returns how long it takes
// to vanish: `time` plus 0 to 0.25 s.
float preparePiece(engine::Node* piece, const PieceBurstParameters& parameters, float time);

// The burst node leaves its parent once its slowest piece can have gone.
void removeAfterPieces(engine::Node* burst, float time);

// A piece's shrink, turn and fade over `duration`, each drawn as the burst rules say; the
// caller adds what else runs beside them.
engine::FiniteTimeAction* pieceVanishAction(float duration, float endPercent);
