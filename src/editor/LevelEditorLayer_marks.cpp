// What the specials mark on the editor's field. The editor's area marks take every cell random
// effects may pick, marked or not (the new mark wins), and mark object parts like any cell.

#include <algorithm>
#include <cmath>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind39.h"
#include "board/nodes/NodeBubbleKind43.h"
#include "board/nodes/NodeRegularBottle.h"
#include "common/Sound.h"
#include "editor/LevelEditorLayer.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kBurstType = 2;
// floodSameColor searches the grid for this value and swaps it for its caller's type, so it has to
// stay different from the other mark types here.
constexpr int kLineType = 1;
constexpr int kWaterRowType = 5;
constexpr int kGreenColumnType = 6;
constexpr int kBirdType = 8;
// The ring and step constants are delays added per ring, cell or row away from the centre. Most
// are written as sixtieths, so 5.0f / 60.0f is five sixtieths for each cell of flight.
constexpr float kBombRing = 1.0f / 6.0f;
constexpr float kFireRing = 1.0f / 3.0f;
constexpr float kWaterStep = 7.0f / 60.0f;
constexpr float kGreenStep = 11.0f / 60.0f;
constexpr int kGreenRows = 6;
constexpr float kBirdBase = 1.8f;
constexpr float kBirdPerCell = 15.0f / 60.0f;
constexpr float kMiddleX = 360.0f;
constexpr int kArrowSteps = 11;
constexpr float kArrowStep = 3.75f / 60.0f;
constexpr float kBottleDelay = 1.1666666f;
constexpr int kBottleTags = 20;
constexpr int kRocketSteps = 19;
constexpr float kRocketStep = 5.0f / 60.0f;
constexpr float kVolcanoRing = 0.3f;
// Caps the redraws in reactNeighbours, so the search for a different colour ends even if
// randomColor keeps returning the same one.
constexpr int kCrystalDraws = 100;
constexpr float kDegreesPerTurn = 360.0f;
constexpr float kRadiansPerTurn = 6.283185f;

// Angle of the line between two points, counterclockwise from the right: a point straight to the
// right gives 0, one with only a larger y gives 90, one to the left gives 180.
float degreesFrom(const engine::Vec2& from, const engine::Vec2& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerTurn / kRadiansPerTurn;
}

// The tag of a cell marked around a centre: the direction from the centre, 90 to the right.
int directionTag(const engine::Vec2& centre, const engine::Vec2& cell)
{
    // Turns the counterclockwise angle into a clockwise one that starts at straight up: up gives
    // 0, right 90 - 0 = 90, left 90 - 180 = -90. The cast drops the fraction towards zero.
    return static_cast<int>(degreesFrom(centre, cell) * -1.0f + 90.0f);
}

} // namespace

// Guards one special's marking: the first guard of a chain starts an empty list of the specials
// that ran, and each guard adds its own centre to it.
class ChainGuard {
public:
    ChainGuard(std::set<std::uint64_t>& ran, int& depth, const PlateIdx& centre) : _ran(ran), _depth(depth)
    {
        // Only the outermost guard finds depth 0 and clears the list. Nested guards, opened when
        // one special sets off another, keep adding to the same list, which is what stops two
        // specials from calling each other forever.
        if (_depth++ == 0) {
            _ran.clear();
        }
        _ran.insert(centre.key());
    }
    // Lowers the depth on every way out, including the early returns in the mark methods. The list
    // itself stays filled until the next outermost guard clears it.
    ~ChainGuard() { --_depth; }
    // A copy would lower the depth a second time without having raised it, so copying is ruled
    // out.
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;

private:
    // Both are references to the layer's own members, so guards opened in different methods share
    // one list and one depth.
    std::set<std::uint64_t>& _ran;
    int& _depth;
};

