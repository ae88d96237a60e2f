#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "level_data/LevelData.h"

// What every level reader promises whatever its input, now that it keeps sizes and cells as the
// file gives them: it returns (libFuzzer's timeout and memory limit hold the bounds), the lists the
// board walks in step keep their shapes, and a line-format level written back and read again keeps
// every cell. A broken promise aborts, so that libFuzzer reports it like a crash.
namespace level_fuzz {

enum class FieldList { Keyword, Line, Config, None };

using fuzz_support::require;

// The line writer's text of the cells just read, read again, gives the same cells.
inline void checkLineRoundTrip()
{
    std::vector<BubbleData> cells = LevelData::bubbleDatas;
    for (BubbleData& cell : cells) {
        cell.spare = 0; // no part of a line file
        cell.text1.clear();
        cell.text2.clear();
    }
    LevelData::parseLineFormat(1, LevelData::levelDataFile12Text(false, {}));
    require(LevelData::bubbleDatas == cells);
}

inline void checkField(FieldList list, std::size_t inputSize = 0)
{
    require(LevelData::boosterFills.size() == 4);
    if (list == FieldList::Keyword) {
        require(LevelData::bubbles.size() == LevelData::bubbleExtras.size());
        for (std::size_t row = 0; row < LevelData::bubbles.size(); ++row) {
            require(LevelData::bubbles[row].size() == LevelData::bubbleExtras[row].size());
        }
    }
    if (list == FieldList::Line) {
        checkLineRoundTrip();
    }
    if (list == FieldList::Config) {
        // One cell an entry of the input, or a repetition held within its bound.
        require(LevelData::bubbleConfigDatas.size() <= std::max(LevelData::kMaxRepeatedCells, inputSize + 1));
        for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
            for (const BubbleTopData& top : cell.tops) {
                require(top.kind >= 0 && top.kind <= 22);
            }
        }
    }
}

// A reader whose input does not parse changes nothing: start every input from a definition that
// another reader left valid, with the cell lists empty.
inline void startFromAValidLevel()
{
    LevelData::bubbleConfigDatas.clear();
    LevelData::bubbles.clear();
    LevelData::bubbleExtras.clear();
    LevelData::parseLineFormat(1, std::string());
}

using fuzz_support::quietLog;
using fuzz_support::textOf;

// The level number comes from the input too, so that the level-dependent rules are reached.
inline int levelOf(const std::uint8_t* data, std::size_t size)
{
    return size == 0 ? 1 : 1 + data[0] % 30;
}

} // namespace level_fuzz
