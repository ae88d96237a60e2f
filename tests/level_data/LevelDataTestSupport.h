#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ServiceTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "level_data/LevelScrambler.h"

namespace level_test {

// Every static of the level definition as the library has it at load.
inline void resetLevelData()
{
    LevelData::levelSource = 0;
    LevelData::mode = 0;
    LevelData::cx = 0;
    LevelData::cy = 0;
    LevelData::startLine = 0;
    LevelData::difficulty = 0;
    LevelData::bottomBubbleCounts = 0;
    LevelData::starScores.clear();
    LevelData::boosterFills.clear();
    LevelData::bubbles.clear();
    LevelData::bubbleExtras.clear();
    LevelData::bubbleDatas.clear();
    LevelData::bubbleConfigDatas.clear();
    LevelData::randomColors.clear();
    LevelData::orderColors.clear();
    LevelData::tmpColors.clear();
    for (auto& group : LevelData::lumoTapRandomColors) {
        group.clear();
    }
    LevelData::lumoTapRandomIsGlobal.fill(false);
    LevelData::randomIds.clear();
    LevelData::defeatData = DefeatData();
    LevelData::defeatThrowData = DefeatThrowData();
    LevelData::bottomCardCost.clear();
    LevelData::cancelCost.clear();
    LevelData::cards.clear();
    LevelData::bottomNum = 0;
    LevelData::bottomCardRewardCoins = 0;
    LevelData::cardSendInterval = 0;
    LevelData::cardFlyInterval = 0;
    LevelData::sendCardPosY = 0;
    LevelData::passRate = 0.0f;
    LevelData::wildCost = 0;
    LevelData::bottomCardRewardScores.clear();
    LevelData::continuousRewardScores.clear();
    LevelData::continuousRewardCoins.clear();
    LevelData::boosterCost.clear();
    LevelData::boosterType.clear();
}

// The plain source of a shipped level, as it stands under assets/levels/.
inline std::string plainSource(const std::string& name)
{
    return engine_test::readFile(std::string(GAME_SOURCE_DIR) + "/assets/levels/" + name);
}

// A scratch folder as the only search path and the writable path, an empty saved game and the
// level definition as at load.
class LevelDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::UserDefault::openAt(scratch.file("settings.db"));
        engine::UserDefault::getInstance()->clear();
        engine::FileUtils::getInstance()->setSearchPaths({scratch.path()});
        engine::FileUtils::getInstance()->setWritablePath(scratch.path());
        resetLevelData();
    }
    void TearDown() override { engine::UserDefault::destroyInstance(); }

    // Writes a level file as the game ships it: scrambled with the level-file key.
    void writeLevel(const std::string& name, const std::string& plain)
    {
        writePlain(name, LevelScrambler::applied(plain));
    }
    void writePlain(const std::string& name, const std::string& bytes)
    {
        const std::string path = scratch.file(name);
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        engine_test::writeFile(path, bytes);
    }
    void setLevel(int level) { engine::UserDefault::getInstance()->setIntegerForKey("levelId", level); }
    void setBucket(int bucket) { engine::UserDefault::getInstance()->setIntegerForKey("a_test_bubble", bucket); }

    engine_test::ScratchFolder scratch;
};

// Which cell list the board builds the field from: the one of the format just read.
enum class FieldList { Keyword, Line, Config };

// What a reader leaves whatever its input: the lists the board walks in step with each other keep
// their shapes, and the four charge-bar entries stand. Sizes and cells stay as the file gives them.
inline void expectConsistentLists()
{
    ASSERT_EQ(LevelData::bubbles.size(), LevelData::bubbleExtras.size());
    for (std::size_t row = 0; row < LevelData::bubbles.size(); ++row) {
        EXPECT_EQ(LevelData::bubbles[row].size(), LevelData::bubbleExtras[row].size()) << row;
    }
    EXPECT_EQ(LevelData::boosterFills.size(), 4u);
}

// The shipped levels are well formed: every cell of the format just read lies inside its field,
// every keyword row is as long as the first, and there are three star scores.
inline void expectShippedField(FieldList list)
{
    expectConsistentLists();
    EXPECT_GT(LevelData::cy, 0);
    if (list == FieldList::Line) {
        EXPECT_GT(LevelData::cx, 0);
        for (const BubbleData& cell : LevelData::bubbleDatas) {
            EXPECT_TRUE(cell.gridX >= 0 && cell.gridX < LevelData::cx && cell.gridY >= 0 && cell.gridY < LevelData::cy)
                << cell.gridX << "," << cell.gridY << " in " << LevelData::cx << "x" << LevelData::cy;
        }
    }
    if (list == FieldList::Config) {
        EXPECT_GT(LevelData::cx, 0);
        for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
            EXPECT_TRUE(cell.x >= 0 && cell.x < LevelData::cx && cell.y >= 0 && cell.y < LevelData::cy)
                << cell.x << "," << cell.y << " in " << LevelData::cx << "x" << LevelData::cy;
            for (const BubbleTopData& top : cell.tops) {
                EXPECT_TRUE(top.kind >= 0 && top.kind <= 22) << top.kind;
            }
        }
    }
    if (list == FieldList::Keyword) {
        ASSERT_FALSE(LevelData::bubbles.empty());
        for (const std::vector<int>& row : LevelData::bubbles) {
            EXPECT_EQ(row.size(), LevelData::bubbles.front().size());
        }
    }
    EXPECT_EQ(LevelData::starScores.size(), 3u);
}

} // namespace level_test
