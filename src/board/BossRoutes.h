#pragma once

#include <vector>

#include "board/PlateIdx.h"
#include "level_data/FieldPoint.h"

class BoardGrid;

// The boss's routes as plain functions of the field's model. A route's point 0 is its skull, the
// points after it the cells its thrown bubbles travel through. A point outside the grid (a level
// file may name one) ends the route there: nothing is pushed past it.
class BossRoutes {
public:
    // The cell a route point names; (-1, -1) for a point no field could hold.
    static PlateIdx cellOf(const FieldPoint& point);
    // The route's cells inside the grid, from the skull up to the first point outside; empty when
    // the skull itself lies outside.
    static std::vector<PlateIdx> usableCells(const BoardGrid& grid, const std::vector<FieldPoint>& route);
    // Some route has an empty cell among its points after the skull.
    static bool shouldRefill(const BoardGrid& grid, const std::vector<std::vector<FieldPoint>>& routes);

    struct Push {
        // The route's usable cells and its first empty point (0: full, nothing pushed).
        std::vector<PlateIdx> cells;
        int firstEmpty = 0;
    };
    struct Turn {
        // The highest point index of any route that was empty.
        int result = 0;
        std::vector<Push> routes;
    };
    // One throw of the boss: each route with a gap pushes its bubbles one point on, from its first
    // empty point back to point 1, where the thrown bubble comes in. Reads the field only.
    static Turn turn(const BoardGrid& grid, const std::vector<std::vector<FieldPoint>>& routes);
    // The throwable whose running sum of weights first passes the draw (0..99), or -1 for a plain
    // bubble.
    static int pickThrowable(const std::vector<int>& weights, int draw);
};
