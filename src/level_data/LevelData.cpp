/*
 * Keeps the stored level number and what follows from it: the level-file source and the price of
 * extra moves. The level is read from UserDefault at each call, while the results go into the
 * class's statics, which other code reads.
 */
#include "level_data/LevelData.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelScrambler.h"

namespace {

constexpr const char* kLevelIdKey = "levelId";
constexpr const char* kTestBucketKey = "a_test_bubble";

constexpr int kLastKeywordLevel = 850;
constexpr int kLastLineLevel = 2000;
constexpr int kTestBucketXml = 2;
constexpr int kLastTestBucketXmlLevel = 19;

// Bands are searched in order and the first whose lastLevel is not below the level wins, so they
// must stay in ascending order: level 65 takes the second band, level 66 the third.
struct PriceBand {
    int lastLevel;
    int prices[3];
};

// Coins for the first, second and third purchase of extra moves in one level.
constexpr PriceBand kContinuePrices[] = {
    {13, {1000, 1500, 2000}},
    {65, {2000, 3000, 4000}},
    {104, {3000, 4500, 6000}},
    {148, {4000, 6000, 8000}},
    {199, {5000, 7500, 10000}},
    {403, {6000, 9000, 12000}},
    {624, {7000, 10500, 14000}},
    {LevelData::kLastLevel, {8000, 12000, 16000}},
};

constexpr int kContinuePriceWhenEmpty = 5000;
constexpr int kCancelPriceWhenEmpty = 3000;

// The number as stored, not clamped: with 3500 stored, currentLevel() gives 3000, while the source
// choice and the level-ten test work on 3500.
int storedLevel()
{
    return engine::UserDefault::getInstance()->getIntegerForKey(kLevelIdKey, 1);
}

} // namespace

int LevelData::currentLevel()
{
    return std::clamp(storedLevel(), kFirstLevel, kLastLevel);
}

void LevelData::setCurrentLevel(int level)
{
    engine::UserDefault::getInstance()->setIntegerForKey(kLevelIdKey, level);
}

void LevelData::clearVillainData()
{
    defeatData = DefeatData{};
    defeatThrowData = DefeatThrowData{};
}

bool LevelData::isAboveLevelTen()
{
    return storedLevel() > 10;
}

// Leaves levelSource, the prices and the card layout as they are. A new static of the level
// definition has to be added here too, or its value carries over from the level read before.
void LevelData::clearDefinition()
{
    mode = 0;
    cx = 0;
    cy = 0;
    startLine = 0;
    difficulty = 0;
    bottomBubbleCounts = 0;
    colorLimited = 0;
    starScores.clear();
    boosterFills.clear();
    bubbles.clear();
    bubbleExtras.clear();
    bubbleDatas.clear();
    bubbleConfigDatas.clear();
    randomColors.clear();
    orderColors.clear();
    tmpColors.clear();
    for (std::vector<int>& colours : lumoTapRandomColors) {
        colours.clear();
    }
    lumoTapRandomIsGlobal.fill(false);
    randomIds.clear();
    defeatData = DefeatData{};
    defeatThrowData = DefeatThrowData{};
}

int LevelData::chooseLevelSource()
{
    const int level = storedLevel();
    int source = kSourceXml;
    if (level <= kLastKeywordLevel) {
        source = kSourceKeyword;
    } else if (level <= kLastLineLevel) {
        source = kSourceLine;
    }
    // Overrides the band choice: in this bucket levels up to 19 come from XML, though their band
    // says keyword format.
    if (engine::UserDefault::getInstance()->getIntegerForKey(kTestBucketKey, 0) == kTestBucketXml &&
        level <= kLastTestBucketXmlLevel) {
        source = kSourceXml;
    }
    levelSource = source;
    return source;
}

// At level 100 the ladder is 3000, 4500, 6000: index 1 gives 4500, while 3 or -1 gives 6000. The
// table's last band must reach kLastLevel, the highest level currentLevel() returns.
int LevelData::fillContinuePrices(int index)
{
    bottomCardCost.clear();
    const int level = currentLevel();
    for (const PriceBand& band : kContinuePrices) {
        if (level <= band.lastLevel) {
            bottomCardCost.assign(std::begin(band.prices), std::end(band.prices));
            break;
        }
    }
    if (bottomCardCost.empty()) {
        return kContinuePriceWhenEmpty;
    }
    if (index >= 0 && index < 3) {
        return bottomCardCost[static_cast<std::size_t>(index)];
    }
    return bottomCardCost.back();
}

// With no costs loaded the answer is 3000; an index outside the list, negative ones included, gets
// the last cost.
int LevelData::cancelCostAt(int index)
{
    if (cancelCost.empty()) {
        return kCancelPriceWhenEmpty;
    }
    if (index >= 0 && static_cast<std::size_t>(index) < cancelCost.size()) {
        return cancelCost[static_cast<std::size_t>(index)];
    }
    return cancelCost.back();
}

std::vector<unsigned char> LevelData::readScrambledFile(const std::string& fileName)
{
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(fileName);
    LevelScrambler::apply(data);
    return data;
}