// Writes the mark and returns true only if the cell holds a bubble that random effects may pick.
// Callers rely on this: after true, bubbleAt for the same cell is not null and can be given a tag
// without another check.
bool LevelEditorLayer::markCell(const PlateIdx& cell, float delay, int type)
{
    NodeBubble* node = bubbleAt(cell);
    if (node == nullptr || !node->canBeRandomTarget()) {
        return false;
    }
    node->markDelay = delay;
    node->markType = type;
    return true;
}

// Runs the special in each listed cell, depth first: a special's own area, and whatever that sets
// off, is finished before the next cell in the list is looked at. Listing a cell twice does no
// harm, as its key is found in _chained the second time.
void LevelEditorLayer::chainSpecials(const std::vector<PlateIdx>& cells)
{
    for (const PlateIdx& cell : cells) {
        const NodeBubble* node = bubbleAt(cell);
        // Two specials in each other's area would set each other off without end: each special
        // runs once while one area is being marked.
        if (node == nullptr || !node->affectsNeighbours() || _chained.count(cell.key()) != 0) {
            continue;
        }
        // The key goes in before the special runs, because the run may come back to this cell
        // through its neighbours.
        _chained.insert(cell.key());
        markBySpecialKind(cell);
    }
}

void LevelEditorLayer::markBySpecialKind(const PlateIdx& cell)
{
    NodeBubble* node = bubbleAt(cell);
    if (node == nullptr) {
        return;
    }
    // The special starts at the delay its own cell was marked with, so delays add up along a
    // chain. A ball at 0 marks a neighbouring ball at 1/6, and that one marks its own neighbours
    // at 1/3.
    const float delay = node->markDelay;
    switch (node->type) {
    case BubbleKind3:
        markBallNeighbours(cell, delay);
        break;
    case BubbleKind4:
        markAdultBallNeighbours(cell, delay);
        break;
    case BubbleKind7:
        markWaterBallArea(cell, delay);
        break;
    case BubbleGreenProp:
        markGreenBallArea(cell, delay);
        break;
    case BubbleKind12:
        markSixArrows(cell, delay);
        break;
    case BubbleRegularBottle:
        markBottleBubbles(cell, delay);
        break;
    case BubbleKind43:
        markRocketLine(cell, delay);
        break;
    case BubbleKind44:
        // The volcano takes a whole number, so the cast drops the fraction: a mark at 1.3 starts
        // it at 1.
        markVolcanoNeighbours(cell, static_cast<int>(delay));
        break;
    case BubbleKind45: {
        // Odd rows sit half a cell to the right, so the two cells above depend on the row's
        // parity. From column 4 in row 5 they are columns 4 and 5 of row 4; from column 4 in row 6
        // they are columns 3 and 4 of row 5.
        const int left = cell.column + (cell.row & 1) - 1;
        for (const PlateIdx& above : {PlateIdx{left, cell.row - 1}, PlateIdx{left + 1, cell.row - 1}}) {
            const NodeBubble* volcano = bubbleAt(above);
            // This kind marks nothing itself. It passes its delay on to each volcano directly
            // above it, without asking _chained first.
            if (volcano != nullptr && volcano->type == BubbleKind44) {
                markVolcanoNeighbours(above, static_cast<int>(delay));
            }
        }
        break;
    }
    default:
        break;
    }
}

void LevelEditorLayer::markBallNeighbours(const PlateIdx& cell, float delay)
{
    NodeBubble* centre = bubbleAt(cell);
    if (centre == nullptr) {
        return;
    }
    ChainGuard guard(_chained, _chainDepth, cell);
    // The centre is written directly rather than through markCell, so it is marked even when
    // random effects may not pick it.
    centre->markDelay = delay;
    centre->markType = kBurstType;
    std::vector<PlateIdx> marked;
    for (const PlateIdx& next : neighbourCells(cell)) {
        if (markCell(next, delay + kBombRing, kBurstType)) {
            NodeBubble* node = bubbleAt(next);
            // The tag keeps the direction away from the centre, so it has to be worked out here,
            // while the centre is still known.
            node->setTag(directionTag(cellPosition(cell), cellPosition(next)));
            marked.push_back(next);
        }
    }
    // Chained specials run after the whole ring is marked, since each one reads its starting delay
    // from its own mark.
    chainSpecials(marked);
}

