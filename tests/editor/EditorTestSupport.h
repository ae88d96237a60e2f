#pragma once

// Shared by the level editor's tests: a level written as the game ships it, the editor layer
// built on it in a running scene, the saved game and the editor's files in a scratch folder, and
// every static the editor and the board share set back before and after each test.

#include <sstream>
#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCoreSurround.h"
#include "board/nodes/NodeBubbleKind15.h"
#include "board/nodes/NodeBubbleKind2.h"
#include "board/nodes/NodeBubbleKind27.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleLeaf.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "board/nodes/NodeSalesgirlRpcKill.h"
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

    // The editor on a field drawn as board_test::fieldFrom draws the play field: the same picture
    // gives both fields the same cells (digits are plain colours; h, t, s, g, k, l, p and # the
    // kinds the play field's picture names). The field has no start line and no marks.
    LevelEditorLayer* openPicture(const std::vector<std::string>& picture, int columns = 11, int level = 851)
    {
        static const int kColourCodes[] = {-1, 1, 2, 3, 0, 69, 70};
        const int rows = static_cast<int>(picture.size());
        std::string text = "M 0\nS " + std::to_string(columns) + "/" + std::to_string(rows) +
                           "\nSL 0\nL 0/20\nST 0/0/900\n";
        struct Special {
            PlateIdx cell;
            std::string token;
        };
        std::vector<Special> specials;
        for (int row = 0; row < rows; ++row) {
            std::istringstream words(picture[static_cast<std::size_t>(row)]);
            std::string token;
            for (int column = 0; words >> token && column < columns; ++column) {
                if (token == ".") {
                    continue;
                }
                if (token.size() == 1 && token[0] >= '1' && token[0] <= '6') {
                    text += "B " + std::to_string(column) + "/" + std::to_string(rows - 1 - row) + "/" +
                            std::to_string(kColourCodes[token[0] - '0']) + "/0/-1/-1/-1\n";
                } else {
                    specials.push_back({{column, row}, token});
                }
            }
        }
        openEditor(level, text);
        for (const Special& special : specials) {
            const int number = special.token.size() > 1 ? std::stoi(special.token.substr(1)) : 0;
            NodeBubble* node = nullptr;
            switch (special.token[0]) {
            case 'h': node = NodeSalesgirlRpcKill::create(number); break;
            case 't': node = NodeBubbleCoreSurround::create(number); break;
            case 's': {
                auto* spinner = NodeBubbleKind38::create();
                spinner->angle = number;
                node = spinner;
                break;
            }
            case 'g': node = NodeBubbleRotator::create(); break;
            case 'k': node = NodeBubbleKind27::create(); break;
            case 'l': node = NodeBubbleLeaf::create(); break;
            case 'p': node = NodeBubbleKind15::create(); break;
            default: node = NodeBubbleKind2::create(); break;
            }
            put(special.cell, node);
        }
        // The running events' tickets reserve the bubbles they picked; the rules start unmarked.
        editor->clearMarks();
        editor->countBoardColors();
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
