/*
 * Builds the starting mask of a field from a named outline and then removes the cells that nothing
 * holds up. The outlines sit in one table of names and functions, which both the name check and
 * the building search. An outline only has to mark cells in a blank mask; make then runs
 * keepHanging over the result, so an outline may cut pieces loose without harm. The random
 * outlines draw from the caller's MakerRandom, so the number and order of draws affect whatever is
 * drawn from it next.
 */
#include "FieldShape.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// With 11 columns, rows 0, 2 and 4 hold 11 cells and rows 1, 3 and 5 hold 10.
int cellsInRow(int columns, int row)
{
    return columns - (row % 2);
}

// A span of `width` cells in the middle of the row, moved by `shift`.
void fillSpan(FieldShape::Mask& mask, int columns, int row, int width, int shift = 0)
{
    const int cells = cellsInRow(columns, row);
    // Width and start are both clamped, so callers may ask for too wide a span or too far a shift.
    // In a row of 11, width 5 starts at 3; a shift of 4 would give 7 and is held at 6, the last
    // start that fits. The row must have at least one cell.
    width = std::clamp(width, 1, cells);
    const int start = std::clamp((cells - width) / 2 + shift, 0, cells - width);
    for (int column = start; column < start + width; ++column) {
        mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
    }
}

// Goes from 0.0 at the top row to 1.0 at the bottom one. A single row counts as the top, which
// also avoids dividing by zero.
double along(int row, int rows)
{
    return rows <= 1 ? 0.0 : static_cast<double>(row) / static_cast<double>(rows - 1);
}

// Rounds to the nearest whole number instead of cutting off, so the end values are met exactly at
// t 0 and 1: from 11 to 3 at t 0.5 is 7.
int lerp(int from, int to, double t)
{
    return static_cast<int>(std::lround(from + (to - from) * t));
}

using Outline = std::function<void(FieldShape::Mask&, int columns, int rows, MakerRandom&)>;

// A new outline needs only a row in the table below. Its function gets an all-false mask and must
// stay within cellsInRow for each row.
struct ShapeRow {
    const char* name;
    Outline outline;
};

const ShapeRow kShapes[] = {
    {"full",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom&) {
         for (int row = 0; row < rows; ++row) {
             fillSpan(mask, columns, row, columns);
         }
     }},
    // Wide at the top, narrowing to a point.
    {"wedge",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom&) {
         for (int row = 0; row < rows; ++row) {
             // With 11 columns and 9 rows the width is 11 at row 0, 7 at row 4 and 3 at row 8.
             fillSpan(mask, columns, row, lerp(columns, 3, along(row, rows)));
         }
     }},
    // Hanging from a narrow top, widening downwards.
    {"bell",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom&) {
         for (int row = 0; row < rows; ++row) {
             // With 11 columns the top row is 11 / 2 + 1 = 6 wide and the bottom row 11.
             fillSpan(mask, columns, row, lerp(columns / 2 + 1, columns, along(row, rows)));
         }
     }},
    {"diamond",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom&) {
         for (int row = 0; row < rows; ++row) {
             const double t = along(row, rows);
             // The fraction rises from 0 at the top to 1 in the middle and falls back to 0. With
             // 11 columns and 9 rows the widths at rows 0, 2, 4 and 8 are 5, 8, 11 and 5.
             fillSpan(mask, columns, row, lerp(5, columns, 1.0 - std::abs(2.0 * t - 1.0)));
         }
     }},
    // Strips hanging from the top with gaps between them.
    {"columns",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom& random) {
         const int width = random.between(2, 3);
         const int gap = random.between(1, 2);
         for (int row = 0; row < rows; ++row) {
             for (int column = 0; column < cellsInRow(columns, row); ++column) {
                 // The pattern repeats every width + gap cells and odd rows read it one cell
                 // further on. For width 2 and gap 1, even rows keep columns 0, 1, 3, 4 and odd
                 // rows 0, 2, 3, 5. Row 0 is filled throughout so that the strips have something
                 // to hang from.
                 if ((column + (row % 2 == 0 ? 0 : 1)) % (width + gap) < width || row == 0) {
                     mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
                 }
             }
         }
     }},
    // A full top with strands hanging down from it.
    {"curtain",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom& random) {
         const int top = random.between(2, 3);
         for (int row = 0; row < rows; ++row) {
             for (int column = 0; column < cellsInRow(columns, row); ++column) {
                 // One column in three is open, and the openings move one column left every two
                 // rows: row 3 leaves out columns 1, 4, 7 and rows 4 and 5 leave out 0, 3, 6.
                 if (row < top || (column + row / 2) % 3 != 2) {
                     mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
                 }
             }
         }
     }},
    // A full field with pockets in it.
    {"holes",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom& random) {
         for (int row = 0; row < rows; ++row) {
             for (int column = 0; column < cellsInRow(columns, row); ++column) {
                 // The first two rows are full and use no random draw; from row 2 on each cell
                 // takes one. Cells cut off by the pockets around them are removed later by
                 // keepHanging.
                 mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = row < 2 || !random.chance(0.14);
             }
         }
     }},
    // A band that swings from side to side.
    {"zigzag",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom& random) {
         const int width = columns / 2 + random.between(0, 2);
         const int swing = (columns - width) / 2;
         for (int row = 0; row < rows; ++row) {
             const int phase = row % 8;
             // One swing takes eight rows, four each way. With 11 columns and width 5 the swing is
             // 3, so the shifts run -3, -1, 1, 3 and then 3, 1, -1, -3. Dividing by 3.0 keeps the
             // steps fractional.
             const int shift = phase < 4 ? lerp(-swing, swing, phase / 3.0) : lerp(swing, -swing, (phase - 4) / 3.0);
             fillSpan(mask, columns, row, row < 2 ? columns : width, shift);
         }
     }},
    // A full top row, then two blocks apart from each other.
    {"split",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom& random) {
         const int gap = random.between(1, 3);
         for (int row = 0; row < rows; ++row) {
             const int cells = cellsInRow(columns, row);
             for (int column = 0; column < cells; ++column) {
                 // Doubling the column measures from the middle without halves, so the real gap
                 // depends on the row. For gap 1, a row of 11 opens only column 5, while a row of
                 // 10 opens columns 4 and 5.
                 const bool inGap = std::abs(2 * column - (cells - 1)) < gap + 1;
                 mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = row < 2 || !inGap;
             }
         }
     }},
    // A roof of full rows on two legs at the sides.
    {"arch",
     [](FieldShape::Mask& mask, int columns, int rows, MakerRandom& random) {
         const int roof = random.between(3, 4);
         // With 11 columns a leg is 3 wide: columns 0 to 2 and 8 to 10 on even rows, 0 to 2 and 7
         // to 9 on odd ones.
         const int leg = columns / 3;
         for (int row = 0; row < rows; ++row) {
             const int cells = cellsInRow(columns, row);
             for (int column = 0; column < cells; ++column) {
                 mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                     row < roof || column < leg || column >= cells - leg;
             }
         }
     }},
};

} // namespace