void LevelEditorLayer::markAdultBallNeighbours(const PlateIdx& cell, float delay)
{
    ChainGuard guard(_chained, _chainDepth, cell);
    std::vector<PlateIdx> marked;
    // Unlike markBallNeighbours, the centre goes through markCell here and may be refused. The
    // rings are marked either way.
    if (markCell(cell, delay, kBurstType)) {
        marked.push_back(cell);
    }
    const engine::Vec2 centre = cellPosition(cell);
    const NeighbourCells ring = neighbourCells(cell);
    for (const PlateIdx& next : ring) {
        if (markCell(next, delay + kFireRing, kBurstType)) {
            bubbleAt(next)->setTag(directionTag(centre, cellPosition(next)));
            marked.push_back(next);
        }
    }
    // The second ring is found by walking the neighbours of each first-ring cell, so a cell next
    // to two of them is marked and listed twice. Both times it gets the same delay and tag, and
    // chainSpecials runs it at most once.
    for (const PlateIdx& inner : ring) {
        for (const PlateIdx& next : neighbourCells(inner)) {
            if (markCell(next, delay + 2.0f * kFireRing, kBurstType)) {
                bubbleAt(next)->setTag(directionTag(centre, cellPosition(next)));
                marked.push_back(next);
            }
        }
    }
    chainSpecials(marked);
}

void LevelEditorLayer::markCellColor(const PlateIdx& cell)
{
    ChainGuard guard(_chained, _chainDepth, cell);
    NodeBubble* centre = bubbleAt(cell);
    if (centre == nullptr) {
        return;
    }
    const int colour = centre->matchColor();
    if (cell.row >= LevelData::startLine && markCell(cell, 0.0f, kLineType)) {
        chainSpecials({cell});
    }
    // Colour 0 matches nothing here, so only the centre can have been marked.
    if (colour == 0) {
        return;
    }
    const int lowest = std::min(lineCount, rows) - 1;
    // Goes upwards from the last used row through at most visibleLines rows, stopping at row 0 or
    // startLine, whichever is lower on the field. With lowest 39, visibleLines 10 and startLine 0
    // it covers rows 39 to 30.
    for (int row = lowest; row >= std::max(0, LevelData::startLine) && row > lowest - visibleLines; --row) {
        for (int column = 0; column < columns; ++column) {
            // The node is used without a null check, so every slot of the grid must hold a node,
            // also the last column of odd rows.
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node == centre || !node->matchesColor(colour, false, false)) {
                continue;
            }
            const float dr = static_cast<float>(row - cell.row);
            const float dc = static_cast<float>(column - cell.column);
            // The delay is the distance in grid steps, not in pixels: 3 columns and 4 rows away
            // gives 5. The mark type is left as it was.
            node->markDelay = std::sqrt(dr * dr + dc * dc);
        }
    }
}

void LevelEditorLayer::markWaterBallArea(const PlateIdx& cell, float delay)
{
    ChainGuard guard(_chained, _chainDepth, cell);
    std::vector<PlateIdx> marked;
    if (markCell(cell, delay, kWaterRowType)) {
        marked.push_back(cell);
    }
    const engine::Vec2 centre = cellPosition(cell);
    // Odd rows are shifted and have one cell less, so the last column is skipped there.
    const int last = (cell.row & 1) == 0 ? columns : columns - 1;
    for (int column = 0; column < last; ++column) {
        const PlateIdx next{column, cell.row};
        // The delay grows evenly to both sides: 3 columns away adds 3 * 7/60 = 0.35. All cells
        // share one row, so the tags come out as 90 on the right and -90 on the left.
        if (next == cell || !markCell(next, delay + static_cast<float>(std::abs(column - cell.column)) * kWaterStep,
                                      kWaterRowType)) {
            continue;
        }
        bubbleAt(next)->setTag(directionTag(centre, cellPosition(next)));
        marked.push_back(next);
    }
    chainSpecials(marked);
}

