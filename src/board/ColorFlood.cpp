#include "board/ColorFlood.h"

#include <algorithm>
#include <cmath>

#include "board/BoardGrid.h"

namespace {

constexpr int kColourMatch = 1;

bool isWholeWave(float delay, int firstWave)
{
    return delay >= static_cast<float>(firstWave) && delay <= static_cast<float>(ColorFlood::kLastWave) &&
           delay == std::floor(delay);
}

} // namespace

int ColorFlood::collectColorGroup(BoardGrid& grid, const PlateIdx& start, int colour, int minimum, int firstWave,
                                  bool strict)
{
    return flood(grid, start, Test::Colour, colour, nullptr, minimum, firstWave, strict);
}

int ColorFlood::collectSameColorGroup(BoardGrid& grid, const PlateIdx& start, const BoardCell& model, int minimum,
                                      int firstWave, bool strict)
{
    return flood(grid, start, Test::SameColour, 0, &model, minimum, firstWave, strict);
}

int ColorFlood::markObjectHead(BoardGrid& grid, const PlateIdx& part, float delay, int type, std::vector<int>* marked)
{
    int head = -1;
    for (const PlateIdx& next : grid.neighbourCells(part)) {
        const BoardCell& cell = grid.at(next);
        if (cell.kind == BubbleSalesgirlRpcKill && !cell.isMarked()) {
            head = grid.indexOf(next);
            break;
        }
    }
    if (head < 0) {
        return -1;
    }
    const PlateIdx headCell = grid.cellOf(head);
    grid.mark(head, delay, type);
    grid.setTag(head, grid.cellPosition(part).x > grid.cellPosition(headCell).x ? 1 : -1);
    if (marked != nullptr) {
        marked->push_back(head);
    }
    for (const PlateIdx& next : grid.neighbourCells(headCell)) {
        const int index = grid.indexOf(next);
        const BoardCell& cell = grid.at(index);
        if (cell.kind == BubbleCoreSurround && !cell.isMarked()) {
            grid.mark(index, delay, type);
            if (marked != nullptr) {
                marked->push_back(index);
            }
        }
    }
    return head;
}

void ColorFlood::nextPass()
{
    if (++_pass == 0) {
        std::fill(_seen.begin(), _seen.end(), 0);
        _pass = 1;
    }
}

void ColorFlood::gatherEarlierMarks(const BoardGrid& grid, int firstWave, int except)
{
    // Marks other effects made earlier seed the waves of their number.
    _earlierMarks.clear();
    for (int index : grid.touchedCells()) {
        if (index != except && isWholeWave(grid.at(index).markDelay, firstWave)) {
            _earlierMarks.emplace_back(static_cast<int>(grid.at(index).markDelay), index);
        }
    }
    std::sort(_earlierMarks.begin(), _earlierMarks.end());
}

int ColorFlood::markRings(BoardGrid& grid, const PlateIdx& cell, int rings, int type)
{
    if (!grid.inGrid(cell)) {
        return 0;
    }
    if (_seen.size() != static_cast<std::size_t>(grid.cellCount())) {
        _seen.assign(static_cast<std::size_t>(grid.cellCount()), 0);
        _pass = 0;
    }
    const int start = grid.indexOf(cell);
    const BoardCell& centre = grid.at(start);
    if (!centre.has(BoardCell::RandomTarget) || centre.isMarked()) {
        return 0;
    }
    grid.mark(start, 0.0f, type);
    int count = 1;
    gatherEarlierMarks(grid, 0, start);
    std::size_t nextEarlier = 0;
    _frontier.assign(1, start);
    for (int ring = 0; ring < rings; ++ring) {
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first < ring) {
            ++nextEarlier;
        }
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first == ring) {
            _frontier.push_back(_earlierMarks[nextEarlier++].second);
        }
        nextPass();
        _candidates.clear();
        for (int index : _frontier) {
            for (const PlateIdx& next : grid.neighbourCells(grid.cellOf(index))) {
                const int candidate = grid.indexOf(next);
                if (_seen[static_cast<std::size_t>(candidate)] != _pass && !grid.at(candidate).isMarked()) {
                    _seen[static_cast<std::size_t>(candidate)] = _pass;
                    _candidates.push_back(candidate);
                }
            }
        }
        if (_candidates.empty()) {
            break;
        }
        for (int candidate : _candidates) {
            grid.mark(candidate, static_cast<float>(ring + 1), type);
        }
        count += static_cast<int>(_candidates.size());
        _frontier.swap(_candidates);
    }
    return count;
}

