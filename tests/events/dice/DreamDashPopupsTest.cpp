/*
 * Runs the small dream dash popups in a test scene and checks what they show, save and pay: the
 * sale, the purchase popup, the ticket panel, the help and the map icon. Tests save the counters
 * and times first, then create a popup, add it to the scene, step frames, tap nodes found by their
 * string table names, and read labels and saved values back. Popups and screen share saved keys
 * such as dice_count and dream_ticket, and the statics of LayerDreamDash. State therefore has to
 * be in place before a popup or screen is created.
 */
#include "DiceTestSupport.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/StringTable.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamHelp.h"
#include "events/dice/LayerDreamIcon.h"
#include "events/dice/LayerDreamRub.h"
#include "events/dice/LayerDreamSale.h"
#include "events/dice/LayerDreamSaleComplete.h"

namespace {

class DreamDashPopupsTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first. The three statics live as long as the process, so values
        // from an earlier test would reach this one; endTime at -1 makes the next read take the
        // saved end time.
        DiceTest::SetUp();
        LayerDreamDash::endTime = -1;
        LayerDreamDash::bFirstBuy = false;
        LayerDreamRub::startCount = 0;
    }
    static engine::ui::Text* label(const engine::Node* root, int entry)
    {
        // A node of another type comes back as null, because dynamic_cast checks the type.
        return dynamic_cast<engine::ui::Text*>(root->findChildByName(stringTableEntry(entry)));
    }
};

TEST_F(DreamDashPopupsTest, TheSaleAsksTheHostForEachPackAndStaysOpen)
{
    LayerDreamSale* sale = LayerDreamSale::create();
    scene->addChild(sale);
    step(25);
    engine::Node* layout = sale->layoutNode();
    for (int pack = 0; pack < 3; ++pack) {
        engine::Node* bubble = layout->findChildByName("bubble_" + std::to_string(pack + 1));
        tapNode(bubble->getChildByName(stringTableEntry(376)));
    }
    // One message for each pack, in the order of the taps: a tap asks the host and does not close
    // the sale.
    EXPECT_EQ(host->messages(), (std::vector<int>{70, 71, 72}));
    const char* prices[] = {"$ 3.99", "$ 7.99", "$ 11.99"};
    for (int pack = 0; pack < 3; ++pack) {
        engine::Node* buy = layout->findChildByName("bubble_" + std::to_string(pack + 1))->getChildByName(stringTableEntry(376));
        EXPECT_EQ(textLabelOf(buy)->getString(), prices[pack]);
    }
    EXPECT_EQ(static_cast<engine::ui::Text*>(layout->findChildByName("bubble_3")->getChildByName("Count_1"))->getString(),
              "X20");
    EXPECT_TRUE(inScene(sale));
    tapNode(layout->findChildByName(stringTableEntry(228)));
    step(25);
    EXPECT_FALSE(inScene(sale));
}

TEST_F(DreamDashPopupsTest, TheCompletePopupShowsItsPackAndTheDailyGift)
{
    const struct {
        int pack;
        std::vector<int> slots;
        std::vector<const char*> counts;
    } cases[] = {
        {0, {1, 2, 3}, {"X6", "X5", "X9"}},
        {1, {1, 4, 5}, {"X12", "X9", "X9"}},
        {2, {1, 2, 5, 6}, {"X20", "X15", "X11", "X11"}},
    };
    for (const auto& c : cases) {
        LayerDreamSaleComplete* popup = LayerDreamSaleComplete::create();
        scene->addChild(popup);
        popup->show(c.pack);
        // Walks all six slots, so a slot that should stay hidden is checked as well. The counts
        // run parallel to the visible slots: for pack 1, slot 4 is the second entry of {1, 4, 5}
        // and must read the second count, X9.
        for (int slot = 1; slot <= 6; ++slot) {
            engine::Node* node = popup->layoutNode()->findChildByName("node_tool_" + std::to_string(slot));
            const auto at = std::find(c.slots.begin(), c.slots.end(), slot);
            EXPECT_EQ(node->isVisible(), at != c.slots.end()) << c.pack << " " << slot;
            if (at != c.slots.end()) {
                EXPECT_EQ(textLabelOf(node)->getString(), c.counts[static_cast<std::size_t>(at - c.slots.begin())]);
            }
        }
        // Taken out without a tap on its button; closing by the button is what the loop below
        // checks.
        popup->removeFromParent();
    }

    // Closed twice within a day: the five-dice gift comes once. No dream dash screen is open, so
    // the popup pays it itself.
    setSavedInt("dice_count", 3);
    // The first closing pays 3 + 5 = 8 and stamps intervalFirstBuyTime. The second finds that
    // stamp less than a day old and must leave the count at 8, not 13.
    for (int closing = 0; closing < 2; ++closing) {
        LayerDreamSaleComplete* popup = LayerDreamSaleComplete::create();
        scene->addChild(popup);
        step(40);
        tapNode(popup->layoutNode()->findChildByName(stringTableEntry(276)));
        step(25);
        EXPECT_FALSE(inScene(popup));
    }
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 8);
    EXPECT_EQ(getSavedInt("intervalFirstBuyTime", 0), now());
    EXPECT_FALSE(LayerDreamDash::bFirstBuy);
}

