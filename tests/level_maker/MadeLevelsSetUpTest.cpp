// Every shipped level sets up on the play layer as the play scene sets it up, without one line of
// the set-up's guards (a field it cannot build, rows it cuts, a cell outside the field) or any
// other complaint in the log, and with a field to play.

#include "MadeLevelsTestSupport.h"
#include "board/PlayLayerTestSupport.h"
#include "engine/platform/UserDefault.h"

namespace {

using made_test::Band;

// The one line the XML reader writes of every level it reads; it is no guard.
bool isReaderNote(const std::string& line)
{
    return line.rfind("bubbleElement Text=", 0) == 0;
}

class ShippedLevelsSetUp : public board_test::PlayLayerTest, public ::testing::WithParamInterface<Band> {};

TEST_P(ShippedLevelsSetUp, EveryLevelSetsUpWithNoGuardFiringAndAFieldToPlay)
{
    const Band& band = GetParam();
    engine::UserDefault::getInstance()->setIntegerForKey("a_test_bubble", band.bucket);
    int levels = 0;
    for (const LevelCatalogue::Entry& entry : made_test::filesOf(band)) {
        log.clear();
        startLevel(entry.number);
        step(1);
        std::vector<std::string> complaints;
        for (const std::string& line : log.lines()) {
            if (!isReaderNote(line)) {
                complaints.push_back(line);
            }
        }
        ASSERT_TRUE(complaints.empty()) << entry.file << ": " << complaints.front();
        ASSERT_EQ(LevelData::levelSource, band.format == LevelFormat::Keyword ? LevelData::kSourceKeyword
                                          : band.format == LevelFormat::Line  ? LevelData::kSourceLine
                                                                              : LevelData::kSourceXml)
            << entry.file;
        ASSERT_FALSE(board->levelWon) << entry.file << " is over before it starts";
        ASSERT_GT(LayerLevelLose::totalBubbleCount, 0) << entry.file;
        board->removeFromParent();
        board = nullptr;
        step(1);
        ++levels;
    }
    EXPECT_EQ(levels, band.last - band.first + 1);
}

INSTANTIATE_TEST_SUITE_P(Bands, ShippedLevelsSetUp, ::testing::ValuesIn(made_test::kBands), made_test::bandName);

} // namespace
