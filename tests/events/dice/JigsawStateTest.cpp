/*
 * Checks the jigsaw state that LayerJigsawEvent keeps in one saved string, without opening the
 * screen. The string joins 21 numbers with '*': tickets, dice, last face, sixteen pieces, the
 * convert flag and the guide step. It is read into the static configs, which then serves as a
 * cache, so a test that writes the string itself must clear configs for the next read to see it.
 * The end time is cached in a similar way, with -1 meaning not read yet.
 */
#include "DiceTestSupport.h"
#include "engine/platform/UserDefault.h"
#include "events/dice/LayerJigsawEvent.h"
#include "stores/EventClock.h"

namespace {

class JigsawStateTest : public dice_test::DiceTest {
protected:
    // The default tells a key that was never written from one saved as an empty string.
    static std::string saved() { return engine::UserDefault::getInstance()->getStringForKey("jigsaw_config", "<none>"); }
    static void save(const std::string& config)
    {
        engine::UserDefault::getInstance()->setStringForKey("jigsaw_config", config);
        LayerJigsawEvent::configs.clear();
    }
    static std::string numbers(std::initializer_list<int> values)
    {
        std::string text;
        for (int value : values) {
            // The separator goes before every number but the first, so 27 and 1 give "27*1".
            text += (text.empty() ? "" : "*") + std::to_string(value);
        }
        return text;
    }
};

TEST_F(JigsawStateTest, WithoutASavedConfigurationEverythingIsZeroAndTheFirstChangeSavesAll21)
{
    EXPECT_EQ(LayerJigsawEvent::dice(), 0);
    EXPECT_EQ(LayerJigsawEvent::ticket(), 0);
    EXPECT_EQ(LayerJigsawEvent::countPieces(), 0);
    EXPECT_EQ(LayerJigsawEvent::lastFace(), 0);
    // Reading alone writes nothing; the first change saves the whole list.
    EXPECT_EQ(saved(), "<none>");
    LayerJigsawEvent::addTickets(4);
    EXPECT_EQ(saved(), numbers({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(JigsawStateTest, ShortOrUnreadableConfigurationsArePaddedAndKeptAsRead)
{
    struct Case {
        const char* text;
        int tickets;
        int dice;
        std::size_t size;
    };
    const Case cases[] = {
        {"7", 0, 0, 21},      // one piece is no configuration
        {"", 0, 0, 21},       //
        {"5*3", 5, 3, 21},    // padded
        {"x*3*y", 0, 3, 21},  // text that is no number reads 0
        {"1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17*18*19*20*21*22*23", 1, 2, 23},
    };
    // Short lists are filled up to 21 values, while longer ones keep their size. The last case
    // stays loaded after the loop, and the check that follows builds on it.
    for (const Case& c : cases) {
        save(c.text);
        EXPECT_EQ(LayerJigsawEvent::ticket(), c.tickets) << c.text;
        EXPECT_EQ(LayerJigsawEvent::dice(), c.dice) << c.text;
        EXPECT_EQ(LayerJigsawEvent::configs.size(), c.size) << c.text;
    }
    // A longer list is saved back whole.
    LayerJigsawEvent::setConvertShown(false);
    EXPECT_EQ(saved(), numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 21, 22, 23}));
}

TEST_F(JigsawStateTest, AResetGivesTwoDiceAndKeepsOnlyTheGuideStep)
{
    save(numbers({9, 5, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 4}));
    LayerJigsawEvent::reset();
    EXPECT_EQ(saved(), numbers({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(LayerJigsawEvent::guideStep(), 4);
    LayerJigsawEvent::setGuideStep(5);
    // With the cache dropped, the 5 can only come from the saved string.
    LayerJigsawEvent::configs.clear();
    EXPECT_EQ(LayerJigsawEvent::guideStep(), 5);
}

TEST_F(JigsawStateTest, CountsNeverGoBelowZeroAndIndicesOutsideTheirRangesAreIgnored)
{
    LayerJigsawEvent::addDice(3);
    // 3 - 5 would be -2; the count is held at 0.
    LayerJigsawEvent::addDice(-5);
    EXPECT_EQ(LayerJigsawEvent::dice(), 0);
    LayerJigsawEvent::addTickets(-1);
    EXPECT_EQ(LayerJigsawEvent::ticket(), 0);

    LayerJigsawEvent::setLastFace(4);
    // Setting a face outside 0 to 5 is ignored and the old one stays, unlike a saved face out of
    // range, which reads as the nearest valid one.
    for (int face : {6, -1, 100}) {
        LayerJigsawEvent::setLastFace(face);
        EXPECT_EQ(LayerJigsawEvent::lastFace(), 4) << face;
    }
    LayerJigsawEvent::setPiece(15, true);
    // A negative piece would land on the counts before the pieces.
    for (int piece : {16, -1, -3}) {
        LayerJigsawEvent::setPiece(piece, true);
        EXPECT_FALSE(LayerJigsawEvent::hasPiece(piece)) << piece;
    }
    // The pieces begin at the fourth value, so piece -1 would fall on the last face and -3 on the
    // tickets. These counts are read again to show they were not touched.
    EXPECT_EQ(LayerJigsawEvent::countPieces(), 1);
    EXPECT_EQ(LayerJigsawEvent::dice(), 0);
    EXPECT_EQ(LayerJigsawEvent::ticket(), 0);
    EXPECT_EQ(LayerJigsawEvent::lastFace(), 4);
}

TEST_F(JigsawStateTest, DamagedSavedCountsReadAsNoneAndStayUntilChanged)
{
    save(numbers({-8, -3, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(LayerJigsawEvent::ticket(), 0);
    EXPECT_EQ(LayerJigsawEvent::dice(), 0);
    // The saved 9 reads as 5, the highest face.
    EXPECT_EQ(LayerJigsawEvent::lastFace(), 5);
    EXPECT_EQ(LayerJigsawEvent::readyDice(), 0);
    // Bought dice are not swallowed by a damaged count.
    LayerJigsawEvent::addDice(3);
    // The addition starts from the 0 that is read, not from the saved -3, which would have given 0
    // dice.
    EXPECT_EQ(LayerJigsawEvent::dice(), 3);
    // Only the dice were changed, so the damaged ticket count is still stored as it was.
    EXPECT_EQ(LayerJigsawEvent::configs[0], -8);
}

TEST_F(JigsawStateTest, TenTicketsMakeTwoDiceAndTheRestStays)
{
    struct Case {
        int tickets;
        int dice;
        int diceAfter;
        int ticketsAfter;
    };
    for (const Case& c : {Case{27, 1, 5, 7}, Case{9, 1, 1, 9}, Case{10, 0, 2, 0}}) {
        save(numbers({c.tickets, c.dice}));
        // readyDice tells beforehand what convertTickets will leave: 27 tickets and 1 die give 1 +
        // 2 * 2 = 5.
        EXPECT_EQ(LayerJigsawEvent::readyDice(), c.diceAfter) << c.tickets;
        LayerJigsawEvent::convertTickets();
        EXPECT_EQ(LayerJigsawEvent::dice(), c.diceAfter) << c.tickets;
        EXPECT_EQ(LayerJigsawEvent::ticket(), c.ticketsAfter) << c.tickets;
    }
}

TEST_F(JigsawStateTest, TheEventRunsForADayAndItsEndIsReadOnce)
{
    struct Case {
        int ahead;
        int left;
    };
    // A full day ahead still counts and one second more does not; an end that is now or past gives
    // -1. The 5 must stay last, since the check after the loop expects it in the cache.
    for (const Case& c : {Case{86400, 86400}, Case{86401, -1}, Case{0, -1}, Case{-10, -1}, Case{5, 5}}) {
        // Forces the next call to read the key again.
        LayerJigsawEvent::endTime = -1;
        engine::UserDefault::getInstance()->setDoubleForKey("jigsaw_endtime", static_cast<double>(now() + c.ahead));
        EXPECT_EQ(LayerJigsawEvent::secondsLeft(), c.left) << c.ahead;
    }
    // Read once a run: a later change of the key by anything but the scheduler is not seen.
    engine::UserDefault::getInstance()->setDoubleForKey("jigsaw_endtime", static_cast<double>(now() + 100));
    EXPECT_EQ(LayerJigsawEvent::secondsLeft(), 5);
}

TEST_F(JigsawStateTest, TheDieViewsAreSwitchedByNotice)
{
    int* shown3d = countPosts("show_3d_dice");
    int* shown2d = countPosts("show_2d_dice");
    LayerJigsawEvent::show3dDie();
    LayerJigsawEvent::show2dDie();
    // Repeated on purpose of the count: each call posts, even when the flat die was the last one
    // asked for.
    LayerJigsawEvent::show2dDie();
    EXPECT_EQ(*shown3d, 1);
    EXPECT_EQ(*shown2d, 2);
}

} // namespace
