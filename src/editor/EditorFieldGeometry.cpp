/*
 * Converts between cells and points on a staggered bubble field. Row 0 is the top row while y
 * grows upward, and odd rows sit half a cell to the right. setUp must run first: cellPosition and
 * cellAtPosition share its cell width and row step, and have to change together to stay inverse.
 */
#include "editor/EditorFieldGeometry.h"

#include <cmath>

namespace {

// Half the square root of 3: the row distance at which touching circles of one cell width nest
// into each other.
constexpr float kRowHeightShare = 1.732050807569f * 0.5f;
constexpr float kTopLineColumnShift = 30.0f;
constexpr float kTopLineX = 360.0f;
constexpr float kTopLineHalfBubble = 60.0f;
constexpr float kTopLineLift = -3.0f;

int truncated(float value)
{
    // Wild points (a touch far off the board) stay far off rather than wrapping.
    constexpr float kFar = 1.0e6f;
    // Written as a negated comparison so that NaN ends here too. Converting NaN or an out-of-range
    // float to int is undefined.
    if (!(value > -kFar)) {
        return -static_cast<int>(kFar);
    }
    if (!(value < kFar)) {
        return static_cast<int>(kFar);
    }
    return static_cast<int>(value);
}

} // namespace

void EditorFieldGeometry::setUp(int columns, int rows, int startLine, float cellWidth)
{
    _shape.columnCount = columns;
    _shape.rowCount = rows;
    _shape.startLine = startLine;
    _cellWidth = cellWidth;
    // Cut to whole points: a cell width of 72 gives 62.35, so a step of 62.
    _rowStep = truncated(cellWidth * kRowHeightShare);
}

engine::Vec2 EditorFieldGeometry::cellPosition(const PlateIdx& cell) const
{
    const float column = static_cast<float>(cell.column);
    const float x = (cell.row & 1) == 0 ? _cellWidth * column + _cellWidth / 2.0f + kSideMargin
                                        : _cellWidth * column + _cellWidth + kSideMargin;
    // The row offset is counted in whole rows of whole points.
    const long long rowsUp = static_cast<long long>(rows()) - 1 - cell.row;
    const float y = _cellWidth / 2.0f + static_cast<float>(rowsUp * _rowStep);
    return {x, y};
}

PlateIdx EditorFieldGeometry::cellAtPosition(const engine::Vec2& point) const
{
    // Guards the divisions below, also against a NaN width.
    if (_rowStep <= 0 || !(_cellWidth > 0.0f)) {
        return {-1, -1};
    }
    const float lifted = point.y - _cellWidth / 2.0f - static_cast<float>(_rowStep / 2);
    // A row's band reaches half a step either side of its centre. With 10 rows, width 72 and step
    // 62, row 3 has its centre at y 408; lifted is 341, or 5.5 steps, and 9 - 5.5 = 3.5 truncates
    // to 3. The result is not limited to the field's rows.
    const int row = truncated(static_cast<float>(rows() - 1) - lifted / static_cast<float>(_rowStep));
    float x = point.x - kSideMargin;
    // The row has to be known first, because it decides whether the half-cell shift is taken off
    // x.
    if ((row & 1) != 0) {
        x -= _cellWidth / 2.0f;
    }
    return {truncated(x / _cellWidth), row};
}

engine::Vec2 EditorFieldGeometry::topLinePosition(float bubbleScale) const
{
    const float x = static_cast<float>(startLine()) * kTopLineColumnShift + kTopLineX;
    // At scale 1 the line lies 57 points above the centre of the start line's row.
    const float y = cellPosition({0, startLine()}).y + bubbleScale * kTopLineHalfBubble + kTopLineLift;
    return {x, y};
}