void LevelEditorLayer::markGreenBallArea(const PlateIdx& cell, float delay)
{
    ChainGuard guard(_chained, _chainDepth, cell);
    std::vector<PlateIdx> marked;
    if (markCell(cell, delay, kGreenColumnType)) {
        marked.push_back(cell);
    }
    for (int j = 1; j <= kGreenRows; ++j) {
        const PlateIdx next{cell.column, cell.row - j};
        // Rows only get smaller from here on, so the first one past the limit ends the loop. From
        // row 4 with startLine 0, rows 3 to 0 are tried and j = 5 stops.
        if (next.row < LevelData::startLine || next.row < 0) {
            break;
        }
        // The column index stays the same in every row, and a shorter odd row may not have it.
        // That row is skipped and the next one is still tried.
        if (!isValidCell(next)) {
            continue;
        }
        if (markCell(next, delay + static_cast<float>(j) * kGreenStep, kGreenColumnType)) {
            marked.push_back(next);
        }
    }
    chainSpecials(marked);
}

void LevelEditorLayer::markBirdBallRows()
{
    std::vector<PlateIdx> marked;
    const int lowest = std::min(lineCount, rows) - 1;
    for (int row = lowest; row > lowest - visibleLines && row >= std::max(0, LevelData::startLine); --row) {
        const int last = (row & 1) == 0 ? columns : columns - 1;
        for (int column = 0; column < last; ++column) {
            const PlateIdx cell{column, row};
            const float x = cellPosition(cell).x;
            // Starts at 1.8 in the middle and adds 0.25 for each cell width to either side, so a
            // cell two widths away gets 2.3.
            if (!markCell(cell, std::fabs(x - kMiddleX) / cellWidth * kBirdPerCell + kBirdBase, kBirdType)) {
                continue;
            }
            NodeBubble* node = bubbleAt(cell);
            // A cell exactly on the middle line counts as right and gets 90.
            node->setTag(x < kMiddleX ? -90 : 90);
            if (node->type == BubbleKind26 || node->type == BubbleKind28) {
                node->colorValue = 0;
            }
            marked.push_back(cell);
        }
    }
    chainSpecials(marked);
}

void LevelEditorLayer::markSixArrows(const PlateIdx& cell, float delay)
{
    auto* arrow = dynamic_cast<NodeBubbleKind12*>(bubbleAt(cell));
    if (arrow == nullptr) {
        return;
    }
    ChainGuard guard(_chained, _chainDepth, cell);
    arrow->markDelay = delay;
    arrow->markType = kBurstType;
    std::vector<PlateIdx> marked;
    PlateIdx at = cell;
    // Walks up to 11 cells along the needle. A cell that markCell refuses does not stop the walk;
    // only leaving the field does. The last possible step is at delay + 11 * 0.0625 = 0.6875.
    for (int i = 1; i <= kArrowSteps; ++i) {
        const bool odd = (at.row & 1) != 0;
        switch (arrow->needleAngle) {
        case 30:
            // Going up a row changes the column only from an odd row when heading right, and only
            // from an even row when heading left. With angle 30 the path from column 3, row 5 is
            // (4, 4), (4, 3), (5, 2).
            at = {odd ? at.column + 1 : at.column, at.row - 1};
            break;
        case 90:
            at = {at.column + 1, at.row};
            break;
        case -90:
            at = {at.column - 1, at.row};
            break;
        case -30:
            at = {odd ? at.column : at.column - 1, at.row - 1};
            break;
        default:
            // The angle does not change during the walk, so an unlisted one leaves on the first
            // step with only the arrow itself marked.
            return;
        }
        if (!isValidCell(at)) {
            break;
        }
        if (markCell(at, delay + static_cast<float>(i) * kArrowStep, kBurstType)) {
            marked.push_back(at);
        }
    }
    chainSpecials(marked);
}

