/*
 * Tests the two views that show jackpot progress outside the board: the icon, which is bound to a
 * loaded layout, and the ticket panel shown after a level. Both read the saved tickets and free
 * drops, and binding the icon also exchanges tickets for a drop. The game's clock and the
 * animation time are moved separately here, so a test that wants a new countdown text advances the
 * first and then steps the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "WheelsTestSupport.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/wheels/JackpotIcon.h"
#include "events/wheels/LayerJackpotTicket.h"

namespace {

class JackpotIconTest : public wheels_test::WheelsTest {
protected:
    JackpotIcon* attach()
    {
        layout = engine::CSLoader::createNode("layouts/wheels/jackpot_icon.csb");
        scene->addChild(layout);
        JackpotIcon* icon = JackpotIcon::create();
        icon->attachToLayout(layout, scene);
        return icon;
    }
    engine::ui::Text* label(int entry) const
    {
        return dynamic_cast<engine::ui::Text*>(layout->findChildByName(name(entry)));
    }

    engine::Node* layout = nullptr;
};

TEST_F(JackpotIconTest, BindingTurnsFiveTicketsOrMoreIntoAFreeDrop)
{
    startJackpot();
    setSavedInt("jackpot_ticket", 12);
    attach();
    // The exchange empties the tickets whatever their number: 12 give one drop, and neither a
    // second drop nor the 7 left over remain.
    EXPECT_EQ(getSavedInt("jackpot_ticket", -1), 0);
    EXPECT_EQ(GameJackpot::freeDrops(), 1);
    EXPECT_TRUE(layout->findChildByName(name(346))->isVisible());
    EXPECT_EQ(label(790)->getString(), "1");
    EXPECT_NE(scene->getChildByName(JackpotIcon::kNodeName), nullptr);
}

TEST_F(JackpotIconTest, TheCountdownReadsDaysFromADayOnAndTheIconGoesWithTheRun)
{
    startJackpot(86400);
    attach();
    EXPECT_EQ(label(354)->getString(), "1d 00:00:00");
    EXPECT_FALSE(layout->findChildByName(name(346))->isVisible()); // no free drop
    // advance() moves the clock the countdown reads, and the stepped second lets the icon refresh
    // its text. The result of 23:59:59 shows that stepping alone takes nothing off the countdown.
    advance(1);
    stepSeconds(1.0f);
    EXPECT_EQ(label(354)->getString(), "23:59:59");
    EXPECT_TRUE(layout->isVisible());
    advance(86400);
    stepSeconds(1.0f);
    EXPECT_FALSE(layout->isVisible());
    EXPECT_EQ(label(354)->getString(), "00:00:00");
}

TEST_F(JackpotIconTest, ATapOpensTheBoard)
{
    startJackpot();
    attach();
    tapNode(layout->findChildByName(name(50)));
    EXPECT_EQ(soundCount("tf_con_deduction"), 1);
    stepSeconds(0.7f);
    EXPECT_NE(jackpotOf(engine::Director::getInstance()->getRunningScene()), nullptr);
}

class JackpotTicketPanel : public wheels_test::WheelsTest {
protected:
    LayerJackpotTicket* open()
    {
        LayerJackpotTicket* panel = LayerJackpotTicket::create();
        scene->addChild(panel, 10);
        return panel;
    }
    static std::string shown(const LayerJackpotTicket* panel)
    {
        return dynamic_cast<engine::ui::Text*>(panel->findChildByName(name(342)))->getString();
    }
    static float bar(const LayerJackpotTicket* panel)
    {
        return dynamic_cast<engine::ui::LoadingBar*>(panel->findChildByName(name(344)))->getPercent();
    }
};

TEST_F(JackpotTicketPanel, TheBarFillsByTheLevelsTicketInTwoSeconds)
{
    struct Case {
        int ticketsAfterLevel;
        const char* before;
        const char* after;
        float barBefore;
        float barAfter;
    };
    // The saved count already includes the level's ticket, so the panel starts one below it, at 20
    // percent a ticket: 3 runs from 40 to 60 and stands near 50 after one second. Counts above 5
    // are cut to 5, so 7 looks the same as 5. The text changes only when the bar is full.
    for (const Case c : {Case{1, "0/5", "1/5", 0, 20}, Case{3, "2/5", "3/5", 40, 60}, Case{5, "4/5", "5/5", 80, 100},
                         Case{7, "4/5", "5/5", 80, 100}}) {
        setSavedInt("jackpot_ticket", c.ticketsAfterLevel);
        LayerJackpotTicket* panel = open();
        EXPECT_EQ(shown(panel), c.before);
        EXPECT_FLOAT_EQ(bar(panel), c.barBefore);
        stepSeconds(1.0f);
        EXPECT_EQ(shown(panel), c.before);
        EXPECT_NEAR(bar(panel), (c.barBefore + c.barAfter) / 2.0f, 0.5f);
        stepSeconds(1.1f);
        EXPECT_EQ(shown(panel), c.after) << c.ticketsAfterLevel;
        EXPECT_FLOAT_EQ(bar(panel), c.barAfter);
        panel->removeFromParent();
    }
}

TEST_F(JackpotTicketPanel, FiveTicketsExchangedWhileTheBarFillsEndOnAFullBarAndTheNewDrop)
{
    setSavedInt("jackpot_ticket", 5);
    LayerJackpotTicket* panel = open();
    EXPECT_FALSE(panel->findChildByName(name(346))->isVisible());
    stepSeconds(0.5f);
    // The level-won screen's exchange, as it makes it a moment after the panel opened.
    GameJackpot::addFreeDrops(1);
    // This update runs while the new drop is there and the tickets are not yet taken, the state
    // between the two halves of the exchange. The tickets then fall to 0, but the bar has to keep
    // the goal it had on opening.
    panel->update(0.0f);
    GameJackpot::addTickets(-GameJackpot::tickets());
    stepSeconds(0.1f);
    EXPECT_EQ(shown(panel), "4/5");
    EXPECT_TRUE(panel->findChildByName(name(346))->isVisible());
    stepSeconds(2.0f);
    EXPECT_EQ(shown(panel), "5/5");
    EXPECT_FLOAT_EQ(bar(panel), 100.0f);
}

} // namespace
