// Multi-stage obstacles: chains, bamboo, nets, ropes, clams, covers and gift boxes, the cells a
// flying shot breaks, and the open-space cells that carry a colour to the shooter.

#include <algorithm>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/ObstacleRules.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

using NodeRef = engine::RefPtr<NodeBubble>;

// A link waits its step number times this, so one at step 3 loses its chain on screen 0.6 s after
// the release.
constexpr float kChainStep = 0.2f;
constexpr int kChainFrames = 60;
constexpr float kChainSeconds = 1.0f;
// Written to markDelay for a cell that is already spoken for. It differs from -1, the value that
// openNeighbourCovers takes as unmarked, so a gift box holding -2 is not opened there.
constexpr float kReserved = -2.0f;
constexpr int kCarrierZOrder = 100;
constexpr float kCarrierLift = 0.2f;
constexpr float kCarrierFlight = 0.5f;
// Divides the line from the shooter to the carrier: the first curve point lies a seventh of that
// distance beyond the carrier, so the flight starts by swinging away from the shooter.
constexpr float kCarrierControl = 7.0f;
constexpr float kCarrierSide = 0.15f;
constexpr float kCarrierFraction = 0.7f;
constexpr int kCarrierFrames = 29;

// Gives a percentage from 0 to 99. The remainder keeps the sign of the draw, so -130 gives -30 and
// is lifted to 70; without the lift, negative draws would all fall into the first quarter in
// openGiftBox.
int poolPercent()
{
    const int draw = LayerBubbleBoard::randomPoolIndex() % 100;
    return draw < 0 ? draw + 100 : draw;
}

} // namespace

// Frees both chain layers that start at this node. Codes are cleared in the nodes and the model at
// once, so later searches see the links as free, while the sound, effect and new look follow link
// by link.
void LayerBubbleBoard::releaseChains(NodeBubble* node)
{
    // The position is checked before it is used as a cell: a node that is off the grid anchors
    // nothing.
    if (node == nullptr || !field.inGrid({node->column, node->row})) {
        return;
    }
    const PlateIdx anchor{node->column, node->row};
    auto releaseLinks = [this, anchor](int code, bool second) {
        // The code comes in as an argument because the anchor's own field is already -1 here. The
        // anchor's cell is synced only at the end, after both lookups.
        for (const auto& [cell, step] : ObstacleRules::chainLinks(field, anchor, code, second)) {
            NodeBubble* link = nodeAt(cell);
            (second ? link->chainCodeB : link->chainCode) = -1;
            syncCell(cell);
            // The reference keeps the link alive until its delayed callback, even if the bubble
            // leaves the board in the meantime.
            const NodeRef kept(link);
            link->runAction(engine::Sequence::create(
                engine::DelayTime::create(static_cast<float>(step) * kChainStep), engine::CallFunc::create([this, kept] {
                    playSound("tf_pil_clean");
                    playTimedEffect("nearly/real_wide.csb", kept->getPosition(), kChainFrames, kChainSeconds, bubbleScale);
                    kept->refresh();
                })));
        }
    };
    if (node->type == BubbleColored && ObstacleRules::isFirstLayerAnchor(node->chainCode)) {
        // The code is copied before it is cleared, since the links are looked up by it.
        const int code = node->chainCode;
        node->chainCode = -1;
        playSound("tf_pil_clean");
        playTimedEffect("nearly/real_wide.csb", node->getPosition(), kChainFrames, kChainSeconds, bubbleScale);
        releaseLinks(code, false);
    }
    // The second layer is tested apart from the first and whatever the bubble's type, so one call
    // can free both. Code 210 alone is released here.
    if (node->chainCodeB == 210) {
        playSound("tf_hig_library");
        node->chainCodeB = -1;
        releaseLinks(210, true);
    }
    // The node may no longer be the one in its cell; syncing then would touch the cell of another
    // bubble.
    if (nodeAt(anchor) == node) {
        syncCell(anchor);
    }
}

// Cracks the segments that bambooCracks names for this one and tells whether at least one of them
// broke through. Segments that only cracked are synced too, but get no mark.
bool LayerBubbleBoard::crackBamboo(NodeBubble* segment)
{
    if (segment == nullptr) {
        return false;
    }
    bool broke = false;
    for (const PlateIdx& cell : ObstacleRules::bambooCracks(field, {segment->column, segment->row})) {
        // The cast gives null both for a cell without a node and for a node of another kind, so
        // one test covers both.
        auto* other = dynamic_cast<NodeBubbleCrackable*>(nodeAt(cell));
        if (other == nullptr) {
            continue;
        }
        if (other->crack()) {
            // The mark goes to the field, not to the node; showMarksOnNodes is called once after
            // the loop for all of them.
            field.setMarkDelay(field.indexOf(cell), 0.0f);
            broke = true;
        }
        syncCell(cell);
    }
    showMarksOnNodes();
    return broke;
}