void LevelEditorLayer::markBottleBubbles(const PlateIdx& cell, float delay)
{
    auto* bottle = dynamic_cast<NodeRegularBottle*>(bubbleAt(cell));
    if (bottle == nullptr) {
        return;
    }
    ChainGuard guard(_chained, _chainDepth, cell);
    bottle->markDelay = delay;
    bottle->markType = kBurstType;
    // The targets are plain pointers to nodes. Clearing them first keeps a second run from adding
    // to the earlier list.
    bottle->targets.clear();
    // reactNeighbours sets the colour before it calls this method. A bottle set off without one
    // draws a colour at random.
    if (bottle->colorValue == 0) {
        bottle->colorValue = randomColor();
    }
    const int colour = bottle->colorValue;
    const int lowest = std::min(lineCount, rows) - 1;
    for (int row = lowest; row > lowest - visibleLines && row >= std::max(0, LevelData::startLine); --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // markCell comes last because it writes the mark: the bottle itself and bubbles of
            // other colours must be ruled out first.
            if (node == bottle || !node->matchesColor(colour, false, false) ||
                !markCell({column, row}, delay + kBottleDelay, kBurstType)) {
                continue;
            }
            node->setTag(randomPoolIndex() % kBottleTags);
            // Targets are only stored here and not passed to chainSpecials, so a special hit by
            // the bottle does not run from this method.
            bottle->targets.push_back(node);
        }
    }
}

void LevelEditorLayer::markGlassNeighbours(const PlateIdx& cell, float delay)
{
    NodeBubble* start = bubbleAt(cell);
    if (start == nullptr) {
        return;
    }
    start->markDelay = delay;
    // Spreads through connected BubbleKind40 cells with a stack instead of recursion. A markDelay
    // of -1 means unmarked, and a cell is marked before it is pushed, so each is pushed once and
    // the loop ends. All get the same delay.
    std::vector<PlateIdx> pending{cell};
    while (!pending.empty()) {
        const PlateIdx at = pending.back();
        pending.pop_back();
        for (const PlateIdx& next : neighbourCells(at)) {
            NodeBubble* node = bubbleAt(next);
            if (node != nullptr && node->type == BubbleKind40 && node->markDelay == -1.0f) {
                node->markDelay = delay;
                pending.push_back(next);
            }
        }
    }
}

void LevelEditorLayer::markRocketLine(const PlateIdx& cell, float delay)
{
    auto* rocket = dynamic_cast<NodeBubbleKind43*>(bubbleAt(cell));
    if (rocket == nullptr) {
        return;
    }
    ChainGuard guard(_chained, _chainDepth, cell);
    rocket->markDelay = delay;
    rocket->markType = kBurstType;
    PlateIdx end = cell;
    engine::Vec2 flightEnd = rocket->getPosition();
    // Used when the rocket cannot leave its cell: it stays at its own position with a short flight
    // time that is not zero.
    float flightTime = 1.0f / 60.0f;
    int steps = 0;
    PlateIdx at = cell;
    for (int n = 1; n <= kRocketSteps; ++n) {
        const bool odd = (at.row & 1) != 0;
        // Angles run clockwise from the right, with larger row numbers lower down. Direction 60
        // from column 3, row 5 goes to (4, 6) and then (4, 7).
        switch (rocket->direction) {
        case 0:
            at = {at.column + 1, at.row};
            break;
        case 60:
            at = {odd ? at.column + 1 : at.column, at.row + 1};
            break;
        case 120:
            at = {odd ? at.column : at.column - 1, at.row + 1};
            break;
        case 180:
            at = {at.column - 1, at.row};
            break;
        case 240:
            at = {odd ? at.column : at.column - 1, at.row - 1};
            break;
        case 300:
            at = {odd ? at.column + 1 : at.column, at.row - 1};
            break;
        default:
            // A break here would only leave the switch, so the counter is set to its limit to end
            // the loop. The rocket then bursts around its own cell.
            n = kRocketSteps;
            continue;
        }
        NodeBubble* node = isValidCell(at) ? bubbleAt(at) : nullptr;
        if (node == nullptr) {
            break;
        }
        // The editor's rocket flies through leaves only; any other unmarked bubble stops it.
        if (node->isEmpty() || node->markDelay != -1.0f || node->type == BubbleLeaf) {
            if (node->type == BubbleLeaf && node->markDelay == -1.0f) {
                node->markDelay = delay + static_cast<float>(n) * kRocketStep;
                node->markType = kBurstType;
            }
            end = at;
            steps = n;
            flightEnd = cellPosition(at);
            flightTime = static_cast<float>(n) * kRocketStep;
            continue;
        }
        break;
    }
    // The flight time is counted from take-off and leaves out delay: 4 steps give 20/60, whatever
    // the rocket's own mark is.
    rocketFlights[rocket] = {flightEnd, flightTime};
    std::vector<PlateIdx> marked;
    // The burst comes 10/60 after the rocket arrives, so 4 steps give delay + (20 + 10) / 60 =
    // delay + 0.5.
    const float burst = delay + (5.0f * static_cast<float>(steps) + 10.0f) / 60.0f;
    for (const PlateIdx& next : neighbourCells(end)) {
        const NodeBubble* node = bubbleAt(next);
        // The burst takes only unmarked cells, so leaves marked during the flight and the rocket
        // itself keep their earlier delay.
        if (node != nullptr && node->markDelay == -1.0f && markCell(next, burst, kBurstType)) {
            marked.push_back(next);
        }
    }
    chainSpecials(marked);
}

