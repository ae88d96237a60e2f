/*
 * Tells which obstacle cells an event affects, from the grid alone and without changing it: the
 * links an anchor releases, the segments cracked along a bamboo run, roped neighbours, nets and
 * clouds left alone, and the cells a moving point passes. The chain and bamboo rules walk straight
 * lines with step and stop at the first cell that doesn't belong, while the rope rule spreads over
 * neighbours. Applying the results is left to the caller.
 */
#include "board/ObstacleRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "board/BoardGrid.h"

namespace {

enum class Way { Left, Right, UpLeft, UpRight, DownLeft, DownRight };

constexpr int kBambooRowReach = 12;
constexpr float kSampleStep = 10.0f;
constexpr int kSecondAnchor = 210;
constexpr int kSecondLinks = 211;

PlateIdx step(const PlateIdx& at, Way way)
{
    // From column 3 a diagonal leads to column 3 or 4 in an odd row and to 2 or 3 in an even one.
    // The parity flips with each diagonal step, so a diagonal line has to be walked cell by cell.
    const int left = (at.row & 1) != 0 ? at.column : at.column - 1;
    switch (way) {
    case Way::Left:
        return {at.column - 1, at.row};
    case Way::Right:
        return {at.column + 1, at.row};
    case Way::UpLeft:
        return {left, at.row - 1};
    case Way::UpRight:
        return {left + 1, at.row - 1};
    case Way::DownLeft:
        return {left, at.row + 1};
    case Way::DownRight:
        return {left + 1, at.row + 1};
    }
    return at;
}

// Up to six directions, without allocating.
struct Ways {
    std::array<Way, 6> list{};
    int count = 0;

    Ways() = default;
    Ways(std::initializer_list<Way> ways)
    {
        for (const Way way : ways) {
            list[static_cast<std::size_t>(count++)] = way;
        }
    }
    const Way* begin() const { return list.data(); }
    const Way* end() const { return list.data() + count; }
    bool empty() const { return count == 0; }
};

bool isHorizontal(Way way)
{
    return way == Way::Left || way == Way::Right;
}

// The directions the anchor of the first layer releases.
Ways firstLayerWays(int code)
{
    switch (code) {
    case 19:
        return {Way::Left, Way::Right};
    case 44:
        return {Way::Right};
    case 47:
        return {Way::Left};
    case 20:
        return {Way::UpLeft, Way::DownRight};
    case 21:
        return {Way::DownLeft, Way::UpRight};
    case 45:
        return {Way::DownRight};
    case 46:
        return {Way::UpRight};
    case 48:
        return {Way::UpLeft};
    case 49:
        return {Way::DownLeft};
    // An empty set marks a code that is no anchor; isFirstLayerAnchor rests on this.
    default:
        return {};
    }
}

bool isFirstLayerLink(int code, Way way)
{
    // The test tells rows from diagonals but not one diagonal from the other: 17, 18, 36, 37, 39
    // and 40 join on both, 38 only along a row.
    if (isHorizontal(way)) {
        return code == 16 || code == 35 || code == 38;
    }
    return code == 17 || code == 18 || (code >= 36 && code <= 40 && code != 38);
}

bool isSecondLayerLink(int code, Way way)
{
    switch (way) {
    case Way::Left:
    case Way::Right:
        // Along a row any code from 211 up joins, including the diagonal pairs 215 to 222; a
        // diagonal accepts just its own two.
        return code >= kSecondLinks;
    case Way::UpLeft:
        return code == 217 || code == 218;
    case Way::UpRight:
        return code == 215 || code == 216;
    case Way::DownLeft:
        return code == 219 || code == 220;
    case Way::DownRight:
        return code == 221 || code == 222;
    }
    return false;
}

bool isBamboo(const BoardGrid& grid, const PlateIdx& at)
{
    // The grid check has to come first, since the cell is read by the last test. Rows before
    // startLine don't count, whatever they hold.
    return grid.inGrid(at) && at.row >= grid.startLine && grid.at(at).kind == BubbleCrackable;
}

} // namespace

