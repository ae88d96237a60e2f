#pragma once

// A player that plays a level by touches alone: for the loaded ball it sweeps the aims, lets the
// board trace each one, and takes the aim whose landing cell joins the biggest group of the ball's
// colour (else the highest landing). The board decides everything else, as it does for a person.

#include <cmath>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "engine/base/Geometry.h"

namespace board_test {

class TouchPlayer {
public:
    explicit TouchPlayer(LayerBubbleBoard* board) : _board(board) {}

    // The aim (from the shooter) for the next shot.
    engine::Vec2 chooseAim()
    {
        const int colour = _board->shooterQueue.empty() ? 0 : _board->shooterQueue.front()->color;
        engine::Vec2 best{0.0f, 300.0f};
        int bestGroup = -1;
        int bestRow = 1 << 30;
        constexpr float kPi = 3.14159265f;
        for (int degrees = -62; degrees <= 62; degrees += 2) {
            const float radians = static_cast<float>(degrees) * kPi / 180.0f;
            const engine::Vec2 aim{300.0f * std::sin(radians), 300.0f * std::cos(radians)};
            _board->updateAimLine(aim);
            const PlateIdx cell = _board->landingCell;
            if (!_board->field.isValidCell(cell)) {
                continue;
            }
            const int group = groupBeside(cell, colour);
            if (group > bestGroup || (group == bestGroup && cell.row < bestRow)) {
                bestGroup = group;
                bestRow = cell.row;
                best = aim;
            }
        }
        return best;
    }

private:
    // How many bubbles of `colour` the cell would join (touching it, and connected to those).
    int groupBeside(const PlateIdx& cell, int colour) const
    {
        std::vector<PlateIdx> open;
        std::vector<PlateIdx> seen{cell};
        auto known = [&seen](const PlateIdx& at) {
            for (const PlateIdx& other : seen) {
                if (other.column == at.column && other.row == at.row) {
                    return true;
                }
            }
            return false;
        };
        open.push_back(cell);
        int count = 0;
        while (!open.empty()) {
            const PlateIdx at = open.back();
            open.pop_back();
            for (NodeBubble* next : _board->neighbourNodes(at)) {
                const PlateIdx nextCell{next->column, next->row};
                if (known(nextCell) || !next->isPlainColored() || next->color != colour) {
                    continue;
                }
                seen.push_back(nextCell);
                open.push_back(nextCell);
                ++count;
            }
        }
        return count;
    }

    LayerBubbleBoard* _board;
};

} // namespace board_test