void LevelEditorLayer::markVolcanoNeighbours(const PlateIdx& cell, int delay)
{
    NodeBubble* volcano = bubbleAt(cell);
    if (volcano == nullptr || volcano->type != BubbleKind44) {
        return;
    }
    ChainGuard guard(_chained, _chainDepth, cell);
    volcano->markDelay = static_cast<float>(delay);
    volcano->markType = kBurstType;
    // The area is a triangle that opens upwards, three rows high, or five when colorValue is 3.
    const int ringsUp = volcano->colorValue == 3 ? 5 : 3;
    int first = cell.column;
    int last = cell.column;
    int previousRow = cell.row;
    std::vector<PlateIdx> specials;
    for (int ring = 1; ring <= ringsUp; ++ring) {
        // Each row up is one cell wider, and the side that grows depends on the parity of the row
        // below. From column 4, row 6 the rows cover columns 3-4, 3-5 and 2-5.
        if ((previousRow & 1) == 0) {
            first -= 1;
        } else {
            last += 1;
        }
        const int row = cell.row - ring;
        previousRow = row;
        for (int column = first; column <= last; ++column) {
            const PlateIdx at{column, row};
            NodeBubble* node = isValidCell(at) ? bubbleAt(at) : nullptr;
            if (node == nullptr) {
                continue;
            }
            // Specials are collected even when they already have a mark, which they then keep.
            // Plain coloured bubbles are left unmarked.
            if (node->affectsNeighbours()) {
                specials.push_back(at);
            }
            if (node->markDelay == -1.0f && !node->isPlainColored()) {
                node->markDelay = static_cast<float>(delay) + kVolcanoRing * static_cast<float>(ring);
                node->markType = kBurstType;
                if (node->type == BubbleKind26 || node->type == BubbleKind28) {
                    node->colorValue = 0;
                }
            }
        }
    }
    chainSpecials(specials);
}

