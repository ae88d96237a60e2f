/*
 * Builds the layout, plays its timeline once without looping, and gives each piece its own vanish
 * sequence. One call to play sets everything up; from then on the actions run by themselves, and
 * both pieces and burst leave through RemoveSelf. Sizes, turns and durations come from the helpers
 * in PieceBurstParameters.
 */
#include "stores/NodePieceBurst.h"

#include <cstdlib>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "stores/PieceBurstParameters.h"

namespace {

constexpr int kTimelineFrames = 60;

} // namespace

void NodePieceBurst::play(const std::string& layoutFile, engine::Node* parent)
{
    _layoutNode = engine::CSLoader::createNode(layoutFile);
    addChild(_layoutNode, 0);
    if (parent != nullptr) {
        parent->addChild(this);
    }
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(layoutFile);
    _layoutNode->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kTimelineFrames, false);

    engine::Node* group = pieceGroupOf(_layoutNode);
    const PieceBurstParameters parameters = PieceBurstParameters::ofGroup(group, false);
    const float time = parameters.seconds();

    if (group != nullptr) {
        // Copied: a piece removing itself must not disturb the walk.
        const std::vector<engine::Node*> pieces = group->getChildren();
        for (engine::Node* piece : pieces) {
            // Sets the scale, turn and opacity that the vanish action starts from, and draws this
            // piece's own duration.
            const float duration = preparePiece(piece, parameters, time);
            piece->runAction(engine::Sequence::create(pieceVanishAction(duration, parameters.end),
                                                      engine::RemoveSelf::create(), nullptr));
        }
    }
    // Takes the base time, as the helper adds the margin for the slowest piece. Outside the group
    // check, so a layout without pieces is removed too.
    removeAfterPieces(this, time);
}
