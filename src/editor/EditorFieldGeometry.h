#pragma once

#include "board/BoardGrid.h"
#include "board/PlateIdx.h"
#include "engine/base/Geometry.h"

// Where the level editor draws its cells. The editor's field stands in a scroll view and is laid
// out from the bottom of its board node: the last row sits at half a cell above the node's
// origin and each row above it one row height higher, where the row height is the cell width
// times sqrt(3) / 2 cut to whole points. There is no rotating board and no scroll offset.
//
// The neighbourhood of a cell is the play field's (BoardGrid): only the shape is set here.
class EditorFieldGeometry {
public:
    static constexpr float kSideMargin = 2.0f;

    // A field of `columns` x `rows`, shown rows from `startLine`, `cellWidth` points wide a cell.
    void setUp(int columns, int rows, int startLine, float cellWidth);

    int columns() const { return _shape.columnCount; }
    int rows() const { return _shape.rowCount; }
    int startLine() const { return _shape.startLine; }
    float cellWidth() const { return _cellWidth; }
    // The row height in whole points.
    int rowStep() const { return _rowStep; }

    engine::Vec2 cellPosition(const PlateIdx& cell) const;
    // The cell under a point, truncated toward zero as the editor always did: a point up to one
    // and a half rows above row 0 still maps to row 0. Cells outside the grid come back as they
    // are; the caller tests them.
    PlateIdx cellAtPosition(const engine::Vec2& point) const;
    // The marker above the first shown row.
    engine::Vec2 topLinePosition(float bubbleScale) const;

    bool inGrid(const PlateIdx& cell) const { return _shape.inGrid(cell); }
    bool isValidCell(const PlateIdx& cell) const { return _shape.isValidCell(cell); }
    NeighbourCells neighbourCells(const PlateIdx& cell) const { return _shape.neighbourCells(cell); }

private:
    BoardGrid _shape;
    float _cellWidth = 0.0f;
    int _rowStep = 0;
};
