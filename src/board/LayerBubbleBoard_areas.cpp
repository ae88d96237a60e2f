// Area effects of special bubbles and special shooter balls: the rules of AreaEffects run on the
// field's model, then what their notes ask of the nodes; and the pop-time effects of the volcano
// and the remove-3 prize.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBee.h"
#include "board/nodes/NodeBubbleCauldron.h"
#include "board/nodes/NodeBubbleFireworks.h"
#include "board/nodes/NodeBubbleKind65.h"
#include "board/nodes/NodeRegularBottle.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"

namespace {

// The mark type by which markBirdBallRows recognises the cells its own rules have marked.
constexpr int kBirdRowsMark = AreaEffects::kBirdRows;
// The colorValue at which an eruption counts as strong; the entries below name the children hidden
// for each strength.
constexpr int kStrongVolcano = 3;
constexpr int kStrongVolcanoHides = 1489;
constexpr int kVolcanoHidesA = 1490;
constexpr int kVolcanoHidesB = 1491;
// Together the three times make 0.23 + 0.1 + 0.33 = 0.66 s before the prize ball joins the
// shooter's balls.
constexpr float kPrizeGrow = 0.23f;
constexpr float kPrizeWait = 0.1f;
constexpr float kPrizeFlight = 0.33f;

} // namespace

// The rules object is made anew for each call, so it works with the current shooter position and
// preview flag; do not keep one across a change of either. What it notes lands in _areaNotes and
// waits there for applyAreaNotes.
AreaEffects LayerBubbleBoard::areaEffects()
{
    return AreaEffects(
        field, _areaNotes, &LayerBubbleBoard::randomPoolIndex, [this] { return static_cast<int>(randomColor()); },
        bottomBubblePoses[0], previewingShot);
}

// Carries the outcome of the last rules run from the model over to the nodes. Notes name cells by
// index, and a note whose cell has no node is skipped.
void LayerBubbleBoard::applyAreaNotes()
{
    // Comes before the early return because a rule can mark cells without leaving a note.
    showMarksOnNodes();
    if (_areaNotes.empty()) {
        return;
    }
    auto nodeOf = [this](int index) { return nodeAt(field.cellOf(index)); };
    for (const AreaEffects::Rocket& rocket : _areaNotes.rockets) {
        if (NodeBubble* node = nodeOf(rocket.cell)) {
            // The flight is stored under the node, so a second rocket note for the same node
            // replaces the first.
            rocketFlights[node] = {cellPosition(field.cellOf(rocket.endCell)), rocket.seconds};
        }
    }
    for (const auto& [cell, colour] : _areaNotes.bottleColours) {
        if (NodeBubble* node = nodeOf(cell)) {
            node->color = colour;
        }
    }
    for (const AreaEffects::Throw& thrown : _areaNotes.throws) {
        // Targets are gathered as nodes, so the list may be shorter than the noted one when a cell
        // is empty.
        std::vector<NodeBubble*> targets;
        for (int index : thrown.targets) {
            if (NodeBubble* target = nodeOf(index)) {
                targets.push_back(target);
            }
        }
        NodeBubble* node = nodeOf(thrown.cell);
        // A throw can come from a bottle or from fireworks, and the node's class tells which. The
        // new list replaces the targets of an earlier throw; a node of another class ignores the
        // note.
        if (auto* bottle = dynamic_cast<NodeRegularBottle*>(node)) {
            bottle->targets = std::move(targets);
        } else if (auto* fireworks = dynamic_cast<NodeBubbleFireworks*>(node)) {
            fireworks->targets = std::move(targets);
        }
    }
    // The resets run before the trails below, so a bee noted in both lists ends with 1 and not 0.
    for (int bee : _areaNotes.beeResets) {
        if (NodeBubble* node = nodeOf(bee)) {
            node->colorValue = 0;
        }
    }
    for (const auto& [bee, target] : _areaNotes.beeTargets) {
        if (auto* node = dynamic_cast<NodeBubbleBee*>(nodeOf(bee))) {
            // The target may be null when its cell has no node, so whoever reads beeTarget has to
            // allow for that.
            node->beeTarget = nodeOf(target);
        }
    }
    for (int bee : _areaNotes.beeTrails) {
        if (NodeBubble* node = nodeOf(bee)) {
            node->colorValue = 1;
        }
    }
    for (int trigger : _areaNotes.clearedTriggers) {
        if (NodeBubble* node = nodeOf(trigger)) {
            node->colorValue = 0;
            // Node and model both hold this value, and they are zeroed together so that a later
            // rules run does not see the trigger as still set.
            field.at(trigger).colorValue = 0;
        }
    }
    for (const auto& [cell, length] : _areaNotes.cauldronDrops) {
        if (auto* cauldron = dynamic_cast<NodeBubbleCauldron*>(nodeOf(cell))) {
            // The length has to be in place before drop() starts.
            cauldron->dropRows = length;
            cauldron->drop();
        }
    }
    // Without this the next area effect would apply the same notes again, for example dropping a
    // cauldron twice.
    _areaNotes.clear();
}

