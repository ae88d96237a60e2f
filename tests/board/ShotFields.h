#pragma once

// Fields of plain bubbles as large as the game's largest (10, 11 or 12 columns, 1,000 to 1,224
// slots), filled to their last rows as a level is, and a player's game of shots at one: seeded
// aims across the whole fan, two in three with a ball of a colour the ball lands beside, so that
// some shots match, some of those drop what hung from their group and the others miss. The tests
// hold the board's rules to the plain ones on them; the benchmarks time both on them.

#include <cmath>
#include <cstdint>
#include <vector>

#include "PlainBoard.h"
#include "board/AimTrace.h"
#include "board/BoardGrid.h"
#include "board/ColorFlood.h"
#include "board/SupportSearch.h"

namespace shot_fields {

const engine::Vec2 kOrigin{360.0f, 170.0f};

// The field's rows for its columns: 100 rows of 10 or 11 columns, 102 of 12.
inline int rowsFor(int columns)
{
    return columns == 12 ? 102 : 100;
}

class Seeded {
public:
    explicit Seeded(std::uint32_t seed) : _seed(seed) {}
    int below(int bound)
    {
        _seed = _seed * 1103515245u + 12345u;
        return static_cast<int>((_seed >> 16) & 0x7fff) % bound;
    }

private:
    std::uint32_t _seed;
};

// Colours in runs, as levels draw them; the last eight filled rows thin out downwards, so their
// bubbles hang from few others; the last two rows are empty for the shots to land in.
inline BoardGrid fullField(int columns, std::uint32_t seed)
{
    const int rows = rowsFor(columns);
    const int filledRows = rows - 2;
    BoardGrid grid;
    grid.setUp({columns, rows, 0, 0, {720.0f, 1280.0f}, false});
    Seeded random(seed);
    for (int row = 0; row < filledRows; ++row) {
        const int fromBottom = filledRows - row;
        // Percent of the cells filled: the rows near the bottom are ragged.
        const int density = fromBottom > 8 ? 97 : 30 + fromBottom * 8;
        for (int column = 0; column < columns; ++column) {
            if (!grid.isValidCell({column, row}) || random.below(100) >= density) {
                continue;
            }
            int colour = 1 + random.below(5);
            const int roll = random.below(4);
            const PlateIdx left{column - 1, row};
            const PlateIdx above{column, row - 1};
            if (roll < 2 && grid.inGrid(left) && !grid.at(left).isEmpty()) {
                colour = grid.at(left).matchColor;
            } else if (roll == 2 && grid.inGrid(above) && !grid.at(above).isEmpty()) {
                colour = grid.at(above).matchColor;
            }
            grid.setFacts(grid.indexOf({column, row}), BoardCell::plain(colour));
        }
    }
    // What no longer hangs after the thinning is left out, as a level never holds it.
    plain_board::Field plain = plain_board::Field::of(grid);
    plain_board::Scratch scratch;
    for (int index : plain_board::fallingCells(plain, scratch)) {
        grid.setEmpty(index);
    }
    grid.usedRows = grid.countUsedRows();
    grid.scanKinds();
    return grid;
}

// The same with a net on about one bubble in thirty, so that the help search's rescue of a deep
// netted group comes into play.
inline BoardGrid nettedField(int columns, std::uint32_t seed)
{
    BoardGrid grid = fullField(columns, seed);
    Seeded random(seed + 1);
    for (int index = 0; index < grid.cellCount(); ++index) {
        if (!grid.at(index).isEmpty() && random.below(30) == 0) {
            BoardCell netted = grid.at(index);
            netted.flags |= BoardCell::Net;
            grid.setFacts(index, netted);
        }
    }
    return grid;
}

struct Shot {
    engine::Vec2 aim;
    int colour = 0;
};

// A shot at the field as it stands: the aim within 60 degrees of straight up; two balls in three
// take the colour of a bubble beside the cell they will land in, the others a colour at random.
inline Shot shotAt(const plain_board::Field& field, Seeded& random)
{
    constexpr float kPi = 3.1415925f;
    const float degrees = static_cast<float>(random.below(1200)) / 10.0f - 60.0f;
    Shot shot;
    shot.aim = {std::sin(degrees / 180.0f * kPi) * 400.0f, std::cos(degrees / 180.0f * kPi) * 400.0f};
    shot.colour = 1 + random.below(5);
    const PlateIdx landing = plain_board::trace(field, kOrigin, shot.aim);
    if (random.below(3) != 0 && landing.column >= 0) {
        for (int next : field.neighbours[static_cast<std::size_t>(landing.row * field.columns + landing.column)]) {
            if (next >= 0 && field.colour[static_cast<std::size_t>(next)] != 0) {
                shot.colour = field.colour[static_cast<std::size_t>(next)];
                break;
            }
        }
    }
    return shot;
}

// A game of `count` shots, seeded, each at the field as the shots before it left it (played the
// plain way).
inline std::vector<Shot> playerShots(const BoardGrid& start, int count, std::uint32_t seed)
{
    plain_board::Field field = plain_board::Field::of(start);
    plain_board::Scratch scratch;
    Seeded random(seed);
    std::vector<Shot> shots;
    for (int i = 0; i < count; ++i) {
        shots.push_back(shotAt(field, random));
        plain_board::shoot(field, kOrigin, shots.back().aim, shots.back().colour, scratch);
    }
    return shots;
}

// `count` shots of the same kind, seeded, each at the field as it stands.
inline std::vector<Shot> shotsAt(const BoardGrid& grid, int count, std::uint32_t seed)
{
    const plain_board::Field field = plain_board::Field::of(grid);
    Seeded random(seed);
    std::vector<Shot> shots;
    for (int i = 0; i < count; ++i) {
        shots.push_back(shotAt(field, random));
    }
    return shots;
}

// One plain shot on the board's model as the play layer runs it: the trace at the release, the
// ball into its cell, its group of three or more marked and popped, the support search and the
// drop, the rows in use counted again. The board's scan after the shot is not part of it.
class BoardShot {
public:
    plain_board::ShotOutcome shoot(BoardGrid& grid, const Shot& shot)
    {
        plain_board::ShotOutcome outcome;
        _conditions.origin = kOrigin;
        AimTrace::trace(grid, _conditions, shot.aim, _aim);
        if (_aim.shotOffBoard || !grid.isValidCell(_aim.landingCell)) {
            return outcome;
        }
        outcome.landing = _aim.landingCell;
        grid.setFacts(grid.indexOf(_aim.landingCell), BoardCell::plain(shot.colour));
        if (_flood.collectColorGroup(grid, _aim.landingCell, shot.colour, 3, 0, false) >= 3) {
            outcome.popped = static_cast<int>(_flood.collected().size());
            for (int index : _flood.collected()) {
                grid.setEmpty(index);
            }
        }
        grid.clearMarks();
        _support.markConnectedToTop(grid);
        const std::vector<int>& falling = _support.fallingCells(grid);
        outcome.dropped = static_cast<int>(falling.size());
        for (int index : falling) {
            grid.setEmpty(index);
        }
        grid.usedRows = grid.countUsedRows();
        return outcome;
    }
    const ColorFlood& flood() const { return _flood; }
    SupportSearch& support() { return _support; }

private:
    AimConditions _conditions;
    AimResult _aim;
    ColorFlood _flood;
    SupportSearch _support;
};

} // namespace shot_fields
