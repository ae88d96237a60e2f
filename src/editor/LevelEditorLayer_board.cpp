// Laying the level out on the scroll view, the cells and their places, and the event tickets.

#include <algorithm>
#include <cmath>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "common/PlatformBridge.h"
#include "common/StringTable.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/LayerWishWheel.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelLose.h"
#include "merge/LayerMergeEvent.h"

namespace {

constexpr int kEditorLayoutEntry = 1631;
constexpr int kScrollViewEntry = 6;
constexpr const char* kEditorLayoutName = "LayerEditor";
constexpr float kTallLift = 80.0f;
constexpr float kSideMargins = 4.0f;
constexpr float kBubbleSize = 120.0f;
// Half the square root of 3, about 0.866: the distance between rows when round bubbles rest in the
// gaps of the row next to them.
constexpr float kRowHeightShare = 1.732050807569f * 0.5f;
constexpr float kDesignWidth = 720.0f;
constexpr float kMinInnerHeight = 1280.0f;
constexpr float kMinInnerHeightTall = 1440.0f;
constexpr int kVisibleLines = 11;
constexpr int kVisibleLinesTall = 12;
constexpr int kNarrowColumns = 10;
constexpr int kNarrowLinesLess = 2;
constexpr int kFrameColumns = 12;
constexpr int kEffectHolderZ = 9;
constexpr float kSlideSeconds = 1.5f;
// The width the geometry keeps for a level that gives no field, so that nothing divides by zero.
constexpr int kFallbackColumns = 12;

constexpr int kTicketsPerEvent = 5;
constexpr int kTicketTries = 30;
constexpr int kMergeTicketKinds = 4;
constexpr int kMiniGameTicketKinds = 7;

// Odd rows stand half a cell to the right of even ones, which decides the columns of a cell's
// diagonal neighbours.
bool isOddRow(int row)
{
    return (row & 1) != 0;
}

} // namespace

