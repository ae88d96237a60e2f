// The field: cells and their nodes, positions, neighbours and marks.

#include <algorithm>
#include <typeinfo>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind24.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleKind43.h"
#include "board/nodes/NodeBubbleKind44.h"
#include "board/nodes/NodeBubbleKind48.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "board/nodes/NodeBubbleWorm.h"

namespace {

// nodesAtDistance looks this far around a cell.
constexpr int kRingSearchFrom = -6;
// Both ends are included, which makes 12 columns by 12 rows, 144 candidates for one call.
constexpr int kRingSearchTo = 5;
// Half the square root of 3. In hexagonal packing the nearest cells of an even ring lie at this
// share of the distance of its corner cells: 1.732 against 2 for ring 2.
constexpr float kRingInner = 0.86602545f;
constexpr float kRingSlack = 0.1f;

bool hidesColour(const NodeBubble& node)
{
    return node.ropeState == 2 || node.coverState == 2 || node.lockState == 2;
}

} // namespace

// Copies what the board's rules need from a node into plain numbers, so they can work on the field
// without asking nodes. It is a snapshot: after a change to the node the cell has to be synced
// again. The node itself is not changed.
BoardCell LayerBubbleBoard::readCellFacts(const NodeBubble& node)
{
    BoardCell facts;
    facts.kind = node.type;
    facts.matchColor = node.matchColor();
    // The colours a match sees: a faded bubble shows none, a plain bubble may show a second one.
    const NodeBubbleColored* colored = node.asColored();
    int main = facts.matchColor;
    int second = 0;
    if (node.type == BubbleColored) {
        if (node.fadeState == 2) {
            main = 0;
        }
        if (colored != nullptr && !hidesColour(node) && node.fadeState != 2) {
            second = colored->secondColor;
        }
    }
    facts.offerMain = main;
    facts.offerSecond = second;
    // A closed helmet keeps the second colour from being shared but not from being offered. With
    // second colour 5, offerSecond is 5 and shareSecond is 0.
    const bool closedHelmet = node.hasLayer(BubbleLayer::Helmet) && node.helmetState == 0;
    facts.shareSecond = closedHelmet ? 0 : second;
    // Unlike offerSecond this ignores fading: a faded bubble with second colour 5 offers 0 and
    // still has 5 here.
    facts.modelSecond = (node.type == BubbleColored && colored != nullptr && !hidesColour(node)) ? colored->secondColor : 0;
    facts.colorValue = node.colorValue;
    // Stores four answers in four bits, one for each pairing of the two switches: bit 0 of the
    // index is the first, bit 1 the second. The answer for false and true is therefore at index 2,
    // value 4. A faded bubble is asked with colour 0.
    for (int bit = 0; bit < 4; ++bit) {
        if (node.matchesColor(main, (bit & 1) != 0, (bit & 2) != 0)) {
            facts.matchRules = static_cast<std::uint8_t>(facts.matchRules | (1u << bit));
        }
    }
    // A coat lets a same-colour flood through unless it is strict; ice and dirt never.
    for (int strict = 0; strict < 2; ++strict) {
        // Bit 0 is the answer for a lenient flood, bit 1 for a strict one. A coat gives 1; without
        // a coat the value is 3, or 0 under ice or dirt.
        const bool joins = node.hasLayer(BubbleLayer::Coat) ? strict == 0
                                                            : !node.hasLayer(BubbleLayer::Ice) && !node.dirt;
        if (joins) {
            facts.shareRules = static_cast<std::uint8_t>(facts.shareRules | (1u << strict));
        }
    }
    std::uint32_t flags = 0;
    auto flagIf = [&flags](bool on, BoardCell::Flag flag) {
        if (on) {
            flags |= flag;
        }
    };
    flagIf(node.isValidBoosterPos(), BoardCell::Landing);
    flagIf(node.isBlocked(), BoardCell::Blocked);
    flagIf(node.isHardBlocked(), BoardCell::HardBlocked);
    flagIf(node.hasNet, BoardCell::Net);
    // A hopper is the cell with the fly on it.
    flagIf(node.hasLayer(BubbleLayer::Fly), BoardCell::Hopper);
    flagIf(node.canBeRandomTarget(), BoardCell::RandomTarget);
    flagIf(node.fadeState == 2, BoardCell::Faded);
    flagIf(node.isPlainColored(), BoardCell::PlainColored);
    flagIf(node.canHoldBooster(), BoardCell::HoldsBooster);
    flagIf(node.hasGem(), BoardCell::Gem);
    flagIf(closedHelmet, BoardCell::ClosedHelmet);
    flagIf(node.coverState == 2, BoardCell::Covered);
    flagIf(node.beeTargetMark, BoardCell::BeeTarget);
    flagIf(node.beeTrailMark, BoardCell::BeeTrail);
    flagIf(node.dirt, BoardCell::TouchLayer);
    flagIf(node.hopMark, BoardCell::HopMark);
    flagIf(node.hasLayer(BubbleLayer::Ice), BoardCell::NeighbourCover);
    flagIf(node.hasLayer(BubbleLayer::Coat), BoardCell::InkCover);
    flagIf(node.hasLayer(BubbleLayer::SnowMonster), BoardCell::IceFrog);
    flagIf(node.hasLayer(BubbleLayer::Octopus), BoardCell::Octopus);
    flagIf(node.topMover, BoardCell::TopMover);
    flagIf(colored != nullptr && node.type == BubbleColored && colored->addTicketMark(), BoardCell::TicketFree);
    facts.flags = flags;
    facts.guardAngle = static_cast<std::int16_t>(node.guardAngle);
    facts.chainCode = static_cast<std::int16_t>(node.chainCode);
    facts.chainCodeB = static_cast<std::int16_t>(node.chainCodeB);
    // Negative levels are stored as 0, so readers of the field need not tell them from no rope at
    // all. The lock state below is treated the same way.
    facts.ropeLevel = static_cast<std::int8_t>(std::max(node.ropeLevel, 0));
    facts.lockState = static_cast<std::int8_t>(std::max(node.lockState, 0));
    facts.directionMarker = static_cast<std::int8_t>(node.directionMarker);
    // Each kind keeps its own number where the rules look for it: a bottle its colour, a volcano its
    // strength, a thorn whether it is switched on; the others keep the node's own field.
    if (node.type == BubbleKind5 || node.type == BubbleKind34) {
        facts.colorValue = facts.matchColor;
    } else if (node.type == BubbleRegularBottle || node.type == BubbleKind39) {
        facts.colorValue = node.color;
    } else if (colored != nullptr || typeid(node) == typeid(NodeBubbleEmpty)) {
        // The coloured bubbles and the empty cells, most of a field, are none of the kinds below:
        // a field's set-up reads its cells without asking each for every kind.
    } else if (const auto* arrow = dynamic_cast<const NodeBubbleKind12*>(&node)) {
        facts.direction = arrow->needleAngle;
    } else if (const auto* thorn = dynamic_cast<const NodeBubbleKind32*>(&node)) {
        facts.colorValue = thorn->switchedOn ? 1 : 0;
    } else if (const auto* spinner = dynamic_cast<const NodeBubbleKind38*>(&node)) {
        facts.direction = spinner->angle;
    } else if (const auto* fan = dynamic_cast<const NodeBubbleKind42*>(&node)) {
        facts.direction = fan->angle;
        facts.colorValue = fan->on ? 1 : 0;
    } else if (const auto* rocket = dynamic_cast<const NodeBubbleKind43*>(&node)) {
        facts.direction = rocket->angle;
    } else if (const auto* volcano = dynamic_cast<const NodeBubbleKind44*>(&node)) {
        facts.colorValue = volcano->variant;
    } else if (const auto* wheel = dynamic_cast<const NodeBubbleKind48*>(&node)) {
        facts.rotatorStep = static_cast<std::int8_t>(wheel->turn);
    } else if (const auto* gear = dynamic_cast<const NodeBubbleRotator*>(&node)) {
        facts.rotatorStep = static_cast<std::int8_t>(gear->direction);
    } else if (const auto* segment = dynamic_cast<const NodeBubbleCrackable*>(&node)) {
        // The limits keep the value within eight bits: a stage of 250 is stored as 100, and
        // anything below -1 as -1.
        facts.crackCount = static_cast<std::int8_t>(std::clamp(segment->crackStage, -1, 100));
        facts.crackOrientation = static_cast<std::int8_t>(segment->angle);
    }
    // Stands apart from the chain above and runs after the flags were stored. The extra flag must
    // therefore go into facts.flags; the local `flags` is no longer read.
    if (const auto* worm = node.type == BubbleWorm ? dynamic_cast<const NodeBubbleWorm*>(&node) : nullptr) {
        facts.wormCharges = static_cast<std::int8_t>(std::clamp(worm->lives, -1, 100));
        if (worm->mirrored) {
            facts.flags |= BoardCell::WormRight;
        }
    }
    // Compares the exact class, so a derived one is not taken, and the static cast is valid after
    // it. A bouncer without content has rotation 0.
    if (typeid(node) == typeid(NodeBubbleKind24)) {
        const auto* bouncer = static_cast<const NodeBubbleKind24*>(&node);
        facts.variant = bouncer->variantCode;
        facts.bodyRotation = bouncer->content != nullptr ? bouncer->content->getRotation() : 0.0f;
    }
    return facts;
}

