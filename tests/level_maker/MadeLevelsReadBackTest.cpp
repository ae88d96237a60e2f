// Every made level, read from the resource tree the build wrote by the game's own reader of its
// band, is the definition its writer meant; the levels that bring a goal, a special or a guide's
// target in have it.

#include <algorithm>
#include <sstream>

#include "EditorTwin.h"
#include "LevelMaker.h"
#include "MadeDefinition.h"
#include "MadeLevelsTestSupport.h"
#include "engine/ServiceTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelData.h"
#include "level_data/LevelDataTestSupport.h"

namespace {

using made_test::Band;
using made_test::shippedLevels;

class ShippedLevelData : public ::testing::Test {
protected:
    void SetUp() override
    {
        _paths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        level_test::resetLevelData();
    }
    void TearDown() override
    {
        level_test::resetLevelData();
        engine::FileUtils::getInstance()->setSearchPaths(_paths);
    }

    // The level as the play layer reads it: from its shipped file, by its format's reader.
    static void readShipped(LevelFormat format, int number)
    {
        LevelData::clearDefinition();
        switch (format) {
        case LevelFormat::Keyword:
            LevelData::readKeywordFormatLevel(number);
            break;
        case LevelFormat::Line:
            LevelData::readLineFormatLevel(number);
            break;
        case LevelFormat::Xml:
            LevelData::readXmlLevel(number);
            break;
        }
    }

    // The XML reader logs a line of every level it reads.
    engine_test::LogCapture log;

private:
    std::vector<std::string> _paths;
};

class MadeLevelsReadBack : public ShippedLevelData, public ::testing::WithParamInterface<Band> {};

TEST_P(MadeLevelsReadBack, EveryMadeFileReadsBackAsItsWriterMeantIt)
{
    int made = 0;
    for (const LevelCatalogue::Entry& entry : made_test::filesOf(GetParam())) {
        if (shippedLevels().isHandMade(entry.file)) {
            continue;
        }
        const MadeFile file = shippedLevels().made(entry);
        readShipped(entry.format, entry.number);
        const std::string difference = MadeDefinition::difference(file.meant, MadeDefinition::readBack(entry.format));
        ASSERT_EQ(difference, "") << entry.file;
        ++made;
    }
    EXPECT_GT(made, 0);
}

INSTANTIATE_TEST_SUITE_P(Bands, MadeLevelsReadBack, ::testing::ValuesIn(made_test::kBands), made_test::bandName);

using MadeLevels = ShippedLevelData;

TEST_F(MadeLevels, AHandMadeFileShipsInPlaceOfAMadeOne)
{
    int handMade = 0;
    for (const LevelCatalogue::Entry& entry : LevelCatalogue::levelFiles()) {
        if (!shippedLevels().isHandMade(entry.file)) {
            continue;
        }
        ++handMade;
        const std::string shipped = engine_test::readFile(std::string(GAME_RES_DIR) + "/" + entry.file);
        EXPECT_EQ(shipped, LevelScrambler::applied(shippedLevels().plainText(entry))) << entry.file;
    }
    EXPECT_GE(handMade, 10) << "the first levels are hand-made";
}

TEST_F(MadeLevels, TheSameTableMakesTheSameLevelsAndAnotherSeedOthers)
{
    std::istringstream table(engine_test::readFile(made_test::levelsDir() + "/made/design.txt"));
    LevelDesign design;
    std::string error;
    ASSERT_TRUE(design.read(table, &error)) << error;
    const LevelCalibration none;
    const LevelMaker maker(design, none);
    const LevelMaker again(design, none);
    LevelDesign reseeded = design;
    reseeded.seed += 1;
    const LevelMaker other(reseeded, none);
    for (const auto& [format, number] : {std::pair{LevelFormat::Keyword, 300}, std::pair{LevelFormat::Line, 1300},
                                         std::pair{LevelFormat::Xml, 2300}}) {
        const MadeLevel made = maker.make(number, format);
        const MadeLevel remade = again.make(number, format);
        const MadeLevel reseededLevel = other.make(number, format);
        const auto codes = [](const MadeLevel& level) {
            std::vector<int> all;
            for (const auto& row : level.cells) {
                for (const MadeCell& cell : row) {
                    all.push_back(static_cast<int>(cell.kind) * 100 + cell.colour * 10 + cell.colour2);
                }
            }
            return all;
        };
        EXPECT_EQ(codes(made), codes(remade)) << number;
        EXPECT_NE(codes(made), codes(reseededLevel)) << number;
    }
}

// Where a guide or a goal of the game belongs to a level, the shipped level has what it is about.
TEST_F(MadeLevels, TheLevelsThatGuidesAndGoalsNameHoldWhatTheyAreAbout)
{
    const auto keywordHas = [](const std::vector<int>& codes) {
        for (const auto& row : LevelData::bubbles) {
            for (int code : row) {
                if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto xmlHasTop = [](int kind) {
        return std::any_of(LevelData::bubbleConfigDatas.begin(), LevelData::bubbleConfigDatas.end(),
                           [kind](const BubbleConfigData& cell) { return cell.hasTop(kind); });
    };
    // Level 4 points at the bubbles with helpers (elves), in both buckets.
    readShipped(LevelFormat::Keyword, 4);
    EXPECT_TRUE(keywordHas({23, 39, 40, 41, 89, 90, 7}));
    readShipped(LevelFormat::Xml, 4);
    EXPECT_TRUE(xmlHasTop(11));
    // Level 20 of the keyword band points at its first bomb bubble.
    readShipped(LevelFormat::Keyword, 20);
    EXPECT_TRUE(keywordHas({43}));
    // Gems turn into pandas from level 11: the first gem level after the hand-made ones.
    readShipped(LevelFormat::Keyword, 11);
    EXPECT_EQ(LevelData::mode, 2);
    EXPECT_TRUE(keywordHas({11, 12, 13, 14, 15, 93}));
}

TEST_F(MadeLevels, EverySpecialAndGoalIsThereAtTheLevelThatBringsItIn)
{
    const LevelDesign& design = shippedLevels().design();
    const LevelMaker& maker = shippedLevels().maker();
    const auto formatOf = [](int number) {
        return number <= 850 ? LevelFormat::Keyword : number <= 2000 ? LevelFormat::Line : LevelFormat::Xml;
    };
    for (const DesignFeature& feature : design.features) {
        if (shippedLevels().isHandMade(LevelMaker::fileName(formatOf(feature.first), feature.first))) {
            continue;
        }
        const MadeLevel level = maker.make(feature.first, formatOf(feature.first));
        int found = 0;
        for (const auto& row : level.cells) {
            for (const MadeCell& cell : row) {
                found += feature.isLayer ? (cell.has(feature.layer) ? 1 : 0) : (cell.kind == feature.kind ? 1 : 0);
            }
        }
        EXPECT_GE(found, feature.count.low) << feature.name << " at level " << feature.first;
    }
    for (const DesignGoal& goal : design.goals) {
        EXPECT_EQ(maker.goalOf(goal.first, formatOf(goal.first)), goal.goal) << LevelDesign::goalName(goal.goal);
    }
}

} // namespace
