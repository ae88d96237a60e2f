// The editing keys: copy and paste a cell, and save the field as a plain-text line-format level.

#include <string>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "editor/LevelEditorLayer.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelData.h"

namespace {

// The line-format cell codes of what the board's rules put on the field by themselves: plain
// bubbles by colour and the four specials a gift box turns into.
struct MadeCellCode {
    int kind;
    int color;
    int code;
};
constexpr MadeCellCode kMadeCellCodes[] = {
    {BubbleColored, ColorRed, 1},    {BubbleColored, ColorYellow, 2}, {BubbleColored, ColorGreen, 3},
    {BubbleColored, ColorBlue, 0},   {BubbleColored, ColorPurple, 69}, {BubbleColored, ColorPink, 70},
    {BubbleKind3, 0, 8},             {BubbleKind4, 0, 5},             {BubbleKind7, 0, 6},
    {BubbleGreenProp, 0, 7},
};
constexpr int kNoCode = -1;

int madeCellCode(int kind, int color)
{
    for (const MadeCellCode& entry : kMadeCellCodes) {
        if (entry.kind == kind && (kind != BubbleColored || entry.color == color)) {
            return entry.code;
        }
    }
    return kNoCode;
}

} // namespace

void LevelEditorLayer::copySelectedCell()
{
    const PlateIdx cell = selectedCell;
    if (cell.column < 0 || cell.row < LevelData::startLine || cell.row >= rows ||
        cell.column >= ((cell.row & 1) == 0 ? columns : columns - 1)) {
        return;
    }
    const NodeBubble* node = grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    BubbleData record;
    if (savedRecord(*node, cell, &record)) {
        clipboard = record;
    } else if (node->isEmpty()) {
        clipboard = BubbleData();
        clipboard.gridX = cell.column;
        clipboard.gridY = cell.row;
        clipboard.typeID = kEmptyCellCode;
    } else {
        engine::log("level editor: the cell (%d, %d) holds nothing a level file can say; nothing copied", cell.column,
                    cell.row);
    }
}

void LevelEditorLayer::pasteOntoSelectedCell()
{
    if (clipboard.typeID == kNothingCopied) {
        return;
    }
    const PlateIdx cell = selectedCell;
    if (cell.column < 0 || cell.column >= columns || cell.row < 0 || cell.row >= rows) {
        return;
    }
    NodeBubble* node = nullptr;
    if (clipboard.typeID == kEmptyCellCode) {
        node = NodeBubbleEmpty::create();
    } else {
        node = NodeBubble::createFromFields(clipboard.typeID, clipboard.normalBubbleSubType, clipboard.dataValue,
                                            clipboard.overlays, clipboard.randomBubbleId, cell.column, cell.row);
    }
    if (node == nullptr) {
        return;
    }
    node->column = cell.column;
    node->row = cell.row;
    boardNode->addChild(node);
    if (clipboard.typeID == kEmptyCellCode) {
        node->levelRecord = clipboard;
        node->levelRecord.gridX = cell.column;
        node->levelRecord.gridY = cell.row;
    } else {
        keepRecord(node, clipboard, cell);
    }
    placeBubble(cell, node, true);
}

bool LevelEditorLayer::savedRecord(const NodeBubble& node, const PlateIdx& cell, BubbleData* record) const
{
    if (node.isEmpty()) {
        return false;
    }
    if (_recordedNodes.count(&node) != 0) {
        *record = node.levelRecord;
    } else {
        // A node the board's rules made has no record of its own: it is saved as what it is, not
        // as an all-zero record on the top-left cell.
        const int color = node.type == BubbleColored ? node.color : 0;
        const int code = madeCellCode(node.type, color);
        if (code == kNoCode) {
            return false;
        }
        *record = BubbleData();
        record->typeID = code;
        record->dataValue = kNoCode;
        if (const NodeBubbleColored* colored = node.asColored(); colored != nullptr && node.type == BubbleColored) {
            const int second = madeCellCode(BubbleColored, colored->secondColor);
            record->dataValue = colored->secondColor != 0 ? second : kNoCode;
        }
    }
    record->gridX = cell.column;
    record->gridY = cell.row;
    return record->typeID >= 0;
}

std::string LevelEditorLayer::levelFileText() const
{
    // The level's own mode, width and start line: a level saved unchanged reads back as itself.
    std::string text = LevelData::toLineFormatString(LevelData::mode, LevelData::cx);
    text += "SL " + std::to_string(LevelData::startLine) + "\n";
    // The reader lowers every row by one when the start line is 1: the file counts one higher.
    const long long rowShift = LevelData::startLine == 1 ? 1 : 0;
    auto fileRow = [rowShift](long long row) {
        return static_cast<std::int32_t>(row + rowShift);
    };
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            BubbleData record;
            if (!savedRecord(*grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], {column, row},
                             &record)) {
                continue;
            }
            record.gridY = fileRow(static_cast<long long>(rows) - 1 - row);
            text += LevelData::toLineFormatCellLine(record);
        }
    }
    for (BubbleData record : _offFieldRecords) {
        record.gridY = fileRow(record.gridY);
        text += LevelData::toLineFormatCellLine(record);
    }
    return text;
}

std::string LevelEditorLayer::levelFilePath() const
{
    return std::string(kLevelFolder) + std::to_string(levelNumber);
}

bool LevelEditorLayer::saveLevel()
{
    const std::string path = levelFilePath();
    if (!engine::FileUtils::getInstance()->writeStringToFile(levelFileText(), path)) {
        engine::log("level editor: level %d could not be saved to %s", levelNumber, path.c_str());
        return false;
    }
    engine::log("level editor: level %d saved to %s", levelNumber, path.c_str());
    return true;
}