bool ObstacleRules::isFirstLayerAnchor(int code)
{
    return !firstLayerWays(code).empty();
}

std::vector<std::pair<PlateIdx, int>> ObstacleRules::chainLinks(const BoardGrid& grid, const PlateIdx& anchor, int code,
                                                                bool second)
{
    std::vector<std::pair<PlateIdx, int>> links;
    if (!grid.inGrid(anchor)) {
        return links;
    }
    Ways ways;
    if (second) {
        if (code != kSecondAnchor) {
            return links;
        }
        ways = {Way::Right, Way::Left, Way::UpLeft, Way::UpRight, Way::DownLeft, Way::DownRight};
    } else {
        ways = firstLayerWays(code);
    }
    for (const Way way : ways) {
        PlateIdx at = anchor;
        // This only caps the walk: a row has at most columnCount - 1 other cells, and a diagonal
        // changes row with each step.
        const int reach = isHorizontal(way) ? grid.columnCount - 1 : grid.rowCount;
        for (int k = 1; k <= reach; ++k) {
            at = step(at, way);
            if (!grid.inGrid(at)) {
                break;
            }
            const BoardCell& link = grid.at(at);
            // This is the link's own code; it hides the parameter of the same name, which is the
            // anchor's.
            const int code = second ? link.chainCodeB : link.chainCode;
            const bool joins = second ? isSecondLayerLink(code, way) : isFirstLayerLink(code, way);
            // The first cell that doesn't fit ends the direction. If the cells at distances 1 and
            // 2 fit and 3 doesn't, only 1 and 2 are listed, even when 4 would fit again.
            if (link.kind != BubbleColored || !joins) {
                break;
            }
            links.emplace_back(at, k);
        }
    }
    return links;
}

std::vector<PlateIdx> ObstacleRules::bambooCracks(const BoardGrid& grid, const PlateIdx& hit)
{
    std::vector<PlateIdx> cracks;
    if (!isBamboo(grid, hit)) {
        return cracks;
    }
    const BoardCell& segment = grid.at(hit);
    Ways ways;
    // Diagonals get a cap as large as the whole grid, so the end of the run stops them; a row
    // stops after 12 cells to each side.
    int reach = grid.cellCount();
    switch (segment.crackOrientation) {
    case 0:
        ways = {Way::Left, Way::Right};
        reach = kBambooRowReach;
        break;
    case 60:
        ways = {Way::UpLeft, Way::DownRight};
        break;
    case -60:
        ways = {Way::UpRight, Way::DownLeft};
        break;
    default:
        return cracks;
    }
    for (const Way way : ways) {
        PlateIdx at = hit;
        for (int k = 1; k <= reach; ++k) {
            at = step(at, way);
            if (!isBamboo(grid, at)) {
                break;
            }
            const BoardCell& other = grid.at(at);
            // A segment that fails this test is skipped but the walk goes on. With crackCount 2 at
            // the hit and 1, 2, 0 next to it, the first and third are returned. The hit's own
            // count is the measure, so it must be set before the call.
            if (other.crackOrientation == segment.crackOrientation && other.crackCount < segment.crackCount) {
                cracks.push_back(at);
            }
        }
    }
    return cracks;
}