// Sets up the field from LevelData in a fixed order: sizes first, then geometry, scroll view and
// holders, the recorded bubbles, empty nodes for the gaps, positions and at last the tickets.
// Later steps read what earlier ones set, so they can't be swapped freely.
void LevelEditorLayer::buildBoard()
{
    // A level that gives no usable field (an unreadable file, a width of 0, more rows than any
    // level has) lays out no cells; its records are kept and saved back as they were.
    const bool usable = LevelData::cx >= 1 && LevelData::cx <= LevelData::kMaxFieldColumns && LevelData::cy >= 0 &&
                        LevelData::cy <= LevelData::kMaxFieldRows;
    rows = usable ? LevelData::cy : 0;
    columns = usable ? LevelData::cx : kFallbackColumns;
    visibleLines = isTallScreen() ? kVisibleLinesTall : kVisibleLines;
    if (columns == kNarrowColumns) {
        visibleLines -= kNarrowLinesLess;
    }
    // Counts hidden rows too. On a normal screen with a start line of 3, a 12-column level gets 11
    // + 3 = 14 lines and a 10-column level 11 - 2 + 3 = 12.
    visibleLines += LevelData::startLine;

    // columns is at least 1 here, by the range check or the fallback. For a 720 wide view and 12
    // columns the cell is 716 / 12, about 59.7, and the bubble scale about 0.5.
    cellWidth = (visibleSize.width - kSideMargins) / static_cast<float>(columns);
    bubbleScale = cellWidth / kBubbleSize;
    geometry.setUp(columns, rows, LevelData::startLine, cellWidth);
    grid.clear();
    _offFieldRecords.clear();
    _recordedNodes.clear();

    engine::Node* layout = engine::CSLoader::createNode(stringTableEntry(kEditorLayoutEntry));
    addChild(layout, 0, kEditorLayoutName);
    layout->setPositionY(isTallScreen() ? kTallLift : 0.0f);
    // The cast gives null both for a child that isn't there and for one of another type, so the
    // branch below covers either case.
    scrollView = dynamic_cast<engine::ui::ScrollView*>(layout->getChildByName(stringTableEntry(kScrollViewEntry)));
    if (scrollView == nullptr) {
        // Without its layout the field still needs a scroll view to stand in.
        scrollView = engine::ui::ScrollView::create();
        scrollView->setContentSize(visibleSize);
        layout->addChild(scrollView);
    }
    scrollView->setSwallowTouches(false);
    // With 12 columns in a 720 wide view, 30 rows come to 1550 units and the field scrolls; 20
    // rows come to 1033, so the least inner height is used instead.
    const float fieldHeight = std::floor(cellWidth * static_cast<float>(rows) * kRowHeightShare);
    scrollView->setInnerContainerSize(
        {kDesignWidth, std::max(fieldHeight, isTallScreen() ? kMinInnerHeightTall : kMinInnerHeight)});

    boardNode = engine::Node::create();
    scrollView->addChild(boardNode);
    rotatorArmHolder = engine::Node::create();
    boardNode->addChild(rotatorArmHolder, 0);
    effectHolder = engine::Node::create();
    boardNode->addChild(effectHolder, kEffectHolderZ);
    if (levelNumber != 1) {
        // The board starts below the view and slides up to its place, except in level 1, where it
        // stands there at once. The start is limited to two screen heights: at height 1280 and
        // cells of 59.7, 20 rows start near -2473, while 40 rows would give about -3667 and start
        // at -2560.
        const float below = std::max(-2.0f * visibleSize.height, -cellWidth * static_cast<float>(rows) - visibleSize.height);
        boardNode->setPosition(0.0f, below);
        boardNode->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2())));
    }
    LayerLevelLose::totalBubbleCount = 0;

    grid.assign(static_cast<std::size_t>(rows), std::vector<NodeBubble*>(static_cast<std::size_t>(columns), nullptr));
    for (const BubbleData& record : LevelData::bubbleDatas) {
        // Records count rows from the other end of the field than the grid: with 10 rows, gridY 0
        // is row 9 and gridY 9 is row 0. The sum is done in 64 bits so that an extreme gridY can't
        // overflow, and gridRow itself is range checked because the narrowed cell.row might have
        // wrapped into the field.
        const long long gridRow = static_cast<long long>(rows) - 1 - record.gridY;
        const PlateIdx cell{record.gridX, static_cast<std::int32_t>(gridRow)};
        if (gridRow < 0 || gridRow >= rows || !inGrid(cell)) {
            // Not a cell of the field (a row lowered below the first by the start line, a
            // column past the width): no node, but the file keeps it.
            _offFieldRecords.push_back(record);
            continue;
        }
        NodeBubble* node = NodeBubble::createFromFields(record.typeID, record.normalBubbleSubType, record.dataValue,
                                                        record.overlays, record.randomBubbleId, cell.column, cell.row);
        if (node == nullptr) {
            // An unknown kind gives no node. Its record is kept aside, and the slot gets an empty
            // node later.
            _offFieldRecords.push_back(record);
            continue;
        }
        keepRecord(node, record, cell);
        node->setScale(bubbleScale);
        node->column = cell.column;
        node->row = cell.row;
        boardNode->addChild(node);
        // A later record for the same cell takes its place; the earlier node stays where it was.
        grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = node;
    }
    // From here on each slot of the grid holds a node. layOutCells, placeEventTickets and most
    // loops over the grid use the slots without a null test, so this has to come before them.
    fillEmptySlots();

    boardFrame = engine::Sprite::createWithSpriteFrameName(columns == kFrameColumns ? "nearly/deaf/can_board.png"
                                                                                   : "nearly/deaf/can_drop.png");
    boardNode->addChild(boardFrame);
    layOutCells();
    placeEventTickets();
    elves.clear();
    shooterFlyers.clear();
    assistReplayColors();
}