// Nets come first and clouds second: the search for lonely clouds runs after the net cells are
// synced, so it works on the field without those nets.
void LayerBubbleBoard::clearIsolatedNets()
{
    for (const PlateIdx& cell : ObstacleRules::lonelyNets(field)) {
        if (NodeBubble* node = nodeAt(cell)) {
            node->hasNet = false;
            node->refresh();
            syncCell(cell);
        }
    }
    for (const PlateIdx& cell : ObstacleRules::lonelyClouds(field)) {
        if (NodeBubble* node = nodeAt(cell)) {
            // popBubble is given the node and not the cell, so the node's own position is first
            // set to the cell in which it was found.
            node->column = cell.column;
            node->row = cell.row;
            popBubble(node, 0.0f);
        }
    }
}

void LayerBubbleBoard::releaseRope(NodeBubble* node)
{
    // A level of zero or less ends the call, so a bubble that is already free plays no sound and
    // does not release its group again.
    if (node == nullptr || node->ropeLevel <= 0) {
        return;
    }
    const PlateIdx cell{node->column, node->row};
    node->ropeLevel = 0;
    node->refresh();
    playSound("tf_car_seafood");
    // The rope is gone from the node even off the grid; just the model and the group need a real
    // cell.
    if (!field.inGrid(cell)) {
        return;
    }
    if (nodeAt(cell) == node) {
        // This cell is synced before the group is looked up, so ropeGroup already sees it without
        // its rope.
        syncCell(cell);
    }
    // The whole roped group goes with it, each bubble with its own sound.
    for (const PlateIdx& roped : ObstacleRules::ropeGroup(field, cell)) {
        NodeBubble* freed = nodeAt(roped);
        freed->ropeLevel = 0;
        freed->refresh();
        syncCell(roped);
        playSound("tf_car_seafood");
    }
}

// Opens the clams next to the landing cell and shuts the other open ones in the rows near the
// bottom. helmetState 1 is open and 0 is shut.
void LayerBubbleBoard::updateClams(const PlateIdx& landing)
{
    std::vector<NodeBubble*> touched;
    for (NodeBubble* node : neighbourNodes(landing)) {
        if (!node->hasLayer(BubbleLayer::Helmet)) {
            continue;
        }
        if (node->helmetState != 1) {
            node->helmetState = 1;
            if (node->helmetAnim) {
                node->helmetAnim->setAnimation(0, "open", false);
            }
            syncCell({node->column, node->row});
        }
        // A neighbour that was open already skips the animation but still joins the list;
        // otherwise the second pass would shut it.
        touched.push_back(node);
    }
    // With 20 used rows, 30 rows in all and a visibleRowLimit of 10, rows 20 down to 10 are
    // checked. Clams above that window keep their state.
    const int lowest = std::min(usedRows, rowCount - 1);
    for (int row = lowest; row >= 0 && row > lowest - (visibleRowLimit + 1); --row) {
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* node = nodeAt({column, row});
            if (node == nullptr || !node->hasLayer(BubbleLayer::Helmet) || node->helmetState != 1 ||
                std::find(touched.begin(), touched.end(), node) != touched.end()) {
                continue;
            }
            node->helmetState = 0;
            if (node->helmetAnim) {
                node->helmetAnim->setAnimation(0, "close", false);
            }
            syncCell({column, row});
        }
    }
}

// Replaces the box by one of four specials with equal chances: draws 0 to 24, 25 to 49, 50 to 74
// and 75 to 99. A draw of 49 still gives the second kind.
NodeBubble* LayerBubbleBoard::openGiftBox(NodeBubble* box)
{
    playSound("tf_can_video");
    playTimedEffect("nearly/corr_arm.csb", box->getPosition(), 40, 0.666667f, bubbleScale);
    const int draw = poolPercent();
    NodeBubble* special = nullptr;
    if (draw < 25) {
        special = NodeBubbleKind3::create();
    } else if (draw < 50) {
        special = NodeBubbleKind7::create();
    } else if (draw < 75) {
        special = NodeBubbleGreenProp::create();
    } else {
        special = NodeBubbleKind4::create();
    }
    const PlateIdx cell{box->column, box->row};
    // If the box has left its cell, the special is not put on the board, though it is still
    // returned.
    if (special != nullptr && nodeAt(cell) == box) {
        boardRoot->addChild(special);
        placeBubble(cell, special, true);
    }
    return special;
}

void LayerBubbleBoard::openNeighbourCovers(const PlateIdx& cell)
{
    for (NodeBubble* node : neighbourNodes(cell)) {
        if (node->hasLayer(BubbleLayer::Ice)) {
            node->setLayer(BubbleLayer::Ice, false);
            node->refresh();
            syncCell({node->column, node->row});
        }
        // Just an unmarked box opens; one that is reserved or already has a delay is passed over.
        // This test follows the ice test for the same node, so an iced box loses its ice and opens
        // in one call.
        if (node->type == BubbleKind29 && node->markDelay == -1.0f) {
            openGiftBox(node);
        }
    }
}