int ColorFlood::flood(BoardGrid& grid, const PlateIdx& start, Test test, int colour, const BoardCell* model,
                      int minimum, int firstWave, bool strict)
{
    _collected.clear();
    _marked.clear();
    _frontier.clear();
    if (_seen.size() != static_cast<std::size_t>(grid.cellCount())) {
        _seen.assign(static_cast<std::size_t>(grid.cellCount()), 0);
        _pass = 0;
    }
    const bool startInGrid = grid.inGrid(start);
    const int startIndex = startInGrid ? grid.indexOf(start) : -1;
    int count = 0;
    bool startMarkedHere = false;
    if (startInGrid && !grid.at(startIndex).isMarked()) {
        grid.mark(startIndex, static_cast<float>(firstWave), kColourMatch);
        startMarkedHere = true;
        count = 1;
        _collected.push_back(startIndex);
        _marked.push_back(startIndex);
        _frontier.push_back(startIndex);
    }

    gatherEarlierMarks(grid, firstWave, startMarkedHere ? startIndex : -1);
    std::size_t nextEarlier = 0;

    std::vector<int> next;
    next.swap(_candidates);
    for (int wave = firstWave; wave + 1 <= kLastWave; ++wave) {
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first < wave) {
            ++nextEarlier;
        }
        while (nextEarlier < _earlierMarks.size() && _earlierMarks[nextEarlier].first == wave) {
            _frontier.push_back(_earlierMarks[nextEarlier++].second);
        }
        // The unmarked cells beside this wave.
        next.clear();
        nextPass();
        bool objectPart = false;
        for (int index : _frontier) {
            if (test == Test::Colour && wave != 0 && !grid.at(index).matchesColor(colour, strict, true)) {
                continue;
            }
            for (const PlateIdx& cell : grid.neighbourCells(grid.cellOf(index))) {
                const int candidate = grid.indexOf(cell);
                if (_seen[static_cast<std::size_t>(candidate)] == _pass) {
                    continue;
                }
                _seen[static_cast<std::size_t>(candidate)] = _pass;
                const BoardCell& other = grid.at(candidate);
                if (!other.isMarked()) {
                    next.push_back(candidate);
                    objectPart = objectPart || other.kind == BubbleCoreSurround;
                }
            }
        }
        // A part marks its head and the head's other parts at once, so the order of the cells in
        // the wave decides which head a part takes: the order of a pass over the grid, rows from
        // the last to the first, columns left to right.
        if (objectPart) {
            const int columns = grid.columnCount;
            std::sort(next.begin(), next.end(), [columns](int a, int b) {
                const int rowA = a / columns;
                const int rowB = b / columns;
                return rowA != rowB ? rowA > rowB : a < b;
            });
        }
        _frontier.clear();
        const float joinWave = static_cast<float>(wave + 1);
        for (int candidate : next) {
            const BoardCell& cell = grid.at(candidate);
            if (cell.isMarked() || grid.isShielded(grid.cellOf(candidate))) {
                continue;
            }
            if (test == Test::Colour) {
                if (!cell.matchesColor(colour, strict, true)) {
                    continue;
                }
                if (cell.kind == BubbleCoreSurround) {
                    const std::size_t before = _marked.size();
                    const int head = markObjectHead(grid, grid.cellOf(candidate), joinWave, kColourMatch, &_marked);
                    if (head >= 0) {
                        ++count;
                        _collected.push_back(head);
                        _frontier.insert(_frontier.end(), _marked.begin() + static_cast<std::ptrdiff_t>(before),
                                         _marked.end());
                    }
                    continue;
                }
            } else if (!cell.has(BoardCell::RandomTarget) || !cell.sharesColorWith(*model, strict)) {
                continue;
            }
            grid.mark(candidate, joinWave, kColourMatch);
            if (test == Test::Colour) {
                grid.setTag(candidate, colour);
            }
            ++count;
            _collected.push_back(candidate);
            _marked.push_back(candidate);
            _frontier.push_back(candidate);
        }
        if (_frontier.empty()) {
            break;
        }
    }
    next.swap(_candidates);

    if (test == Test::Colour && startMarkedHere && grid.at(startIndex).has(BoardCell::Faded)) {
        grid.mark(startIndex, -1.0f, 0);
    }
    if (count < minimum) {
        if (startInGrid) {
            grid.setMarkType(startIndex, 0);
        }
        for (int index : _marked) {
            grid.setMarkDelay(index, -1.0f);
        }
        _collected.clear();
        return 0;
    }
    return count;
}