// Marks, in each visible row, the two cells whose direction from the first bottom bubble is
// closest to the given angle, and returns how many were marked. Cells marked by chained specials
// are not counted.
int LevelEditorLayer::markCannonLine(float degrees)
{
    std::vector<PlateIdx> marked;
    const engine::Vec2 origin = bottomBubblePoses[0];
    for (int row = rows - 1; row >= 0; --row) {
        // Positions get higher as the row number falls, so once a row is above the screen the
        // remaining ones are too.
        if (cellPosition({0, row}).y > visibleSize.height) {
            break;
        }
        int firstPick = 0;
        int secondPick = 0;
        float firstGap = -1.0f;
        float secondGap = -1.0f;
        // Two columns beyond each edge take part, so a line that leaves the field picks those and
        // inGrid drops them. Otherwise the edge cells would be picked however far away the line
        // is.
        for (int column = -2; column <= columns + 1; ++column) {
            const engine::Vec2 at = cellPosition({column, row});
            // Same convention as directionTag: 0 is straight up and positive is to the right. The
            // degrees argument has to follow it.
            const float direction = std::atan2(at.y - origin.y, at.x - origin.x) * -kDegreesPerTurn / kRadiansPerTurn + 90.0f;
            const float gap = std::fabs(direction - degrees);
            // A gap of -1 means nothing picked yet. A new best moves the old one to second place:
            // gaps of 9, 4, 2, 5 end with 2 and 4.
            if (firstGap < 0.0f || gap < firstGap) {
                secondPick = firstPick;
                secondGap = firstGap;
                firstPick = column;
                firstGap = gap;
            } else if (secondGap < 0.0f || gap < secondGap) {
                secondPick = column;
                secondGap = gap;
            }
        }
        for (const int column : {firstPick, secondPick}) {
            const PlateIdx cell{column, row};
            const NodeBubble* node = inGrid(cell) ? bubbleAt(cell) : nullptr;
            if (node != nullptr && !node->isEmpty() && markCell(cell, 0.0f, kLineType)) {
                marked.push_back(cell);
            }
        }
    }
    // The guard needs a centre, and front() on an empty list is undefined.
    if (!marked.empty()) {
        ChainGuard guard(_chained, _chainDepth, marked.front());
        chainSpecials(marked);
    }
    return static_cast<int>(marked.size());
}

int LevelEditorLayer::floodSameColor(const PlateIdx& cell, int colour, int type)
{
    const int count = collectColorGroup(cell, colour, 1, 0, false);
    // The pass covers the whole grid, so line marks that were there before the flood change type
    // as well.
    for (const std::vector<NodeBubble*>& line : grid) {
        for (NodeBubble* node : line) {
            if (node->markDelay >= 0.0f && node->markType == kLineType) {
                node->markType = type;
            }
        }
    }
    return count;
}

bool LevelEditorLayer::recolorKind34Neighbours(const PlateIdx& cell, int colour)
{
    constexpr int kRandomShare = 10;
    bool changed = false;
    for (NodeBubble* node : neighbourBubbles(cell)) {
        if (node->type != BubbleKind34 || node->color == colour) {
            continue;
        }
        // About one in ten gets a random colour instead of the given one. The result is true even
        // if that draw gives back the old colour.
        node->color = randomPoolIndex() % 100 < kRandomShare ? randomColor() : colour;
        node->refresh();
        playEffect("nearly/real_rainfall.csb", node->getPosition(), 60, 1.0f);
        changed = true;
    }
    return changed;
}