// The copy in the node carries the grid's row, not the gridY the level gave, so the row must be
// turned round again wherever the level's own order is needed. Empty nodes made by fillEmptySlots
// don't pass through here and are not entered in _recordedNodes.
void LevelEditorLayer::keepRecord(NodeBubble* node, const BubbleData& record, const PlateIdx& cell)
{
    node->levelRecord = record;
    node->levelRecord.gridX = cell.column;
    node->levelRecord.gridY = cell.row;
    _recordedNodes[node] = node;
}

void LevelEditorLayer::fillEmptySlots()
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble*& slot = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (slot != nullptr) {
                continue;
            }
            NodeBubble* empty = NodeBubbleEmpty::create();
            empty->setScale(bubbleScale);
            empty->column = column;
            empty->row = row;
            empty->levelRecord.gridX = column;
            empty->levelRecord.gridY = row;
            empty->levelRecord.typeID = kEmptyCellCode;
            boardNode->addChild(empty);
            slot = empty;
        }
    }
}

void LevelEditorLayer::layOutCells()
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->setPosition(
                cellPosition({column, row}));
        }
    }
}

// Null means outside the field. The size test matters while buildBoard runs, where rows is already
// set but the grid is still cleared. A node may also come back for a slot that isValidCell
// refuses, so callers that care test both.
NodeBubble* LevelEditorLayer::bubbleAt(const PlateIdx& cell) const
{
    if (!inGrid(cell) || static_cast<std::size_t>(cell.row) >= grid.size()) {
        return nullptr;
    }
    return grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
}

// Leaves out cells beyond the field, so the list is shorter at the edges and holds no null. Empty
// nodes are included; callers must check the type.
std::vector<NodeBubble*> LevelEditorLayer::neighbourBubbles(const PlateIdx& cell) const
{
    std::vector<NodeBubble*> nodes;
    for (const PlateIdx& neighbour : neighbourCells(cell)) {
        if (NodeBubble* node = bubbleAt(neighbour)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// Puts a node into a slot and brings its parent, position, scale and stored cell in line with it.
// A null node or a cell outside the field changes nothing.
void LevelEditorLayer::placeBubble(const PlateIdx& cell, NodeBubble* node, bool removeOld)
{
    if (node == nullptr || !inGrid(cell) || static_cast<std::size_t>(cell.row) >= grid.size()) {
        return;
    }
    NodeBubble*& slot = grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    // Without removeOld the former node leaves the grid but stays a child of boardNode, so the
    // caller must deal with it. The test against node itself keeps a bubble put back into its own
    // slot from being removed.
    if (removeOld && slot != nullptr && slot != node) {
        slot->removeFromParent();
    }
    // A node can have only one parent, so one that already hangs somewhere, as those from
    // putEmptyCell do, is not added again.
    if (node->getParent() == nullptr) {
        boardNode->addChild(node);
    }
    node->setPosition(cellPosition(cell));
    node->refresh();
    node->setScale(bubbleScale);
    node->column = cell.column;
    node->row = cell.row;
    slot = node;
}

NodeBubble* LevelEditorLayer::putEmptyCell(const PlateIdx& cell, bool removeOld)
{
    NodeBubble* empty = NodeBubbleEmpty::create();
    boardNode->addChild(empty);
    placeBubble(cell, empty, removeOld);
    return empty;
}

void LevelEditorLayer::refreshAllCells()
{
    // Counting comes first because it can change the type of volcano base cells, and the refresh
    // below should draw the new type.
    countBoardColors();
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (auto* rotator = dynamic_cast<NodeBubbleRotator*>(node)) {
                auto isRotator = [this](const PlateIdx& cell) {
                    const NodeBubble* other = bubbleAt(cell);
                    return other != nullptr && other->type == BubbleRotator && isValidCell(cell);
                };
                // Left one of the two diagonal columns. For column 4 it is 4 in an odd row, giving
                // neighbours 4 and 5, and 3 in an even row, giving 3 and 4. The same pair holds
                // for the rows above and below.
                const int diagonal = isOddRow(row) ? column : column - 1;
                rotator->refreshParts(isRotator({column - 1, row}), isRotator({column + 1, row}),
                                      isRotator({diagonal, row - 1}), isRotator({diagonal + 1, row - 1}),
                                      isRotator({diagonal, row + 1}), isRotator({diagonal + 1, row + 1}));
                rotator->checkNeighbour(rotatorArmHolder);
            } else {
                node->refresh();
            }
        }
    }
    // Positions are set again after the refresh, and the frame follows the top line.
    layOutCells();
    if (boardFrame != nullptr) {
        boardFrame->setPosition(topLinePosition());
    }
}

void LevelEditorLayer::updateGearBubbles()
{
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            if (auto* rotator = dynamic_cast<NodeBubbleRotator*>(bubbleAt({column, row}))) {
                rotator->checkNeighbour(rotatorArmHolder);
            }
        }
    }
}

