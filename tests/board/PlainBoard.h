#pragma once

// The rules of a plain shot done the plain way, on a field of plain bubbles held as one colour
// code and one mark a cell with a table of each cell's neighbours: a stepped trace that maps every
// step to its cell, a breadth-first colour flood that marks its waves, the marks cleared cell by
// cell, a depth-first support walk from the ceiling, the drop, and
// the shooter's help search that traces the whole fan of rays and floods from every bubble they
// hit. What the board's rules must give on such fields, however they get there: the tests hold
// the board to it on random fields, the benchmarks time the board beside it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "board/BoardGrid.h"

namespace plain_board {

// A field of plain bubbles (and nets) as a straightforward implementation keeps it. Where a point
// of the screen lies on the field is the board's own mapping, worked out on a grid of the field's
// shape whose cells stay empty.
struct Field {
    int columns = 0;
    int rows = 0;
    int startLine = 0;
    float width = 0.0f;
    // 0 an empty cell, else the bubble's colour.
    std::vector<int> colour;
    // The wave a flood marked the cell with; -1 not marked.
    std::vector<float> markDelay;
    std::vector<std::uint8_t> net;
    // The valid cells around each cell in the board's order (left, right, upper-left, upper-right,
    // lower-left, lower-right), -1 after the last.
    std::vector<std::array<int, 6>> neighbours;
    // The shape, and the rows in use that move the field up or down.
    BoardGrid geometry;

    // The plain copy of a grid whose cells are all empty or plain coloured bubbles.
    static Field of(const BoardGrid& grid)
    {
        Field field;
        field.columns = grid.columnCount;
        field.rows = grid.rowCount;
        field.startLine = grid.startLine;
        field.width = grid.visibleSize.width;
        field.geometry.setUp({grid.columnCount, grid.rowCount, grid.startLine, grid.mode, grid.visibleSize, false});
        field.geometry.usedRows = grid.usedRows;
        const auto cells = static_cast<std::size_t>(grid.cellCount());
        field.colour.assign(cells, 0);
        field.markDelay.assign(cells, -1.0f);
        field.net.assign(cells, 0);
        field.neighbours.assign(cells, {-1, -1, -1, -1, -1, -1});
        for (int index = 0; index < grid.cellCount(); ++index) {
            const BoardCell& cell = grid.at(index);
            field.colour[static_cast<std::size_t>(index)] = cell.isEmpty() ? 0 : cell.matchColor;
            field.net[static_cast<std::size_t>(index)] = cell.has(BoardCell::Net) ? 1 : 0;
            int count = 0;
            for (const PlateIdx& next : grid.neighbourCells(grid.cellOf(index))) {
                field.neighbours[static_cast<std::size_t>(index)][static_cast<std::size_t>(count++)] =
                    grid.indexOf(next);
            }
        }
        return field;
    }

    int usedRows() const { return geometry.usedRows; }
    // A bubble that goes takes its net with it.
    void empty(int index)
    {
        colour[static_cast<std::size_t>(index)] = 0;
        net[static_cast<std::size_t>(index)] = 0;
    }
    bool isValid(int column, int row) const { return geometry.isValidCell({column, row}); }
    void countUsedRows()
    {
        geometry.usedRows = 0;
        for (int row = rows - 1; row >= 0 && geometry.usedRows == 0; --row) {
            for (int column = 0; column < columns; ++column) {
                if (colour[static_cast<std::size_t>(row * columns + column)] != 0) {
                    geometry.usedRows = row + 1;
                    break;
                }
            }
        }
    }
};

// Scratch a plain implementation keeps between calls so that it does not allocate each time.
struct Scratch {
    std::vector<std::uint8_t> seen;
    std::vector<int> group;
    std::vector<int> stack;
    std::vector<int> falling;
};

// The group of `colour` from `start` (which counts whatever it holds) marked with its waves,
// breadth first: the start with wave 0, each cell of `colour` beside a marked cell of wave w with
// wave w + 1. Its cells in `scratch.group` in the order they were marked. A group smaller than
// `minimum` is unmarked again and counts 0.
inline int markGroup(Field& field, int start, int colour, int minimum, Scratch& scratch)
{
    std::vector<int>& group = scratch.group;
    group.clear();
    group.push_back(start);
    field.markDelay[static_cast<std::size_t>(start)] = 0.0f;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const float wave = field.markDelay[static_cast<std::size_t>(group[i])] + 1.0f;
        for (int next : field.neighbours[static_cast<std::size_t>(group[i])]) {
            if (next < 0) {
                break;
            }
            if (field.markDelay[static_cast<std::size_t>(next)] == -1.0f &&
                field.colour[static_cast<std::size_t>(next)] == colour) {
                field.markDelay[static_cast<std::size_t>(next)] = wave;
                group.push_back(next);
            }
        }
    }
    if (static_cast<int>(group.size()) < minimum) {
        for (int index : group) {
            field.markDelay[static_cast<std::size_t>(index)] = -1.0f;
        }
        return 0;
    }
    return static_cast<int>(group.size());
}