TEST_F(DreamDashPopupsTest, WithTheScreenOpenTheGiftPopupShowsAndPaysFiveDice)
{
    LayerDreamDash::ParseData();
    setSavedBool("firstDashTool", true);
    setSavedInt("intervalTime", now());
    // Exactly one day old, which is enough for the five-dice gift. intervalTime is now, so the
    // visit itself gives no die and the total is 3 + 5 = 8.
    setSavedInt("intervalFirstBuyTime", now() - 86400);
    LayerDreamDash* screen = LayerDreamDash::create();
    scene->addChild(screen, 0, stringTableEntry(LayerDreamDash::kNodeNameEntry));
    LayerDreamSaleComplete* popup = LayerDreamSaleComplete::create();
    scene->addChild(popup, 3);
    step(40);
    tapNode(popup->layoutNode()->findChildByName(stringTableEntry(276)));
    step(25);
    // The label check below goes through this pointer, so the test has to stop here when no popup
    // shows.
    ASSERT_NE(screen->giftPopup(), nullptr);
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 8);
    EXPECT_EQ(static_cast<engine::ui::Text*>(screen->giftPopup()->findChildByName(stringTableEntry(311)))->getString(), "x5");
}

// The sale's gift is paid as the purchase popup closes: a screen that shows the visit's gift at
// that moment shows it no more, and a kill then loses nothing.
TEST_F(DreamDashPopupsTest, TheFiveDiceGiftIsPaidAsTheSaleClosesAlsoWhileAnotherGiftShows)
{
    LayerDreamDash::ParseData();
    setSavedBool("firstDashTool", true);
    // Two days away earn the visit's one die as the screen opens, so its gift popup is already up
    // when the purchase popup arrives.
    setSavedInt("intervalTime", now() - 172800);
    setSavedInt("intervalFirstBuyTime", now() - 86400);
    setSavedInt("dice_count", 3);
    LayerDreamDash* screen = LayerDreamDash::create();
    scene->addChild(screen, 0, stringTableEntry(LayerDreamDash::kNodeNameEntry));
    step(40);
    ASSERT_NE(screen->giftPopup(), nullptr) << "the visit's gift shows";
    LayerDreamSaleComplete* popup = LayerDreamSaleComplete::create();
    scene->addChild(popup, 3);
    ASSERT_TRUE(engine_test::killedAfter([this, popup] {
        step(40);
        tapNode(popup->layoutNode()->findChildByName(stringTableEntry(276)));
        step(25);
    }));
    restartProcess();
    // Read after the restart, so the sum must come from saved values: 3 dice at the start, 1 for
    // the visit and 5 for the purchase.
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 3 + 1 + 5);
}