// Moves nodes and frame only, without refreshing or counting, so it is much lighter than
// refreshAllCells.
void LevelEditorLayer::updateRotatingBoard()
{
    layOutCells();
    if (boardFrame != nullptr) {
        boardFrame->setPosition(topLinePosition());
    }
}

// Searches from the highest row index, the bottom of the field, and returns the first used row
// plus one, or 0 for a field with nothing on it. BubbleThankFairy does not make a row used.
int LevelEditorLayer::usedRowCount() const
{
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            const NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->type != BubbleEmpty && node->type != BubbleThankFairy) {
                return row + 1;
            }
            // An empty cell touching a rotator counts as used, so a lowest rotator in row 6 gives
            // 8 instead of 7 when row 7 exists.
            if (node->type == BubbleEmpty) {
                for (const NodeBubble* neighbour : neighbourBubbles({column, row})) {
                    if (neighbour->type == BubbleRotator) {
                        return row + 1;
                    }
                }
            }
        }
    }
    return 0;
}

// The bottom row wins, and within a row the leftmost cell; null when the kind is not on the field.
NodeBubble* LevelEditorLayer::firstCellOfKind(int kind) const
{
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->type == kind) {
                return node;
            }
        }
    }
    return nullptr;
}

void LevelEditorLayer::placeEventTickets()
{
    // The member pointer names the ticket field of each event, so one loop can serve them all.
    struct Event {
        bool running;
        int kinds;
        int offset;
        int NodeBubbleColored::*tickets;
    };
    const Event events[] = {
        {LayerMergeEvent::seasonSecondsLeft() > 0, kMergeTicketKinds, 1, &NodeBubbleColored::mergeTickets},
        {LayerMagicPair::secondsLeft() > 0, kMiniGameTicketKinds, 0, &NodeBubbleColored::magicPairTickets},
        {LayerWishWheel::secondsLeft() > 0, kMiniGameTicketKinds, 0, &NodeBubbleColored::wishWheelTickets},
        {LayerTreasureExpress::remainingTime() > 0, kMiniGameTicketKinds, 0, &NodeBubbleColored::treasureTickets},
    };
    for (const Event& event : events) {
        if (!event.running) {
            continue;
        }
        int placed = 0;
        // Failed tries count as well, so a field with few fitting bubbles gets fewer than five
        // tickets instead of holding up the loop. The same bubble can be drawn again;
        // canTakeTicket decides whether it is used.
        for (int attempt = 0; attempt < kTicketTries && placed < kTicketsPerEvent; ++attempt) {
            NodeBubble* bubble = randomTicketableBubble(false);
            NodeBubbleColored* colored = bubble != nullptr ? bubble->asColored() : nullptr;
            if (colored == nullptr || !colored->canTakeTicket()) {
                continue;
            }
            // Merge tickets come out as 1 to 4, those of the other events as 0 to 6.
            colored->*event.tickets = randomPoolIndex() % event.kinds + event.offset;
            colored->refresh();
            ++placed;
        }
    }
}