// Every cell unmarked.
inline void clearMarks(Field& field)
{
    std::fill(field.markDelay.begin(), field.markDelay.end(), -1.0f);
}

// The cells of `colour` connected to `start` (which counts whatever it holds), breadth first from
// it, in the order they are found: the group listed, nothing marked.
inline const std::vector<int>& flood(const Field& field, int start, int colour, Scratch& scratch)
{
    scratch.seen.assign(field.colour.size(), 0);
    scratch.group.clear();
    scratch.group.push_back(start);
    scratch.seen[static_cast<std::size_t>(start)] = 1;
    for (std::size_t i = 0; i < scratch.group.size(); ++i) {
        for (int next : field.neighbours[static_cast<std::size_t>(scratch.group[i])]) {
            if (next < 0) {
                break;
            }
            if (scratch.seen[static_cast<std::size_t>(next)] == 0 && field.colour[static_cast<std::size_t>(next)] == colour) {
                scratch.seen[static_cast<std::size_t>(next)] = 1;
                scratch.group.push_back(next);
            }
        }
    }
    return scratch.group;
}

// The non-empty cells that hang neither from the first shown row nor from a net through other
// non-empty cells, rows from the last to the first and columns left to right: the order a drop
// takes them.
inline const std::vector<int>& fallingCells(const Field& field, Scratch& scratch)
{
    scratch.seen.assign(field.colour.size(), 0);
    scratch.stack.clear();
    for (std::size_t index = 0; index < field.colour.size(); ++index) {
        const bool anchored = static_cast<int>(index) / field.columns == field.startLine || field.net[index] != 0;
        if (field.colour[index] != 0 && anchored) {
            scratch.seen[index] = 1;
            scratch.stack.push_back(static_cast<int>(index));
        }
    }
    while (!scratch.stack.empty()) {
        const int cell = scratch.stack.back();
        scratch.stack.pop_back();
        for (int next : field.neighbours[static_cast<std::size_t>(cell)]) {
            if (next < 0) {
                break;
            }
            if (scratch.seen[static_cast<std::size_t>(next)] == 0 && field.colour[static_cast<std::size_t>(next)] != 0) {
                scratch.seen[static_cast<std::size_t>(next)] = 1;
                scratch.stack.push_back(next);
            }
        }
    }
    scratch.falling.clear();
    for (int row = field.rows - 1; row >= 0; --row) {
        for (int column = 0; column < field.columns; ++column) {
            const auto index = static_cast<std::size_t>(row * field.columns + column);
            if (field.colour[index] != 0 && scratch.seen[index] == 0) {
                scratch.falling.push_back(static_cast<int>(index));
            }
        }
    }
    return scratch.falling;
}

// The cell a plain ball aimed along (vx, vy) from `origin` sticks in, stepping 5 px at a time off
// the side walls until it touches a bubble or the top line; (-1, -1) when it leaves the board below
// or touches a bubble before it passed any cell. `steps` counts the steps made.
inline PlateIdx trace(const Field& field, const engine::Vec2& origin, const engine::Vec2& aim, int* steps = nullptr)
{
    constexpr float kWall = 15.0f;
    const BoardGrid::Locator locator(field.geometry);
    const float topLine = field.geometry.topLinePosition().y;
    float sx = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    PlateIdx landing{-1, -1};
    for (int step = 0; step < 1200; ++step) {
        if (steps != nullptr) {
            *steps = step + 1;
        }
        float dx = aim.x / aim.y * 5.0f * sx;
        float dy = 5.0f;
        for (int halvings = 0; dx > 10.0f && halvings < 64; ++halvings) {
            dx /= 2.0f;
            dy /= 2.0f;
        }
        x += dx;
        y += dy;
        engine::Vec2 point{origin.x + x, origin.y + y};
        if (point.x >= field.width - kWall || point.x <= kWall) {
            point.x = point.x <= kWall ? kWall : field.width - kWall;
            sx = -sx;
            x = point.x - origin.x;
            continue;
        }
        if (point.y < -60.0f) {
            return {-1, -1};
        }
        const PlateIdx cell = locator.cellAt(point);
        const bool inGrid = cell.column >= 0 && cell.row >= 0 && cell.column < field.columns && cell.row < field.rows;
        const bool valid = inGrid && field.isValid(cell.column, cell.row);
        const bool empty = inGrid && field.colour[static_cast<std::size_t>(cell.row * field.columns + cell.column)] == 0;
        if (point.y >= topLine) {
            return valid && empty ? cell : landing;
        }
        if (!valid) {
            continue;
        }
        if (!empty) {
            return landing;
        }
        landing = cell;
    }
    // Run out: the shot sticks in the last cell it passed.
    return landing;
}

// What one plain shot did.
struct ShotOutcome {
    PlateIdx landing{-1, -1};
    int popped = 0;
    int dropped = 0;
};