TEST_F(DreamDashPopupsTest, TheTicketPanelAddsTheLevelsTicketsAndWrapsItsBar)
{
    struct Case {
        int tickets;
        int won;
        float barAfter;
        const char* counter;
        bool wraps;
    };
    // Twelve tickets make a set. 11 + 3 = 14 fills one and leaves 2, so the bar ends at 16.7 %; 2
    // + 4 stays inside the first set; 5 + 0 must leave the bar where it is.
    for (const Case& c : {Case{11, 3, 2.0f / 12 * 100, "2/12", true}, Case{2, 4, 6.0f / 12 * 100, "6/12", false},
                          Case{5, 0, 5.0f / 12 * 100, "5/12", false}}) {
        setSavedInt("dream_ticket", c.tickets);
        setSavedInt("dice_count", 3);
        LayerDreamRub::startCount = c.won;
        LayerDreamRub* panel = LayerDreamRub::create();
        scene->addChild(panel);
        // Saved at once, before the bar moves.
        EXPECT_EQ(LayerDreamDash::ticket(), c.tickets + c.won);
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChildByName(stringTableEntry(344)));
        // The bar starts from the count before the win, although the sum is saved already.
        EXPECT_NEAR(bar->getPercent(), static_cast<float>(c.tickets % 12) / 12 * 100, 0.01f);
        step(47 + 40);
        // The wrapped bar ends at 16.7 %, while one that has not wrapped yet stands at 91.7 % or
        // more, so 20 separates the two.
        if (c.wraps) {
            // 91.7 % to the end takes a third of the second; the rest goes from 0.
            EXPECT_LT(bar->getPercent(), 20.0f);
        }
        step(40);
        EXPECT_NEAR(bar->getPercent(), c.barAfter, 0.01f);
        EXPECT_EQ(static_cast<engine::ui::Text*>(panel->findChildByName(stringTableEntry(342)))->getString(), c.counter);
        // Each full set counts as three dice on top of the 3 saved: 14 / 12 is 1 in whole numbers,
        // so the label reads 3 + 1 * 3 = 6.
        EXPECT_EQ(static_cast<engine::ui::Text*>(panel->findChildByName(stringTableEntry(77)))->getString(),
                  std::to_string(3 + (c.tickets + c.won) / 12 * 3));
        panel->removeFromParent();
    }
}

TEST_F(DreamDashPopupsTest, TheHelpShowsThreeLinesAndCloses)
{
    LayerDreamHelp* help = LayerDreamHelp::create();
    scene->addChild(help);
    step(110);
    EXPECT_EQ(label(help, 363)->getString(), splitTextIntoLines(getStringById(558), 3));
    tapNode(help->findChildByName(stringTableEntry(4)));
    step(25);
    EXPECT_FALSE(inScene(help));
    // Counted after the closing, so opening and closing together may play the sound just once.
    EXPECT_EQ(soundCount("tf_win_pet"), 1);
}

TEST_F(DreamDashPopupsTest, TheMapIconShowsWhileTheEventRuns)
{
    struct Case {
        int ahead;
        bool shown;
    };
    engine::Node* layout = engine::CSLoader::createNode(stringTableEntry(351));
    scene->addChild(layout);
    LayerDreamIcon* icon = LayerDreamIcon::create();
    // 432000 seconds, five days, is the longest time left that still counts as running.
    setSavedInt(LayerDreamDash::kEndTimeKey, now() + 432000);
    setSavedInt("dream_ticket", 25);
    setSavedInt("dice_count", 2);
    icon->attachToLayout(layout, scene);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(label(layout, 354)->getString(), "5d 00:00:00");
    // 25 tickets hold two full sets, worth 6 dice, and 2 dice are saved: the badge shows 8.
    EXPECT_EQ(textLabelOf(layout->getChildByName(stringTableEntry(346)))->getString(), "8");
    // The two hidden cases come first, so the last one proves that the icon returns without being
    // attached again. 432001 is one second more than a run can have left, and 0 means it has just
    // ended.
    for (const Case& c : {Case{432001, false}, Case{0, false}, Case{100, true}}) {
        LayerDreamDash::endTime = now() + c.ahead;
        // Frames run at 60 a second, so 61 of them give the icon just over a second to refresh.
        step(61);
        EXPECT_EQ(layout->isVisible(), c.shown) << c.ahead;
    }
    // With nothing to throw, the badge hides while the icon itself stays usable.
    setSavedInt("dream_ticket", 0);
    setSavedInt("dice_count", 0);
    step(61);
    EXPECT_FALSE(layout->getChildByName(stringTableEntry(346))->isVisible());
    tapNode(layout->getChildByName(stringTableEntry(50)));
    EXPECT_EQ(SceneHome::layerToShow, kLayerDreamDashMap);
}

} // namespace
