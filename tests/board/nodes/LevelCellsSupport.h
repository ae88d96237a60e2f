#pragma once

// The cells of the level just read, made as the play layer makes them: by the factory of the
// level's format, cell by cell. Shared by the sample-level tests and the factory benchmark.

#include <functional>

#include "board/nodes/NodeBubble.h"
#include "level_data/LevelData.h"

namespace level_cells {

enum class Format { Keyword, Line, Config };

// One call of `made` for every cell record of the format, with the factory's node (null only
// for a record the factory does not make) and the record's kind or code.
inline void buildCells(Format format, const std::function<void(NodeBubble* cell, int code)>& made)
{
    switch (format) {
    case Format::Keyword:
        for (std::size_t row = 0; row < LevelData::bubbles.size(); ++row) {
            const std::vector<int>& codes = LevelData::bubbles[row];
            for (std::size_t column = 0; column < codes.size(); ++column) {
                const int code = codes[column];
                const int layer = LevelData::bubbleExtras[row][column];
                made(NodeBubble::createByCode(code, layer, static_cast<int>(column), static_cast<int>(row)), code);
            }
        }
        break;
    case Format::Line:
        for (const BubbleData& record : LevelData::bubbleDatas) {
            NodeBubble* cell =
                NodeBubble::createFromFields(record.typeID, record.normalBubbleSubType, record.dataValue,
                                             record.overlays, record.randomBubbleId, record.gridX,
                                             LevelData::cy - 1 - record.gridY);
            if (cell != nullptr) {
                cell->levelRecord = record;
            }
            made(cell, record.typeID);
        }
        break;
    case Format::Config:
        for (const BubbleConfigData& record : LevelData::bubbleConfigDatas) {
            made(NodeBubble::createFromConfig(record), record.type);
        }
        break;
    }
}

} // namespace level_cells