// One plain shot of a ball of `colour`: traced, stuck into its cell, its group of three or more
// popped, what no longer hangs dropped, and the rows in use counted again.
inline ShotOutcome shoot(Field& field, const engine::Vec2& origin, const engine::Vec2& aim, int colour,
                         Scratch& scratch)
{
    ShotOutcome outcome;
    outcome.landing = trace(field, origin, aim);
    if (outcome.landing.column < 0) {
        return outcome;
    }
    const int landed = outcome.landing.row * field.columns + outcome.landing.column;
    field.colour[static_cast<std::size_t>(landed)] = colour;
    outcome.popped = markGroup(field, landed, colour, 3, scratch);
    if (outcome.popped > 0) {
        for (int index : scratch.group) {
            field.empty(index);
        }
    }
    clearMarks(field);
    const std::vector<int>& falling = fallingCells(field, scratch);
    outcome.dropped = static_cast<int>(falling.size());
    for (int index : falling) {
        field.empty(index);
    }
    field.countUsedRows();
    return outcome;
}

// The shooter's help search: the colours of the best and the second best bubble a straight or
// wall-bounced shot can hit, scored by the size of its group (two or more), plus what then falls
// when it is three or more; a netted bubble of a group deeper than any before takes the lead.
// Every ray of the fan is stepped and every step mapped; every bubble hit floods and searches.
inline std::vector<int> findBestShot(Field& field, const engine::Vec2& origin, bool tallScreen, Scratch& scratch)
{
    constexpr float kWall = 15.0f;
    const BoardGrid::Locator locator(field.geometry);
    const float top = std::fmin(field.geometry.cellPosition({0, 0}).y, tallScreen ? 1440.0f : 1280.0f);
    std::vector<std::uint8_t> crossed(field.colour.size(), 0);
    std::vector<std::uint8_t> taken(field.colour.size(), 0);
    std::vector<int> hit;
    for (int ray = 0; ray < 650; ++ray) {
        const float degrees = -65.0f + 0.2f * static_cast<float>(ray);
        const float slope = std::tan((degrees - 90.0f) / 360.0f * 2.0f * 3.1415925f);
        float sx = 1.0f;
        float x = 0.0f;
        float y = 0.0f;
        for (int step = 0; step < 100; ++step) {
            float dx = 20.0f / slope * sx;
            float dy = 20.0f;
            for (int halvings = 0; dx > 20.0f && halvings < 64; ++halvings) {
                dx /= 2.0f;
                dy /= 2.0f;
            }
            x += dx;
            y += dy;
            const engine::Vec2 point{origin.x + x, origin.y + y};
            if (point.x >= field.width - kWall || point.x <= kWall) {
                sx = -sx;
                continue;
            }
            const PlateIdx cell = locator.cellAt(point);
            if (!field.isValid(cell.column, cell.row)) {
                continue;
            }
            if (point.y >= top) {
                break;
            }
            const auto index = static_cast<std::size_t>(cell.row * field.columns + cell.column);
            if (field.colour[index] == 0) {
                crossed[index] = 1;
                continue;
            }
            if (taken[index] == 0) {
                taken[index] = 1;
                hit.push_back(static_cast<int>(index));
            }
            break;
        }
    }
    int best = 0;
    int second = 0;
    int bestColour = 0;
    int secondColour = 0;
    int deepestRow = 0;
    for (int index : hit) {
        bool besideCrossed = false;
        for (int next : field.neighbours[static_cast<std::size_t>(index)]) {
            besideCrossed = besideCrossed || (next >= 0 && crossed[static_cast<std::size_t>(next)] != 0);
        }
        if (!besideCrossed) {
            continue;
        }
        const int colour = field.colour[static_cast<std::size_t>(index)];
        clearMarks(field);
        const int groupSize = markGroup(field, index, colour, 2, scratch);
        const std::vector<int>& group = scratch.group;
        int score = groupSize;
        if (score >= 3) {
            score += static_cast<int>(fallingCells(field, scratch).size());
        }
        if (score > best && colour != 9) {
            if (best >= 1 && second < best) {
                second = best;
                secondColour = bestColour;
            }
            best = score;
            bestColour = colour;
        }
        // The deepest netted bubble of the group, the leftmost of its row.
        int netRow = -1;
        int netColour = 0;
        int netIndex = -1;
        if (groupSize > 0) {
            for (int member : group) {
                const int row = member / field.columns;
                if (field.net[static_cast<std::size_t>(member)] != 0 && row <= field.usedRows() - 1 &&
                    (row > netRow || (row == netRow && member < netIndex))) {
                    netRow = row;
                    netIndex = member;
                    netColour = field.colour[static_cast<std::size_t>(member)];
                }
            }
        }
        if (netRow > deepestRow) {
            deepestRow = netRow;
            if (score >= 1) {
                best = 100;
                bestColour = netColour;
            }
        }
    }
    clearMarks(field);
    std::vector<int> colours;
    if (best > 0) {
        colours.push_back(bestColour);
        if (second > 0) {
            colours.push_back(secondColour);
        }
    }
    return colours;
}

} // namespace plain_board
