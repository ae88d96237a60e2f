/*
 * Turns the route points of a level into grid cells and works out, reading the field only, where a
 * boss's throw finds room. shouldRefill and turn both go through usableCells, so they agree on
 * where a route ends, and both leave point 0 out of the search for gaps. pickThrowable stands
 * apart and maps a draw to an index.
 */
#include "board/BossRoutes.h"

#include "board/BoardGrid.h"

namespace {

// Farther than any field reaches: a point beyond it names no cell.
constexpr float kFar = 1.0e6f;

} // namespace

PlateIdx BossRoutes::cellOf(const FieldPoint& point)
{
    // The negated test also turns away NaN, which fails every comparison; casting NaN or a value
    // too large for int would be undefined.
    if (!(point.x > -kFar && point.x < kFar && point.y > -kFar && point.y < kFar)) {
        return {-1, -1};
    }
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

std::vector<PlateIdx> BossRoutes::usableCells(const BoardGrid& grid, const std::vector<FieldPoint>& route)
{
    std::vector<PlateIdx> cells;
    for (const FieldPoint& point : route) {
        const PlateIdx cell = cellOf(point);
        if (!grid.inGrid(cell)) {
            break;
        }
        cells.push_back(cell);
    }
    return cells;
}

bool BossRoutes::shouldRefill(const BoardGrid& grid, const std::vector<std::vector<FieldPoint>>& routes)
{
    for (const std::vector<FieldPoint>& route : routes) {
        const std::vector<PlateIdx> cells = usableCells(grid, route);
        for (std::size_t j = 1; j < cells.size(); ++j) {
            if (grid.at(cells[j]).isEmpty()) {
                return true;
            }
        }
    }
    return false;
}

BossRoutes::Turn BossRoutes::turn(const BoardGrid& grid, const std::vector<std::vector<FieldPoint>>& routes)
{
    Turn turn;
    turn.routes.reserve(routes.size());
    for (const std::vector<FieldPoint>& route : routes) {
        Push push;
        push.cells = usableCells(grid, route);
        for (std::size_t j = 1; j < push.cells.size(); ++j) {
            if (!grid.at(push.cells[j]).isEmpty()) {
                continue;
            }
            const int point = static_cast<int>(j);
            // `result` keeps the highest gap of all routes, `firstEmpty` the lowest of this one:
            // with points 2 and 4 empty, they become at least 4 and exactly 2.
            turn.result = point > turn.result ? point : turn.result;
            if (push.firstEmpty == 0) {
                push.firstEmpty = point;
            }
        }
        turn.routes.push_back(std::move(push));
    }
    return turn;
}

int BossRoutes::pickThrowable(const std::vector<int>& weights, int draw)
{
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // With weights 30 and 20, draw 29 gives 0, draw 30 gives 1 and draw 50 gives -1.
        if (sum > draw) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
