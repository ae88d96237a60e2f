#pragma once

// Shared by the level editor's tests: a level written as the game ships it, the editor layer
// built on it in a running scene, the saved game and the editor's files in a scratch folder, and
// every static the editor and the board share set back before and after each test.

#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "board/nodes/NodeBubble.h"
#include "editor/LevelEditorLayer.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelDataTestSupport.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "stores/ItemLevelQuest.h"

namespace editor_test {

class EditorTest : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        level_test::resetLevelData();
        resetEditorStatics();
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
    }
    void TearDown() override
    {
        editor = nullptr;
        resetEditorStatics();
        level_test::resetLevelData();
        PlayLayerTest::TearDown();
    }

    static void resetEditorStatics()
    {
        LevelEditorLayer::rands.clear();
        LevelEditorLayer::instance = nullptr;
        LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
        ItemLevelQuest::tempCount = 0;
    }

    // A line-format level: the header lines, then one "B" line per cell given as
    // {column, row from the bottom, code}.
    struct Cell {
        int column;
        int row;
        int code;
        int subType = 0;
    };
    static std::string levelText(const std::string& header, const std::vector<Cell>& cells)
    {
        std::string text = header;
        for (const Cell& cell : cells) {
            text += "B " + std::to_string(cell.column) + "/" + std::to_string(cell.row) + "/" +
                    std::to_string(cell.code) + "/" + std::to_string(cell.subType) + "/-1/-1/-1\n";
        }
        return text;
    }
    // The editor on level `level` read from `text`.
    LevelEditorLayer* openEditor(int level, const std::string& text)
    {
        writeLevel("airport/import" + std::to_string(level), text);
        return openEditor(level);
    }
    LevelEditorLayer* openEditor(int level)
    {
        LevelData::setCurrentLevel(level);
        editor = LevelEditorLayer::create();
        scene->addChild(editor);
        return editor;
    }

    NodeBubble* at(int column, int row) const { return editor->bubbleAt({column, row}); }
    // The kind of every slot, rows top first.
    std::vector<std::vector<int>> editorKinds() const
    {
        std::vector<std::vector<int>> out;
        for (const auto& line : editor->grid) {
            std::vector<int> row;
            for (const NodeBubble* node : line) {
                row.push_back(node->type);
            }
            out.push_back(row);
        }
        return out;
    }
    // A touch on the centre of a cell, as a finger gives it.
    void touchCell(const PlateIdx& cell)
    {
        const engine::Vec2 point = editor->boardNode->convertToWorldSpace(editor->cellPosition(cell));
        dispatcher()->injectTouchBegan(2, point.x, point.y);
        dispatcher()->injectTouchEnded(2, point.x, point.y);
    }
    // The node in the cell from now on (the old one leaves the board).
    template <typename T>
    T* put(const PlateIdx& cell, T* node)
    {
        editor->boardNode->addChild(node);
        editor->placeBubble(cell, node, true);
        return node;
    }
    // A shot of the loaded ball straight into `target`, as if the aim had traced it there; the
    // frames until it has landed.
    void shootInto(const PlateIdx& target)
    {
        editor->aimPoints = {LevelEditorLayer::bottomBubblePoses[0], editor->cellPosition(target)};
        editor->passPath = editor->aimPoints;
        editor->landingCell = target;
        editor->exitFlag = false;
        editor->fireShot();
        const float seconds = editor->aimPoints[0].distance(editor->aimPoints[1]) / 2000.0f;
        step(static_cast<int>(seconds * 60.0f) + 2);
    }
    void pressKey(engine::EventKeyboard::KeyCode key)
    {
        dispatcher()->injectKey(key, true);
        dispatcher()->injectKey(key, false);
    }

    LevelEditorLayer* editor = nullptr;
};

// Colour codes of the line format: 1 red, 2 yellow, 3 green, 0 blue.
constexpr int kRed = 1;
constexpr int kYellow = 2;
constexpr int kGreen = 3;
constexpr int kBlue = 0;

} // namespace editor_test
