/*
 * Checks how LevelData picks a level's source and prices from the saved level number and test
 * bucket, and how the scrambled level files reach the readers. The level and bucket go through
 * UserDefault, which the fixture empties before each test, while the results land in statics that
 * last from one call to the next. The LevelScrambler tests need no fixture, as they work on plain
 * buffers.
 */
#include "level_data/LevelDataTestSupport.h"

using level_test::LevelDataTest;

TEST_F(LevelDataTest, UnsetLevelIsOneAndReadsTheKeywordFile)
{
    EXPECT_EQ(LevelData::currentLevel(), 1);
    EXPECT_FALSE(LevelData::isAboveLevelTen());
    EXPECT_EQ(LevelData::chooseLevelSource(), LevelData::kSourceKeyword);
    setBucket(2);
    EXPECT_EQ(LevelData::chooseLevelSource(), LevelData::kSourceXml);
    EXPECT_EQ(LevelData::levelSource, LevelData::kSourceXml);
}

TEST_F(LevelDataTest, SourceFollowsTheLevelBandAndTheTestBucket)
{
    struct Case {
        int level;
        int bucket;
        int source;
    };
    // Without a bucket the source changes after 850 and again after 2000. Bucket 2 moves levels 1
    // to 19 to source 4 and leaves 20 and 900 as they were; bucket 1 changes nothing at 19. Levels
    // 0, -7 and 5000 are clamped first, so they act as 1, 1 and 3000.
    const Case cases[] = {
        {850, 0, 1}, {851, 0, 0}, {2000, 0, 0}, {2001, 0, 4}, {1, 2, 4}, {19, 2, 4}, {20, 2, 1},
        {19, 1, 1}, {0, 0, 1}, {-7, 0, 1}, {5000, 0, 4}, {900, 2, 0},
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        setBucket(c.bucket);
        EXPECT_EQ(LevelData::chooseLevelSource(), c.source) << "level " << c.level << " bucket " << c.bucket;
        EXPECT_EQ(LevelData::levelSource, c.source);
    }
}

TEST_F(LevelDataTest, CurrentLevelIsClampedButStoredAsGiven)
{
    // The clamp to 1..3000 happens on reading: the saved value stays 5000 while currentLevel
    // answers 3000.
    LevelData::setCurrentLevel(5000);
    EXPECT_EQ(LevelData::currentLevel(), 3000);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("levelId"), 5000);
    LevelData::setCurrentLevel(-3);
    EXPECT_EQ(LevelData::currentLevel(), 1);
    LevelData::setCurrentLevel(11);
    EXPECT_TRUE(LevelData::isAboveLevelTen());
    LevelData::setCurrentLevel(10);
    EXPECT_FALSE(LevelData::isAboveLevelTen());
}

TEST_F(LevelDataTest, ContinuePricesFollowTheBand)
{
    struct Case {
        int level;
        int prices[3];
    };
    // Each band has a base price, then one and a half times and twice that base: 3000, 4500, 6000.
    // Neighbours such as 13 and 14 or 624 and 625 pin the band edges.
    const Case cases[] = {
        {1, {1000, 1500, 2000}}, {13, {1000, 1500, 2000}}, {14, {2000, 3000, 4000}}, {65, {2000, 3000, 4000}},
        {66, {3000, 4500, 6000}}, {105, {4000, 6000, 8000}}, {199, {5000, 7500, 10000}},
        {200, {6000, 9000, 12000}}, {624, {7000, 10500, 14000}}, {625, {8000, 12000, 16000}},
        {5000, {8000, 12000, 16000}},
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(LevelData::fillContinuePrices(i), c.prices[i]) << "level " << c.level << " index " << i;
        }
        EXPECT_EQ(LevelData::fillContinuePrices(3), c.prices[2]);
        EXPECT_EQ(LevelData::fillContinuePrices(-1), c.prices[2]);
        // Five calls have run by now for this level, so equality also shows that the list is
        // refilled, not appended to.
        EXPECT_EQ(LevelData::bottomCardCost, std::vector<int>(std::begin(c.prices), std::end(c.prices)));
    }
}

TEST_F(LevelDataTest, CancelPriceIsThreeThousandUntilACardLayoutGivesPrices)
{
    EXPECT_EQ(LevelData::cancelCostAt(0), 3000);
    EXPECT_EQ(LevelData::cancelCostAt(-4), 3000);
    // Once the list has entries, an index outside it, even a negative one, gives the last price
    // instead of 3000.
    LevelData::cancelCost = {100, 200};
    EXPECT_EQ(LevelData::cancelCostAt(1), 200);
    EXPECT_EQ(LevelData::cancelCostAt(2), 200);
    EXPECT_EQ(LevelData::cancelCostAt(-1), 200);
    EXPECT_EQ(LevelData::getInstance(), nullptr);
}

TEST(LevelScrambler, KeyRepeatsEveryThirtyTwoBytesAndUndoesItself)
{
    // One byte more than the key length, so index 32 wraps round to the key byte used at index 0.
    std::vector<unsigned char> zeros(33, 0);
    LevelScrambler::apply(zeros);
    EXPECT_EQ(zeros[32], zeros[0]);
    EXPECT_NE(zeros[31], zeros[0]);
    for (unsigned char byte : zeros) {
        // Letters and digits only.
        EXPECT_TRUE(std::isalnum(byte)) << int(byte);
    }

    const std::string plain = "M 2\nS 12/10\nB 0/0/1/0/0/-1/-1\n";
    const std::string scrambled = LevelScrambler::applied(plain);
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(LevelScrambler::applied(scrambled), plain);
}

TEST(LevelScrambler, TextEndsAtTheFirstZeroByte)
{
    const std::vector<unsigned char> withZero = {'a', 'b', 0, 'c'};
    EXPECT_EQ(LevelScrambler::textOf(withZero), "ab");
    const std::vector<unsigned char> without = {'a', 'b'};
    EXPECT_EQ(LevelScrambler::textOf(without), "ab");
    EXPECT_EQ(LevelScrambler::textOf({}), "");
}

TEST_F(LevelDataTest, ReadersFindTheScrambledFileOfTheLevel)
{
    // Each step uses its own limit, 31 to 35, because the statics are not reset in between: a
    // reader that found no file could otherwise pass on the number left by the step before.
    writeLevel("worse/litter_12.data", "LIMIT 0/31\n1 2 3 1 2 3\n");
    LevelData::readKeywordFormatLevel(12);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 31);
    ASSERT_EQ(LevelData::bubbles.size(), 1u);

    writeLevel("airport/import1234", "L 0/32\n");
    LevelData::readLineFormatLevel(1234);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 32);

    writeLevel("scroll/into7", "L 0/33\n");
    LevelData::readLineFormatLevelAlt(7);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 33);

    writeLevel("candle/topic2500", "<l width=\"1\" height=\"1\"><property name=\"move\" value=\"34\"/></l>");
    LevelData::readXmlLevel(2500);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 34);

    writeLevel("waitingroom/maintaining7", "{\"q\": 35}");
    LevelData::readJsonLevel(7);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 35);
}