bool FieldShape::isKnown(const std::string& name)
{
    return std::any_of(std::begin(kShapes), std::end(kShapes), [&name](const ShapeRow& row) { return name == row.name; });
}

// The mask is a full rectangle; the spare last place of each odd row stays false. An unknown name
// gives an all-false mask and no error, so names are to be checked with isKnown beforehand.
FieldShape::Mask FieldShape::make(const std::string& name, int columns, int rows, MakerRandom& random)
{
    Mask mask(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(columns), false));
    for (const ShapeRow& row : kShapes) {
        if (name == row.name) {
            row.outline(mask, columns, rows, random);
            break;
        }
    }
    keepHanging(mask, columns);
    return mask;
}

// Cell (4, 2) touches columns 3 and 4 in rows 1 and 3, while cell (4, 1) touches columns 4 and 5
// in rows 0 and 2. Cells off the grid are left out, so the corner (0, 0) has just two neighbours,
// (1, 0) and (0, 1).
std::vector<std::pair<int, int>> FieldShape::neighbours(int column, int row, int columns, int rows)
{
    // Rows above and below start half a cell further left on an even row.
    const int diagonal = row % 2 == 1 ? column : column - 1;
    const std::pair<int, int> candidates[6] = {{column - 1, row},   {column + 1, row},      {diagonal, row - 1},
                                               {diagonal + 1, row - 1}, {diagonal, row + 1}, {diagonal + 1, row + 1}};
    std::vector<std::pair<int, int>> result;
    for (const auto& [c, r] : candidates) {
        if (onGrid(c, r, columns, rows)) {
            result.emplace_back(c, r);
        }
    }
    return result;
}

// Floods from the filled cells of the top row through filled neighbours and keeps what it reaches.
// Each row of the mask must be at least `columns` long.
void FieldShape::keepHanging(Mask& mask, int columns)
{
    const int rows = static_cast<int>(mask.size());
    if (rows == 0) {
        return;
    }
    Mask reached(mask.size(), std::vector<bool>(static_cast<std::size_t>(columns), false));
    std::vector<std::pair<int, int>> open;
    for (int column = 0; column < columns; ++column) {
        if (mask[0][static_cast<std::size_t>(column)]) {
            reached[0][static_cast<std::size_t>(column)] = true;
            open.emplace_back(column, 0);
        }
    }
    while (!open.empty()) {
        const auto [column, row] = open.back();
        open.pop_back();
        for (const auto& [c, r] : neighbours(column, row, columns, rows)) {
            if (mask[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] &&
                !reached[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
                // Marking a cell as it is pushed, not as it is popped, keeps it from entering the
                // list twice.
                reached[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
                open.emplace_back(c, r);
            }
        }
    }
    // The mask is overwritten only once the flood is over, because the flood reads it.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                reached[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] && onGrid(column, row, columns, rows);
        }
    }
}