// The rules run on the model first and their notes go to the nodes at once, before another effect
// can add its own. The wrappers below keep this order, and a new one should too.
void LayerBubbleBoard::markBySpecialKind(const PlateIdx& cell)
{
    areaEffects().markBySpecialKind(cell);
    applyAreaNotes();
}

void LayerBubbleBoard::markBallNeighbours(const PlateIdx& cell, float delay)
{
    areaEffects().markBallNeighbours(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markFireBallArea(const PlateIdx& cell, float delay)
{
    areaEffects().markFireBallArea(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markMagicBallColor(const PlateIdx& cell)
{
    // The magic ball took its colour from the bubble it was aimed at.
    const NodeBubble* target = nodeAt(cell);
    // An empty cell gives colour 0. The colour is read from the node before the rules run.
    areaEffects().markMagicBallColor(cell, target != nullptr ? target->matchColor() : 0);
    applyAreaNotes();
}

void LayerBubbleBoard::markRainbowBallArea(const PlateIdx& cell, float delay)
{
    areaEffects().markRainbowBallArea(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markWaterBallArea(const PlateIdx& cell, float delay)
{
    areaEffects().markWaterBallArea(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markGreenBallColumn(const PlateIdx& cell, float delay)
{
    areaEffects().markGreenBallColumn(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markBirdBallRows()
{
    // The marks must be set before the loop below, which picks its bubbles by them.
    areaEffects().markBirdBallRows();
    applyAreaNotes();
    // The bird takes the bubbles from where they belong, not from where a shake left them.
    for (int index : field.touchedCells()) {
        // A preview must not move anything, so bubbles are put back in place only for a real shot,
        // and only those marked by the bird's rows.
        if (field.at(index).markType != kBirdRowsMark || previewingShot) {
            continue;
        }
        if (NodeBubble* node = nodeAt(field.cellOf(index))) {
            node->setPosition(cellPosition(field.cellOf(index)));
        }
    }
}

void LayerBubbleBoard::markArrowLine(const PlateIdx& cell, float delay)
{
    areaEffects().markArrowLine(cell, delay);
    applyAreaNotes();
}

// A shotColour of 0 means that the bottle works with the colour it already has. With another
// colour, a real shot changes the bottle for good and a preview only borrows the colour. For a
// bottle of colour 2 hit by 5, the real shot leaves 5 in model and node, while the preview marks
// with 5 and then puts 2 back into the model.
void LayerBubbleBoard::markBottleBubbles(const PlateIdx& cell, float delay, int shotColour)
{
    if (shotColour != 0 && field.inGrid(cell) && !previewingShot) {
        // The shot fills the bottle with its own colour.
        field.at(cell).colorValue = shotColour;
        // The node is updated along with the model, or the bottle would be shown in a colour the
        // rules no longer use.
        if (NodeBubble* bottle = nodeAt(cell)) {
            bottle->color = shotColour;
        }
    }
    if (shotColour != 0 && previewingShot && field.inGrid(cell)) {
        // The preview looks with the shot's colour and leaves the bottle as it is.
        const int kept = field.at(cell).colorValue;
        field.at(cell).colorValue = shotColour;
        areaEffects().markBottleBubbles(cell, delay);
        // The old colour is back in the model before applyAreaNotes runs.
        field.at(cell).colorValue = kept;
    } else {
        areaEffects().markBottleBubbles(cell, delay);
    }
    applyAreaNotes();
}

void LayerBubbleBoard::markGlassCluster(const PlateIdx& cell, int delay)
{
    areaEffects().markGlassCluster(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markRocketLine(const PlateIdx& cell, float delay)
{
    areaEffects().markRocketLine(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markVolcanoNeighbours(const PlateIdx& cell, int delay)
{
    areaEffects().markVolcanoNeighbours(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markRemoveThree(const PlateIdx& cell, float delay)
{
    areaEffects().markRemoveThree(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markBeeTarget(const PlateIdx& cell, float delay)
{
    areaEffects().markBeeTarget(cell, delay);
    applyAreaNotes();
}

void LayerBubbleBoard::markBroomBubbles(const PlateIdx& cell, float delay)
{
    areaEffects().markBroomBubbles(cell, delay);
    applyAreaNotes();
}

// Passes the rules' count through; updateAimLine reads a value below 0 as no line and clears the
// marks.
int LayerBubbleBoard::markCannonLine(float degrees)
{
    const int count = areaEffects().markCannonLine(degrees);
    applyAreaNotes();
    return count;
}

void LayerBubbleBoard::markFireworksTargets(const PlateIdx& cell, float delay)
{
    areaEffects().markFireworksTargets(cell, delay);
    applyAreaNotes();
}

// Takes the node instead of a cell and reads its column and row, so the node must still carry its
// place on the board when this is called. Null is ignored.
void LayerBubbleBoard::triggerVolcanoesAround(NodeBubble* node)
{
    if (node == nullptr) {
        return;
    }
    areaEffects().triggerVolcanoesAround({node->column, node->row});
    applyAreaNotes();
}

// The drops themselves start inside applyAreaNotes, from the cauldron notes; the result tells the
// caller whether the rules marked anything.
bool LayerBubbleBoard::pourCauldrons()
{
    const bool marked = areaEffects().pourCauldrons();
    applyAreaNotes();
    return marked;
}

// Plays the eruption as a separate node on effectLayer, so it does not depend on the volcano's
// node after this call.
void LayerBubbleBoard::playVolcanoEruption(NodeBubble* node)
{
    if (node == nullptr || effectLayer == nullptr) {
        return;
    }
    playSound("tf_rem_safety");
    const std::string path = "nearly/real_fan.csb";
    engine::Node* effect = engine::CSLoader::createNode(path);
    effect->setPosition(node->getPosition());
    effect->setScale(bubbleScale);
    effectLayer->addChild(effect);
    // The strength comes from the node's own facts, so this has to run before its colorValue is
    // reset.
    const bool strong = readCellFacts(*node).colorValue == kStrongVolcano;
    // One layout serves both strengths: a strong eruption hides one child, a weaker one hides two
    // others.
    for (const int entry : strong ? std::vector<int>{kStrongVolcanoHides} : std::vector<int>{kVolcanoHidesA, kVolcanoHidesB}) {
        if (engine::Node* child = effect->getChildByName(stringTableEntry(entry))) {
            child->setVisible(false);
        }
    }
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    effect->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 85, false);
    // 85 frames at 60 per second take 1.4166666 s, so the node removes itself just as the timeline
    // ends. Change both numbers together.
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(1.4166666f), engine::RemoveSelf::create()));
}

// Grows a remove-3 ball at the given point and flies it to the first shooter slot.
void LayerBubbleBoard::openBigPrize(const engine::Vec2& point)
{
    NodeBubble* ball = NodeBubbleKind65::create();
    if (ball == nullptr) {
        return;
    }
    ball->setPosition(point);
    // Starts at nothing because the first action grows it to the bubbles' scale.
    ball->setScale(0.0f);
    ball->rebuildLook();
    addChild(ball);
    // The ball is handed to addBottomBubble only after it has arrived; until then it is a plain
    // child of the board layer and not yet a shooter ball.
    ball->runAction(engine::Sequence::create(engine::ScaleTo::create(kPrizeGrow, bubbleScale),
                                             engine::DelayTime::create(kPrizeWait),
                                             engine::MoveTo::create(kPrizeFlight, bottomBubblePoses[0]),
                                             engine::CallFunc::create([this, ball] { addBottomBubble(ball); })));
}
