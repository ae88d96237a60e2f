#include "board/BestShot.h"

#include <algorithm>

#include "board/BoardGrid.h"
#include "board/ShotReach.h"

namespace {

constexpr int kGroupMinimum = 2;
constexpr int kFallsFromGroup = 3;
// A netted bubble deeper than any before makes its colour the best at once.
constexpr int kNetRescueScore = 100;
// The colour of a ball that matches nothing.
constexpr int kColourless = 9;
// Beyond this size a flood may stop at its last wave, and then its reach depends on the start.
constexpr int kLargestSharedGroup = ColorFlood::kLastWave - 1;

std::uint64_t colourKey(const BoardCell& model)
{
    const int second = model.kind == BubbleColored ? model.modelSecond : 0;
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(model.matchColor)) << 32 |
           static_cast<std::uint32_t>(second);
}

bool besideBurstTrigger(const BoardGrid& grid, const PlateIdx& cell)
{
    for (const PlateIdx& next : grid.neighbourCells(cell)) {
        if (grid.at(next).kind == BubbleKind26) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<int> BestShot::find(BoardGrid& grid, const engine::Vec2& origin, bool tallScreen,
                                const AfterFlood& afterFlood)
{
    const std::vector<PlateIdx> touchable = ShotReach::findHittableBubbles(grid, origin, tallScreen);
    if (touchable.empty()) {
        grid.clearMarks();
        return {};
    }
    // Marks set off by a group may differ with the flood's waves: then every bubble floods.
    const bool shareGroups = !afterFlood;
    _groupOf.assign(static_cast<std::size_t>(grid.cellCount()), -1);
    _groups.clear();
    _groupKeys.clear();
    int fallen = -1;

    int best = 0;
    int second = 0;
    int bestColour = 0;
    int secondColour = 0;
    int deepestRow = 0;
    for (const PlateIdx& cell : touchable) {
        const int index = grid.indexOf(cell);
        const BoardCell model = grid.at(index);
        const std::uint64_t key = colourKey(model);
        Group group;
        const int known = _groupOf[static_cast<std::size_t>(index)];
        if (known >= 0 && _groupKeys[static_cast<std::size_t>(known)] == key) {
            group = _groups[static_cast<std::size_t>(known)];
        } else {
            grid.clearMarks();
            group.size = _flood.collectSameColorGroup(grid, cell, model, kGroupMinimum, 0, false);
            if (afterFlood && group.size > 0) {
                afterFlood(grid, _flood.collected());
            }
            // The netted cells the flood and the group's set-offs marked, in the rows in use: the
            // deepest row, and the first of them in it.
            int netIndex = -1;
            for (int marked : grid.touchedCells()) {
                const BoardCell& at = grid.at(marked);
                const int row = marked / grid.columnCount;
                if (at.markDelay < 0.0f || !at.has(BoardCell::Net) || row > grid.usedRows - 1) {
                    continue;
                }
                if (row > group.deepestNet || (row == group.deepestNet && marked < netIndex)) {
                    group.deepestNet = row;
                    netIndex = marked;
                }
            }
            group.netColour = netIndex >= 0 ? grid.at(netIndex).matchColor : 0;
            const bool startJoinsItself = model.has(BoardCell::RandomTarget) && model.sharesColorWith(model, false) &&
                                          !grid.isShielded(cell);
            if (shareGroups && startJoinsItself && group.size > 0 && group.size <= kLargestSharedGroup) {
                const int id = static_cast<int>(_groups.size());
                _groups.push_back(group);
                _groupKeys.push_back(key);
                for (int member : _flood.collected()) {
                    _groupOf[static_cast<std::size_t>(member)] = id;
                }
            }
        }

        int score = group.size;
        if (score >= kFallsFromGroup) {
            // The support search reads no mark of a same-colour group, except a gear rotator's own.
            if (fallen < 0 || grid.rotatorCount() > 0 || !shareGroups) {
                fallen = _support.markConnectedToTop(grid);
            }
            score += fallen;
        }
        if (besideBurstTrigger(grid, cell)) {
            score = 0;
        }
        if (score > best && model.matchColor != kColourless) {
            if (best >= 1 && second < best) {
                second = best;
                secondColour = bestColour;
            }
            best = score;
            bestColour = model.matchColor;
        }
        if (group.deepestNet > deepestRow) {
            deepestRow = group.deepestNet;
            if (score >= 1) {
                best = kNetRescueScore;
                bestColour = group.netColour;
            }
        }
    }
    grid.clearMarks();
    std::vector<int> colours;
    if (best > 0) {
        colours.push_back(bestColour);
        if (second > 0) {
            colours.push_back(secondColour);
        }
    }
    return colours;
}
