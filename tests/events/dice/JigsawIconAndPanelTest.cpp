/*
 * Checks the jigsaw event's map icon and the panel shown after a won level. Both read tickets and
 * dice from LayerJigsawEvent, where ten tickets are worth two dice. The icon tests bind the icon
 * to a loaded layout, change the counts or the clock, and let a second of frames pass so that it
 * refreshes. The panel tests set StarProgressBar::starsCount before creating the panel, then
 * follow its bar from the old count to the new one.
 */
#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerJigsawWin.h"
#include "events/dice/NodeJigsawIcon.h"
#include "stores/EventClock.h"
#include "stores/StarProgressBar.h"

namespace {

class JigsawIconAndPanelTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        setLevel(40);
        // Takes both the cached end and its key, so the event runs for 50000 seconds whichever of
        // them is read.
        storeEventEndTime(LayerJigsawEvent::endTime, LayerJigsawEvent::kEndTimeKey, now() + 50000);
        LayerJigsawEvent::reset();
    }
    static void saveCounts(int tickets, int dice)
    {
        // Adds the difference to the current count, so the result is the wanted number whatever
        // the previous case left.
        LayerJigsawEvent::addTickets(tickets - LayerJigsawEvent::ticket());
        LayerJigsawEvent::addDice(dice - LayerJigsawEvent::dice());
    }
    NodeJigsawIcon* bind()
    {
        layout = loadLayout(NodeJigsawIcon::kTimelineEntry);
        icon = NodeJigsawIcon::create();
        icon->bindRootNode(layout, scene);
        return icon;
    }
    // A missing label gives a text that matches no expected one, so the check fails with a message
    // instead of the test crashing.
    static std::string text(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "<none>"; }

    engine::Node* layout = nullptr;
    NodeJigsawIcon* icon = nullptr;
};

TEST_F(JigsawIconAndPanelTest, TheBadgeCountsTheRollsTheScreenWillGive)
{
    struct Case {
        int tickets;
        int dice;
        bool badge;
        const char* rolls;
    };
    // Ten tickets make two dice when the screen opens: the badge counts them the same.
    const Case cases[] = {{9, 0, false, "0"}, {10, 0, true, "2"}, {0, 1, true, "1"}, {23, 3, true, "7"}};
    bind();
    EXPECT_EQ(scene->getChildByName(stringTableEntry(135)), icon);
    for (const Case& c : cases) {
        saveCounts(c.tickets, c.dice);
        stepSeconds(1.0f);
        EXPECT_EQ(icon->badge()->isVisible(), c.badge) << c.tickets << " " << c.dice;
        EXPECT_EQ(text(icon->badgeLabel()), c.rolls) << c.tickets << " " << c.dice;
    }
}

TEST_F(JigsawIconAndPanelTest, TheIconFollowsTheEventWithinASecond)
{
    bind();
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(text(icon->countdownLabel()), formatCountdown(50000));
    // Moves the clock exactly to the end: with 0 seconds left the event is over and the icon
    // hides.
    advance(50000);
    stepSeconds(1.0f);
    EXPECT_FALSE(layout->isVisible());
    // A new event starts while the old icon is still bound. It has to come back by its own
    // refresh, without another bindRootNode.
    storeEventEndTime(LayerJigsawEvent::endTime, LayerJigsawEvent::kEndTimeKey, now() + 86400);
    stepSeconds(1.0f);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(text(icon->countdownLabel()), formatCountdown(86400));
}

TEST_F(JigsawIconAndPanelTest, ATapOpensOneEventScreen)
{
    bind();
    engine::Node* button = layout->findChildByName(stringTableEntry(50));
    tapNode(button);
    // The second tap must find the open screen and add no other.
    tapNode(button);
    int screens = 0;
    for (engine::Node* child : scene->getChildren()) {
        screens += dynamic_cast<LayerJigsawEvent*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(screens, 1);
    EXPECT_NE(dynamic_cast<LayerJigsawEvent*>(scene->getChildByName(stringTableEntry(182))), nullptr);
}

TEST_F(JigsawIconAndPanelTest, TheWonLevelsStarsAreSavedAsTicketsAndTheBarWrapsPastTen)
{
    saveCounts(8, 1);
    // The panel takes the stars of the won level from this static, so it is set before create.
    StarProgressBar::starsCount = 3;
    LayerJigsawWin* win = LayerJigsawWin::create();
    scene->addChild(win);
    // The 11 tickets are saved at once, while the labels, bar and marker below still show the 8
    // from before.
    EXPECT_EQ(LayerJigsawEvent::ticket(), 11);
    EXPECT_EQ(text(win->panel().counter), "8/10");
    EXPECT_EQ(text(win->panel().badgeCount), "1");
    EXPECT_FLOAT_EQ(win->panel().bar->getPercent(), 80.0f);
    // The marker runs along a bar 222 wide, so its position follows the percentage: 0.8 * 222 =
    // 177.6.
    EXPECT_NEAR(win->panel().marker->getPositionX(), 0.8f * 222.0f, 0.01f);

    // Caught on the way up, before the bar reaches its end and starts again from 0.
    stepSeconds(0.9f);
    EXPECT_GT(win->panel().bar->getPercent(), 80.0f);
    stepSeconds(1.2f);
    // 11 tickets leave 1 past the full set of ten, so the bar rests at 10 % and the marker at
    // 22.2.
    EXPECT_NEAR(win->panel().bar->getPercent(), 10.0f, 0.01f);
    EXPECT_NEAR(win->panel().marker->getPositionX(), 22.2f, 0.01f);
    EXPECT_EQ(text(win->panel().counter), "1/10");
    // One more set of ten: two more rolls.
    EXPECT_EQ(text(win->panel().badgeCount), "3");
}

TEST_F(JigsawIconAndPanelTest, ALevelWonWithoutStarsPaysAndMovesNothing)
{
    saveCounts(4, 0);
    // Set even though it is 0, because the static may still hold the stars of another test.
    StarProgressBar::starsCount = 0;
    LayerJigsawWin* win = LayerJigsawWin::create();
    scene->addChild(win);
    stepSeconds(2.5f);
    EXPECT_EQ(LayerJigsawEvent::ticket(), 4);
    EXPECT_EQ(text(win->panel().counter), "4/10");
    EXPECT_FLOAT_EQ(win->panel().bar->getPercent(), 40.0f);
    // 4 tickets fill no set and no dice are saved, so there is nothing to roll and no badge.
    EXPECT_FALSE(win->panel().badge->isVisible());
}

} // namespace