std::vector<PlateIdx> ObstacleRules::ropeGroup(const BoardGrid& grid, const PlateIdx& cell)
{
    std::vector<PlateIdx> group;
    if (!grid.inGrid(cell)) {
        return group;
    }
    std::vector<std::uint8_t> freed(static_cast<std::size_t>(grid.cellCount()), 0);
    struct Frame {
        PlateIdx cell;
        int next;
    };
    std::vector<Frame> stack{{cell, 0}};
    // The start cell is marked but never added to the group, and its own ropeLevel isn't tested.
    freed[static_cast<std::size_t>(grid.indexOf(cell))] = 1;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const NeighbourCells around = grid.neighbourCells(frame.cell);
        if (frame.next >= around.size()) {
            stack.pop_back();
            continue;
        }
        // The neighbour is copied and the frame advanced before the push below, which may
        // reallocate the stack and invalidate `frame`.
        const PlateIdx next = around[frame.next++];
        const auto index = static_cast<std::size_t>(grid.indexOf(next));
        if (freed[index] != 0 || grid.at(next).ropeLevel <= 0) {
            continue;
        }
        // Marking on discovery keeps a cell with several roped neighbours from being added twice.
        freed[index] = 1;
        group.push_back(next);
        stack.push_back({next, 0});
    }
    return group;
}

namespace {

bool aloneAmongEmpties(const BoardGrid& grid, const PlateIdx& at)
{
    // Only the neighbours are tested; the caller checks what the cell itself holds.
    for (const PlateIdx& next : grid.neighbourCells(at)) {
        if (!grid.at(next).isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<PlateIdx> ObstacleRules::lonelyNets(const BoardGrid& grid)
{
    std::vector<PlateIdx> nets;
    for (int row = 0; row < std::min(grid.usedRows, grid.rowCount); ++row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            const PlateIdx at{column, row};
            if (grid.at(at).has(BoardCell::Net) && aloneAmongEmpties(grid, at)) {
                nets.push_back(at);
            }
        }
    }
    return nets;
}

std::vector<PlateIdx> ObstacleRules::lonelyClouds(const BoardGrid& grid)
{
    std::vector<PlateIdx> clouds;
    for (int row = 0; row < std::min(grid.usedRows, grid.rowCount); ++row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            const PlateIdx at{column, row};
            if (grid.at(at).kind == BubbleKind27 && aloneAmongEmpties(grid, at)) {
                clouds.push_back(at);
            }
        }
    }
    return clouds;
}

std::vector<ObstacleRules::PassHit> ObstacleRules::passThroughHits(const BoardGrid& grid, const engine::Vec2& from,
                                                                   const engine::Vec2& to, float seconds)
{
    std::vector<PassHit> hits;
    // A path shorter than 10 gives 0 samples, so the loop and its division don't run. A length of
    // 95 gives 9 samples about 10.6 apart, the last at share 8/9, so `to` itself isn't sampled.
    const int samples = static_cast<int>(from.distance(to) / kSampleStep);
    std::vector<int> taken;
    const BoardGrid::Locator locator(grid);
    for (int i = 0; i < samples; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(samples);
        const engine::Vec2 point = from + (to - from) * share;
        const PlateIdx centre = locator.cellAt(point);
        NeighbourCells cells = grid.neighbourCells(centre);
        PlateIdx around[7];
        int count = 0;
        // A point outside the grid adds no centre cell, but the neighbours returned for it are
        // still tested.
        if (grid.inGrid(centre)) {
            around[count++] = centre;
        }
        for (const PlateIdx& next : cells) {
            around[count++] = next;
        }
        for (int c = 0; c < count; ++c) {
            const PlateIdx at = around[c];
            const int index = grid.indexOf(at);
            const BoardCell& facts = grid.at(index);
            const bool breaks = facts.kind == BubbleKind15 || facts.kind == BubbleLeaf;
            const bool carries = facts.kind == BubbleThankFairy && facts.ropeLevel != 2;
            // A cell counts once, at the first sample closer than cellPitch, so its time is the
            // earliest found. At share 1/3 of a 0.3 s flight the hit is at 0.1 s.
            if ((!breaks && !carries) || facts.isMarked() ||
                std::find(taken.begin(), taken.end(), index) != taken.end() ||
                !(grid.cellPosition(at).distance(point) < grid.cellPitch)) {
                continue;
            }
            taken.push_back(index);
            hits.push_back({at, seconds * share});
        }
    }
    return hits;
}
