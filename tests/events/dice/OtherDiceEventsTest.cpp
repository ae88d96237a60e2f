/*
 * Checks when the monopoly board opens by itself, and that the jigsaw event's guide step survives
 * the end of a run. Both events keep static state, which the fixture clears before and after each
 * test.
 */
#include "DiceTestSupport.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"

namespace {

class OtherDiceEventsTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        // Static values outlive a test, so they are cleared here and again in TearDown, each time
        // after the base class has done its part.
        LayerMonopoly::endTime = -1;
        LayerJigsawEvent::configs.clear();
    }
    void TearDown() override
    {
        DiceTest::TearDown();
        LayerMonopoly::endTime = -1;
        LayerJigsawEvent::configs.clear();
    }
};

TEST_F(OtherDiceEventsTest, MonopolyOpensEarlyInARunOrOnAFullSetOfTickets)
{
    struct Case {
        int remaining;
        int tickets;
        int shownAgo;  // 0: never
        bool show;
    };
    const Case cases[] = {
        {300000, 0, 0, true},    {300000, 0, 720, false}, {300000, 0, 721, true}, {100000, 12, 721, true},
        {100000, 12, 700, false}, {100000, 11, 0, false},  {259185, 0, 0, false},  {432001, 12, 0, false},
    };
    for (const Case& c : cases) {
        LayerMonopoly::endTime = now() + c.remaining;
        setSavedInt("monopoly_ticket", c.tickets);
        setSavedInt("monopoly_showtime", c.shownAgo == 0 ? 0 : now() - c.shownAgo);
        EXPECT_EQ(LayerMonopoly::shouldShow(), c.show) << c.remaining << " " << c.tickets << " " << c.shownAgo;
    }
    LayerMonopoly::markShown();
    EXPECT_EQ(getSavedInt("monopoly_showtime", 0), now());
}

TEST_F(OtherDiceEventsTest, TheJigsawGuideStepOutlivesARun)
{
    EXPECT_EQ(LayerJigsawEvent::guideStep(), 0);
    LayerJigsawEvent::setGuideStep(2);
    // Neither emptying the configs nor a reset may touch the guide step, so 2 is expected after
    // both.
    LayerJigsawEvent::configs.clear();
    EXPECT_EQ(LayerJigsawEvent::guideStep(), 2);
    LayerJigsawEvent::reset();
    EXPECT_EQ(LayerJigsawEvent::guideStep(), 2);
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "show_3d_dice", [&posts](engine::Ref*) { ++posts; });
    // The observer counts one post with no time stepped, so the notification is delivered during
    // this call.
    LayerJigsawEvent::show3dDie();
    EXPECT_EQ(posts, 1);
}

} // namespace