// Null means a cell outside the field, a row the node grid does not have, or an empty slot. The
// second test matters while the node grid has fewer rows than the field.
NodeBubble* LayerBubbleBoard::nodeAt(const PlateIdx& cell) const
{
    if (!field.inGrid(cell) || static_cast<std::size_t>(cell.row) >= grid.size()) {
        return nullptr;
    }
    return grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
}

// To be called after a node's state changes, or the rules go on with the old facts. A cell without
// a node keeps the facts it had.
void LayerBubbleBoard::syncCell(const PlateIdx& cell)
{
    if (NodeBubble* node = nodeAt(cell)) {
        field.setFacts(field.indexOf(cell), readCellFacts(*node));
    }
}

void LayerBubbleBoard::syncAllCells()
{
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            syncCell({column, row});
        }
    }
}

std::vector<NodeBubble*> LayerBubbleBoard::neighbourNodes(const PlateIdx& cell) const
{
    std::vector<NodeBubble*> nodes;
    for (const PlateIdx& next : neighbourCells(cell)) {
        if (NodeBubble* node = nodeAt(next)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// Goes by the distance between points, not by counting steps, so shifted rows need no special
// case. A node is measured where it stands now, which may differ from its cell while it moves.
// Ring 0 finds a node resting on the cell itself.
std::vector<NodeBubble*> LayerBubbleBoard::nodesAtDistance(const PlateIdx& cell, int ring) const
{
    std::vector<NodeBubble*> nodes;
    const engine::Vec2 centre = cellPosition(cell);
    for (int dc = kRingSearchFrom; dc <= kRingSearchTo; ++dc) {
        for (int dr = kRingSearchFrom; dr <= kRingSearchTo; ++dr) {
            const PlateIdx candidate = cell + PlateIdx{dc, dr};
            NodeBubble* node = isValidCell(candidate) ? nodeAt(candidate) : nullptr;
            if (node == nullptr) {
                continue;
            }
            const float distance = node->getPosition().distance(centre) / cellPitch;
            // The limits in cell pitches are about 0.77 to 1.1 for ring 1 and 1.63 to 2.1 for ring
            // 2. Up to ring 5 the bands do not overlap.
            if (static_cast<float>(ring) * kRingInner - kRingSlack < distance &&
                distance < static_cast<float>(ring) + kRingSlack) {
                nodes.push_back(node);
            }
        }
    }
    return nodes;
}

// Searches the field's facts and not the nodes, so a node whose kind changed without a sync is
// still found under its old kind. A negative column means that nothing was found.
NodeBubble* LayerBubbleBoard::firstNodeOfKind(int kind) const
{
    const PlateIdx cell = field.firstCellOfKind(kind);
    return cell.column >= 0 ? nodeAt(cell) : nullptr;
}

void LayerBubbleBoard::updateRotatingBoard()
{
    const bool rotating = field.mode == BoardGrid::kRotatingMode;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* node = nodeAt({column, row});
            if (node == nullptr) {
                continue;
            }
            node->setPosition(cellPosition({column, row}));
            // Each node turns against the board: a board angle of 30 gives -30. The centre bubble
            // keeps its own rotation, and on a board that does not rotate the rotations are left
            // alone.
            if (rotating && node != centreBubble) {
                node->setRotation(-boardAngle);
            }
        }
    }
    if (topBar != nullptr) {
        topBar->setPosition(topLinePosition());
    }
}

// The new node is added to the board root here because placeBubble() only enters it in the grid.
// With removeOld false the former node stays in the scene but loses its slot, so the caller must
// still hold it. Null is returned if nothing was placed.
NodeBubble* LayerBubbleBoard::putEmptyCell(const PlateIdx& cell, bool removeOld)
{
    NodeBubble* node = NodeBubble::createByCode(0, 0, cell.column, cell.row);
    if (node == nullptr || boardRoot == nullptr) {
        return nullptr;
    }
    boardRoot->addChild(node);
    placeBubble(cell, node, removeOld);
    return node;
}

// Exchanges the slots, the nodes' own column and row, and the field's cells, which must stay in
// agreement. The nodes are not moved on screen; that is left to the caller. If either cell has no
// node, nothing changes.
void LayerBubbleBoard::swapCells(const PlateIdx& a, const PlateIdx& b)
{
    NodeBubble* first = nodeAt(a);
    NodeBubble* second = nodeAt(b);
    if (first == nullptr || second == nullptr) {
        return;
    }
    grid[static_cast<std::size_t>(a.row)][static_cast<std::size_t>(a.column)] = second;
    grid[static_cast<std::size_t>(b.row)][static_cast<std::size_t>(b.column)] = first;
    second->column = a.column;
    second->row = a.row;
    first->column = b.column;
    first->row = b.row;
    field.swapCells(field.indexOf(a), field.indexOf(b));
}

// The nodes are reset first, as the list of touched cells comes from the field that is cleared
// afterwards. A delay of -1 stands for no mark.
void LayerBubbleBoard::clearMarks()
{
    for (int index : field.touchedCells()) {
        if (NodeBubble* node = nodeAt(field.cellOf(index))) {
            node->markDelay = -1.0f;
            node->markType = 0;
        }
    }
    field.clearMarks();
}

void LayerBubbleBoard::clearMarksWithDelay(float delay)
{
    for (int index : field.touchedCells()) {
        // An exact comparison of floats: the caller must pass the very value the cells were marked
        // with, not one computed in another way.
        if (field.at(index).markDelay != delay) {
            continue;
        }
        if (NodeBubble* node = nodeAt(field.cellOf(index))) {
            node->markDelay = -1.0f;
            node->markType = 0;
        }
    }
    field.clearMarksWithDelay(delay);
}

// Writes the mark to the field and the node together. A cell without a node is still marked in the
// field.
void LayerBubbleBoard::markCell(const PlateIdx& cell, float delay, int type)
{
    if (!field.inGrid(cell)) {
        return;
    }
    field.mark(field.indexOf(cell), delay, type);
    if (NodeBubble* node = nodeAt(cell)) {
        node->markDelay = delay;
        node->markType = type;
    }
}

// Carries marks the rules set in the field over to the nodes, the other half of markCell(). A tag
// is copied only where it changed, so a node's tag set elsewhere survives. The changes are
// forgotten at the end, and a second call does not copy them again.
void LayerBubbleBoard::showMarksOnNodes()
{
    for (int index : field.touchedCells()) {
        NodeBubble* node = nodeAt(field.cellOf(index));
        if (node == nullptr) {
            continue;
        }
        const BoardCell& cell = field.at(index);
        node->markDelay = cell.markDelay;
        node->markType = cell.markType;
        if (field.tagChanged(index)) {
            node->setTag(cell.tag);
        }
    }
    field.forgetTagChanges();
}

void LayerBubbleBoard::rebuildAllLooks()
{
    // Must come before the loop, so that the looks are built from the present marks.
    showMarksOnNodes();
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            if (NodeBubble* node = nodeAt({column, row})) {
                node->rebuildLook();
            }
        }
    }
}

