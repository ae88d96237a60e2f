/*
 * Turns a layout's parameter text into numbers and supplies the steps both bursts share. The order
 * for a piece is preparePiece first, for its starting look and duration, then pieceVanishAction
 * with that duration. removeAfterPieces works from the base time instead, because it must cover
 * the longest duration preparePiece can return.
 */
#include "stores/PieceBurstParameters.h"

#include <cstdlib>
#include <vector>

#include "common/NodeUtilities.h"
#include "common/Utilities.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kPieceGroupEntry = 111;
// The burst outlives its slowest piece (time + 0.25 s) by a little.
constexpr float kLingerAfterPieces = 0.3f;
// Texts shorter than "a*1" hold no pair.
constexpr std::size_t kShortestText = 3;

} // namespace

PieceBurstParameters PieceBurstParameters::parse(const std::string& text, bool withDistance)
{
    PieceBurstParameters parameters;
    if (text.size() < kShortestText) {
        return parameters;
    }
    const std::vector<std::string> pieces = splitString(text, "*", false);
    // Walks key and value pairs; a last key without a value is skipped. "start*40*time*30" sets
    // start to 40 and time to 30 and leaves the other fields at their defaults. Unknown keys are
    // passed over with their values.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const std::string& key = pieces[i];
        // atof gives 0 for text that is no number, so such a value replaces the default with 0.
        const float value = static_cast<float>(std::atof(pieces[i + 1].c_str()));
        if (key == "start") {
            parameters.start = value;
        } else if (key == "end") {
            parameters.end = value;
        } else if (key == "time") {
            parameters.time = value;
        } else if (withDistance && key == "distance") {
            parameters.distance = value;
        }
    }
    return parameters;
}

PieceBurstParameters PieceBurstParameters::ofGroup(const engine::Node* group, bool withDistance)
{
    // An empty text is below the shortest length, so a missing group yields the defaults.
    return parse(group != nullptr ? group->getUserDataString() : std::string(), withDistance);
}

float PieceBurstParameters::seconds() const
{
    return time / kTimelineFramesPerSecond;
}

engine::Node* pieceGroupOf(const engine::Node* layout)
{
    return childByEntry(layout, kPieceGroupEntry);
}

engine::FiniteTimeAction* pieceVanishAction(float duration, float endPercent)
{
    // Each draw has its own statement, which fixes the order in which the random numbers are used.
    const int scaleDraw = std::rand();
    // An end of 10 percent gives a final scale of 0.10 to 0.15.
    engine::FiniteTimeAction* shrink = engine::ScaleTo::create(duration, endPercent / 100.0f + (scaleDraw % 6) * 0.01f);
    const int turnDraw = std::rand();
    // A relative turn from -500 to 450 degrees in steps of 50; a draw of 10 gives no turn at all.
    engine::FiniteTimeAction* turn = engine::RotateBy::create(duration, static_cast<float>((turnDraw % 20) * 50 - 500));
    // The sine ease-in makes the fade start slowly, so the piece stays visible for most of its
    // shrinking.
    engine::FiniteTimeAction* fade = engine::EaseSineIn::create(engine::FadeTo::create(duration, 0));
    // The three run side by side with the same length, so the whole action lasts exactly
    // `duration`.
    return engine::Spawn::create(shrink, turn, fade, nullptr);
}

float preparePiece(engine::Node* piece, const PieceBurstParameters& parameters, float time)
{
    const int lengthDraw = std::rand();
    const int sizeDraw = std::rand();
    // Half the start size plus 0 to 0.2: a start of 40 percent gives a scale from 0.2 to 0.4.
    piece->setScale(parameters.start / 100.0f * 0.5f + static_cast<float>(sizeDraw % 5) * 0.05f);
    piece->setRotation(static_cast<float>(std::rand() % 360));
    // From 128 to 254, so a piece begins at least half opaque and still fits the 8-bit opacity.
    piece->setOpacity(static_cast<std::uint8_t>(128 + std::rand() % 127));
    return time + static_cast<float>(lengthDraw % 6) * 0.05f;
}

void removeAfterPieces(engine::Node* burst, float time)
{
    // The longest piece takes time + 0.25 s, so 0.3 s leaves it 0.05 s to finish before its burst
    // is removed.
    burst->runAction(engine::Sequence::create(engine::DelayTime::create(time + kLingerAfterPieces),
                                              engine::RemoveSelf::create(), nullptr));
}
