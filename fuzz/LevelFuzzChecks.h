#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "level_data/LevelData.h"

// What every level reader promises whatever its input: a field the board can build. A broken
// promise aborts, so that libFuzzer reports it like a crash.
namespace level_fuzz {

enum class FieldList { Keyword, Line, Config, None };

inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

inline void checkField(FieldList list)
{
    require(LevelData::cx >= 0 && LevelData::cx <= LevelData::kMaxFieldColumns);
    require(LevelData::cy >= 0 && LevelData::cy <= LevelData::kMaxFieldRows);
    require(LevelData::startLine >= 0 && LevelData::startLine <= std::max(LevelData::cy, 1));
    require(LevelData::boosterFills.empty() || LevelData::boosterFills.size() == 4);
    if (list == FieldList::Keyword) {
        require(LevelData::bubbles.size() == LevelData::bubbleExtras.size());
        require(LevelData::bubbles.size() <= static_cast<std::size_t>(LevelData::kMaxFieldRows));
        for (std::size_t row = 0; row < LevelData::bubbles.size(); ++row) {
            require(LevelData::bubbles[row].size() == LevelData::bubbles.front().size());
            require(LevelData::bubbleExtras[row].size() == LevelData::bubbles.front().size());
        }
        require(LevelData::bubbles.empty() || LevelData::bubbles.front().size() <= static_cast<std::size_t>(LevelData::kMaxFieldColumns));
    }
    if (list == FieldList::Line) {
        for (const BubbleData& cell : LevelData::bubbleDatas) {
            require(cell.gridX >= 0 && cell.gridX < LevelData::cx && cell.gridY >= 0 && cell.gridY < LevelData::cy);
        }
    }
    if (list == FieldList::Config) {
        require(LevelData::bubbleConfigDatas.size() <= LevelData::kMaxFieldCells + 64);
        for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
            require(cell.x >= 0 && cell.x < LevelData::cx && cell.y >= 0 && cell.y < LevelData::cy);
            for (const BubbleTopData& top : cell.tops) {
                require(top.kind >= 0 && top.kind <= 22);
            }
        }
    }
    if (list != FieldList::None) {
        require(LevelData::starScores.size() >= 3);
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

// Level readers write one log line of level text; a fuzzer would print millions.
inline void quietLog()
{
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The level number comes from the input too, so that the level-dependent rules are reached.
inline int levelOf(const std::uint8_t* data, std::size_t size)
{
    return size == 0 ? 1 : 1 + data[0] % 30;
}

} // namespace level_fuzz