void LayerBubbleBoard::breakPassThroughCells(const engine::Vec2& from, const engine::Vec2& to, float flightTime)
{
    bool leafSoundPlayed = false;
    for (const ObstacleRules::PassHit& hit : ObstacleRules::passThroughHits(field, from, to, flightTime)) {
        NodeBubble* node = nodeAt(hit.cell);
        if (node == nullptr) {
            continue;
        }
        node->markDelay = kReserved;
        if (node->type == BubbleThankFairy) {
            // An open-space cell is carried off: the shooter's ball takes its colour at the turn's end.
            if (node->ropeLevel == 1) {
                node->ropeLevel = 0;
            }
            // The cell is emptied in the model now, while the bubble stays on screen until the
            // shot reaches it after hit.delay.
            putEmptyCell(hit.cell, false);
            node->setLocalZOrder(kCarrierZOrder);
            const NodeRef kept(node);
            node->runAction(engine::Sequence::create(
                engine::DelayTime::create(hit.delay), engine::CallFunc::create([this, kept] {
                    playSound("tf_asp_flight");
                    // The list is filled when the shot arrives, not when the hit is found, so
                    // flyToShooter takes along only carriers whose delay has passed.
                    colorCarriers.push_back(kept.get());
                    const engine::Vec2 at = kept->getPosition();
                    // The two draws stand in statements of their own because the order in which
                    // call arguments are evaluated is not fixed. The lift goes -60 to 59 sideways
                    // and 60 to 179 up: draws of 130 and 130 give -50 and 70.
                    const int r1 = std::rand();
                    const int r2 = std::rand();
                    kept->runAction(engine::MoveTo::create(
                        kCarrierLift, engine::Vec2(at.x + static_cast<float>(r1 % 120 - 60),
                                                   at.y + static_cast<float>(r2 % 120 + 60))));
                })));
            continue;
        }
        putEmptyCell(hit.cell, false);
        const bool leaf = node->type == BubbleLeaf;
        // Just the first leaf in the list of hits plays the sound, so a shot through several
        // leaves is heard once.
        const bool leafSound = leaf && !leafSoundPlayed;
        leafSoundPlayed = leafSoundPlayed || leaf;
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(hit.delay), engine::CallFunc::create([this, node, leaf, leafSound] {
                const engine::Vec2 at = node->getPosition();
                if (leaf) {
                    const int blast = std::rand() % 2 + 1;
                    if (engine::SkeletonAnimation* effect =
                            playSkeletonEffect("les_checked/les_connection/leaf.skel", "les_checked/les_connection/leaf.atlas",
                                               blast == 1 ? "blast1" : "blast2", 1.5f, at)) {
                        // The effect is moved behind the bubbles by giving it to the board at
                        // order -1. The reference keeps it alive between its two parents, and
                        // removing it without cleanup keeps its running actions.
                        engine::RefPtr<engine::Node> hold(effect);
                        effect->removeFromParentAndCleanup(false);
                        boardRoot->addChild(effect, -1);
                    }
                    if (leafSound) {
                        playSound("tf_rec_gate");
                    }
                } else {
                    playSound("tf_pda_crosstab");
                    playTimedEffect("nearly/real_library.csb", at, 60, 1.0f, bubbleScale);
                }
                node->hasNet = false;
            }),
            engine::RemoveSelf::create()));
    }
}

// Sends the waiting carriers to the shooter and empties the list, so a second call in the same
// turn finds none.
void LayerBubbleBoard::flyToShooter(float delay)
{
    const engine::Vec2 shooterPoint = bottomBubblePoses[0];
    for (NodeBubble* carrier : colorCarriers) {
        const engine::Vec2 at = carrier->getPosition();
        engine::BezierConfig path;
        // For a carrier 700 straight above the shooter this point lies 100 above the carrier.
        path.controlPoint_1 = at + (at - shooterPoint) * (1.0f / kCarrierControl);
        path.controlPoint_2 = controlPointRight(at, shooterPoint, kCarrierSide, kCarrierFraction);
        path.endPosition = shooterPoint;
        // An open-space cell keeps its colour for the shooter; it matches none itself.
        const int colour = carrier->color;
        carrier->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::EaseCubicActionIn::create(engine::BezierTo::create(kCarrierFlight, path)),
            engine::CallFunc::create([this, colour, shooterPoint] {
                playSound("tf_lat_pooling");
                // The queue is read on arrival, since its front ball may change during the flight.
                // Colour 0 and a front that is not a coloured ball change nothing; with several
                // carriers, the last callback to run decides the colour.
                if (!shooterQueue.empty() && shooterQueue.front() != nullptr &&
                    shooterQueue.front()->type == BubbleColored && colour != 0) {
                    shooterQueue.front()->color = colour;
                    shooterQueue.front()->refresh();
                }
                playCsbEffect(this, "nearly/corr_sentence.csb", shooterPoint, kCarrierFrames);
            }),
            engine::RemoveSelf::create()));
        addFlightTrail(boardRoot, at,
                       engine::Sequence::create(engine::EaseCubicActionIn::create(engine::BezierTo::create(kCarrierFlight, path)),
                                                engine::RemoveSelf::create()));
    }
    colorCarriers.clear();
}