// An empty queue and a null first ball both read as no ball: BubbleEmpty here, colour 0 in
// loadedBallColor().
int LayerBubbleBoard::loadedBallKind() const
{
    return shooterQueue.empty() || shooterQueue.front() == nullptr ? BubbleEmpty : shooterQueue.front()->type;
}

int LayerBubbleBoard::loadedBallColor() const
{
    return shooterQueue.empty() || shooterQueue.front() == nullptr ? 0 : shooterQueue.front()->matchColor();
}

// Makes `node` the holder of the cell in the grid and the field. It does not add the node to the
// scene; the caller does that.
void LayerBubbleBoard::placeBubble(const PlateIdx& cell, NodeBubble* node, bool removeOld)
{
    if (node == nullptr || !field.inGrid(cell) || static_cast<std::size_t>(cell.row) >= grid.size()) {
        return;
    }
    NodeBubble*& slot = grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    // A node placed again on its own cell must not be removed, hence the comparison with `slot`.
    if (removeOld && slot != nullptr && slot != node) {
        // A bamboo segment's crack lies on the layer below the cells: it goes with the segment. The
        // looks other kinds keep on board layers go with their node's cleanup.
        if (auto* segment = dynamic_cast<NodeBubbleCrackable*>(slot)) {
            if (segment->effectNode) {
                segment->effectNode->removeFromParent();
                segment->effectNode.reset();
            }
        }
        slot->removeFromParent();
    }
    // Position, scale, refresh and cell numbers come before readCellFacts() below, so that the
    // field gets the node's settled state.
    node->setPosition(cellPosition(cell));
    node->setScale(bubbleScale);
    node->refresh();
    node->column = cell.column;
    node->row = cell.row;
    slot = node;
    const int index = field.indexOf(cell);
    field.setFacts(index, readCellFacts(*node));
    // The cell's marks are the new node's.
    field.mark(index, node->markDelay, node->markType);
    // Reduced to two values: 1 stays 1, anything else, 0 included, becomes -1.
    field.at(index).reachMark = static_cast<std::int8_t>(node->reachMark == 1 ? 1 : -1);
    // A fan direction left from the cell's former node is dropped.
    field.at(index).fanDirection = -1;
}
