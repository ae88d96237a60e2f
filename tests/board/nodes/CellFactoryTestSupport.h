#pragma once

// A board test for the factories: every level static they read back at its start value, the
// board's random pool fed draw by draw, and a way to read what a made cell carries.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubble.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "level_data/LevelData.h"

namespace board_test {

class CellFactoryTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        resetLevel();
    }
    void TearDown() override
    {
        resetLevel();
        BoardTest::TearDown();
    }

    static void resetLevel()
    {
        LevelData::mode = 0;
        LevelData::cy = 12;
        LevelData::randomIds.clear();
        LevelData::defeatData = DefeatData();
        for (auto& group : LevelData::lumoTapRandomColors) {
            group.clear();
        }
        LevelData::lumoTapRandomIsGlobal.fill(false);
    }

    // The next draws of the board's pool, first draw first.
    static void feedPool(std::initializer_list<int> draws)
    {
        std::vector<int>& pool = LayerBubbleBoard::rands;
        pool.insert(pool.begin(), draws.begin(), draws.end());
        std::reverse(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(draws.size()));
    }

    // Leaves the group-colour run memory empty (two draws of the pool).
    static void forgetGroupColor()
    {
        feedPool({0, 0});
        NodeBubble::pickGroupColor(32);
        NodeBubble::pickGroupColor(31);
    }

    // The texts of the number labels on a cell.
    static std::vector<std::string> labels(const NodeBubble* cell)
    {
        std::vector<std::string> texts;
        for (const engine::Node* child : cell->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
                texts.push_back(label->getString());
            } else if (const auto* atlas = dynamic_cast<const engine::LabelAtlas*>(child)) {
                texts.push_back(atlas->getString());
            }
        }
        return texts;
    }

    // The layers a cell carries, as their numbers.
    static std::vector<int> layersOf(const NodeBubble* cell)
    {
        std::vector<int> on;
        for (int i = 0; i < kBubbleLayerCount; ++i) {
            if (cell->layers[static_cast<std::size_t>(i)]) {
                on.push_back(i);
            }
        }
        return on;
    }

    // The cell on the field, so that it lives through the frames a test steps.
    NodeBubble* keep(NodeBubble* cell)
    {
        if (cell != nullptr) {
            field->addChild(cell);
        }
        return cell;
    }
};

} // namespace board_test