// Returns 0 when no neighbour reacted, 1 when one was set off, and -1 or -2 for a few kinds. Each
// reacting neighbour overwrites the value, so the last one in neighbourCells order decides. The
// hit flag gates cracking, recolouring and cleaning; most other kinds react without it.
int LevelEditorLayer::reactNeighbours(NodeBubble* hitter, const PlateIdx& cell, bool hit)
{
    int result = 0;
    std::vector<NodeBubble*> cracked;
    const NodeBubble* landed = hitter != nullptr ? hitter : bubbleAt(cell);
    for (const PlateIdx& next : neighbourCells(cell)) {
        NodeBubble* node = bubbleAt(next);
        if (node == nullptr) {
            continue;
        }
        if (node->guardAngle >= 0) {
            // A guard takes hits only along its axis through the cell.
            const int axis = ((node->guardAngle % 180) + 180) % 180;
            const bool sameRow = next.row == cell.row;
            const bool leftOrAbove = next.row < cell.row;
            // In the rows above and below, the left neighbour has the smaller column. For column 4
            // in row 5 these are 4 and 5, and 4 < 4 + 1 counts as left. Axis 60 then accepts upper
            // left and lower right, any other slanted axis the opposite pair.
            const bool leansLeft = next.column < cell.column + (cell.row & 1);
            const bool onAxis = axis == 0 ? sameRow : !sameRow && (axis == 60 ? leansLeft == leftOrAbove
                                                                                 : leansLeft != leftOrAbove);
            if (!onAxis) {
                continue;
            }
        }
        if (node->ropeState == 2) {
            continue;
        }
        switch (node->type) {
        case BubbleKind3:
            markBallNeighbours(next, 0.0f);
            result = 1;
            break;
        case BubbleKind4:
            markAdultBallNeighbours(next, 0.0f);
            result = 1;
            break;
        case BubbleKind7:
            markWaterBallArea(next, 0.0f);
            result = 1;
            break;
        case BubbleGreenProp:
            markGreenBallArea(next, 0.0f);
            result = 1;
            break;
        case BubbleKind10:
        case BubbleKind17:
        case BubbleKind18:
        case BubbleKind19:
        case BubbleWorm:
        case BubbleCounter:
        case BubbleKind27:
        case BubbleKind28:
        case BubbleKind30:
        case BubbleKind35:
        case BubbleKind38:
            node->markDelay = 0.0f;
            result = 1;
            break;
        case BubbleKind12:
            markSixArrows(next, 0.0f);
            result = 1;
            break;
        case BubbleRegularBottle:
            // Has to be set before the call, since markBottleBubbles draws a random colour only
            // when it finds 0.
            node->colorValue = landed != nullptr ? landed->matchColor() : 0;
            markBottleBubbles(next, 0.0f);
            result = 1;
            break;
        case BubbleKind23:
        case BubbleKind42:
            result = -1;
            break;
        case BubbleKind26:
            node->markDelay = 0.0f;
            result = -2;
            break;
        case BubbleKind32:
            if (static_cast<NodeBubbleKind32*>(node)->switchedOn) {
                result = -1;
            }
            break;
        case BubbleCrackable:
            if (hit) {
                // crack() decides whether this hit finishes the segment. Only then is it marked;
                // otherwise just the sound plays. Either way it is queued for crackBamboo.
                if (static_cast<NodeBubbleCrackable*>(node)->crack()) {
                    node->markDelay = 0.0f;
                    result = 1;
                } else {
                    playSound("tf_tem_breathe");
                }
                cracked.push_back(node);
            }
            break;
        case BubbleKind39:
            // A hit by another colour changes this bubble instead of removing it, except from
            // BubbleKind6. In the remaining cases it is marked, and on a real hit the hitter goes
            // with it. Without a hitter nothing happens.
            if (hitter != nullptr && hitter->matchColor() != node->matchColor() && hitter->type != BubbleKind6 && hit) {
                int colour = node->matchColor();
                // Draws until the colour differs from the present one. If every draw gives the
                // same colour, change() is called with the old one.
                for (int draw = 0; draw < kCrystalDraws && colour == node->matchColor(); ++draw) {
                    colour = randomColor();
                }
                static_cast<NodeBubbleKind39*>(node)->change(colour);
            } else if (hitter != nullptr) {
                node->markDelay = 0.0f;
                if (hit) {
                    hitter->markDelay = 0.0f;
                }
                result = 1;
            }
            break;
        case BubbleKind40:
            markGlassNeighbours(next, 0.0f);
            result = 1;
            break;
        case BubbleKind43:
            markRocketLine(next, 0.0f);
            result = 1;
            break;
        default:
            if (hit && node->dirt) {
                node->dirt = false;
                node->refresh();
            }
            break;
        }
    }
    // Runs after the loop, so every neighbour has been judged before crackBamboo touches any of
    // them.
    for (NodeBubble* segment : cracked) {
        crackBamboo(segment);
    }
    return result;
}
