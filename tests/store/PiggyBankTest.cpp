/*
 * Tests the piggy bank from its saved numbers up to its popup, its map icon and the fill that
 * follows a won level. The coins, the bought flag and the end time live in the settings, and the
 * bank's static functions work on them. Asking for the seconds left is not a plain read: it also
 * starts a new period, emptying the bank, when one is due. Tests therefore call it first when they
 * need a running period, and set coins only afterwards. Time moves in two ways here: advance()
 * moves the clock, while step() and stepSeconds() run frames.
 */
#include "store/LayerPiggyBank.h"

#include "StoreTestSupport.h"
#include "board/LayerBubbleBoard.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/wheels/NodeCountdown.h"
#include "hub/SceneHome.h"
#include "store/LayerPiggyBankFill.h"
#include "store/LayerPiggyBankHelp.h"
#include "store/PiggyBankIcon.h"
#include "stores/LayoutLookup.h"

namespace {

class PiggyBankTest : public store_test::StoreTest {
protected:
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        // The bank starts at level 25, so 30 leaves the level out of play in the tests that don't
        // set their own.
        setLevel(30);
    }
    // The end is kept as a double under its key, so it has to be written and read with the double
    // accessors.
    void setEnd(int secondsFromNow)
    {
        settings()->setDoubleForKey("piggy_endtime", static_cast<double>(now() + secondsFromNow));
    }
    static int end() { return static_cast<int>(engine::UserDefault::getInstance()->getDoubleForKey("piggy_endtime")); }

    LayerPiggyBank* openBank()
    {
        LayerPiggyBank* bank = LayerPiggyBank::create();
        scene->addChild(bank, 0, stringTableEntry(LayerPiggyBank::kNameEntry));
        return bank;
    }
    // The popup's parts sit directly under node 2 of its layout; `entry` is the string table entry
    // of the part's name.
    static engine::Node* part(LayerPiggyBank* bank, int entry) { return childByEntries(bank->layoutNode(), {2, entry}); }
};

TEST_F(PiggyBankTest, ThePeriodRunsSixDaysPausesSixDaysAndStartsAgainEmpty)
{
    // `left` is what secondsLeft() returns, with -1 for no running period. `restarts` tells
    // whether that call also begins a new period.
    struct Case {
        const char* what;
        int level;
        bool hasEnd;
        int endFromNow;
        int left;
        bool restarts;
    };
    // 518400 s are six days. A pause of 518399 s is still a pause, and one second more starts the
    // next period. An end more than six days ahead can't belong to a period started now, so it is
    // replaced by a fresh one.
    const Case cases[] = {
        {"level 24", 24, false, 0, -1, false},
        {"level 25, never run", 25, false, 0, 518400, true},
        {"running", 30, true, 1000, 1000, false},
        {"ended 1 s ago", 30, true, -1, -1, false},
        {"ended 518399 s ago", 30, true, -518399, -1, false},
        {"ended 518400 s ago", 30, true, -518400, 518400, true},
        {"end 518401 s ahead", 30, true, 518401, 518400, true},
    };
    for (const Case& c : cases) {
        // Starts each row from empty settings, so an end time left by the row before can't count.
        settings()->clear();
        setLevel(c.level);
        // The coins and the bought flag serve as markers: both survive a call that only reads, and
        // both go to 0 when a period starts.
        setSavedInt("piggy_coins", 12345);
        setSavedInt("piggy_buy", 1);
        if (c.hasEnd) {
            setEnd(c.endFromNow);
        }
        EXPECT_EQ(LayerPiggyBank::secondsLeft(), c.left) << c.what;
        EXPECT_EQ(getSavedInt("piggy_coins", -1), c.restarts ? 0 : 12345) << c.what;
        EXPECT_EQ(getSavedInt("piggy_buy", -1), c.restarts ? 0 : 1) << c.what;
        if (c.restarts) {
            EXPECT_EQ(end(), now() + 518400) << c.what;
        }
    }
}

TEST_F(PiggyBankTest, TheBankHoldsAtMostItsCapacityAndNeverLessThanNothing)
{
    setSavedInt("piggy_coins", 64999);
    // The cap is applied on reading. 64999 + 3000 is stored as 67999 but read as 65000, and the
    // next fill adds to the read value: 65000 + 10 = 65010.
    LayerPiggyBank::addCoins(3000);
    EXPECT_EQ(getSavedInt("piggy_coins", 0), 67999) << "the stored sum may pass the capacity";
    EXPECT_EQ(LayerPiggyBank::coins(), 65000);
    LayerPiggyBank::addCoins(10);
    EXPECT_EQ(getSavedInt("piggy_coins", 0), 65010) << "the capacity is what the next fill starts from";
    // 65000 - 70000 would be -5000; the bank stops at 0. A negative number already in the settings
    // also reads as 0.
    LayerPiggyBank::addCoins(-70000);
    EXPECT_EQ(LayerPiggyBank::coins(), 0);
    setSavedInt("piggy_coins", -50);
    EXPECT_EQ(LayerPiggyBank::coins(), 0);
}

TEST_F(PiggyBankTest, ThePopupOpensByItselfAtFourStagesOfAPeriodAndNeverAFifthTime)
{
    // Called for its effect: it starts the period that the passes below run through.
    LayerPiggyBank::secondsLeft();
    std::vector<bool> opened;
    // Goes through the same two steps as a caller that opens the popup: ask whether it is due, and
    // record the showing only if it is.
    auto pass = [&] {
        const bool due = LayerPiggyBank::shouldShow();
        opened.push_back(due);
        if (due) {
            LayerPiggyBank::markShown();
        }
    };
    pass();                               // the start
    pass();                               // nothing new
    setSavedInt("piggy_coins", 40000);
    pass();                               // buyable
    setSavedInt("piggy_coins", 65000);
    pass();                               // full
    // Leaves 86399 s of the six days, one second less than a full day.
    advance(518400 - 86399);
    pass();                               // the last day
    pass();
    // Emptying the bank must not bring back a stage that was already shown.
    setSavedInt("piggy_coins", 0);
    pass();
    EXPECT_EQ(opened, std::vector<bool>({true, false, true, true, true, false, false}));
}

TEST_F(PiggyBankTest, ABoughtBankOpensByItselfOnlyAtTheStartOfTheNextPeriod)
{
    LayerPiggyBank::secondsLeft();
    LayerPiggyBank::markShown();
    setSavedInt("piggy_coins", 65000);
    LayerPiggyBank::markBought();
    EXPECT_FALSE(LayerPiggyBank::shouldShow());
    // Six days end the period and six more end the pause. Nothing calls secondsLeft() in between,
    // so shouldShow() has to start the new period itself, which also clears the bought flag.
    advance(518400 * 2);
    EXPECT_TRUE(LayerPiggyBank::shouldShow());
    EXPECT_FALSE(LayerPiggyBank::isBought());
}

TEST_F(PiggyBankTest, ThePopupOffersTheBuyFromFortyThousandCoins)
{
    // `percent` is the share of the capacity and not of the buyable sum: 40000 of 65000 is about
    // 61.5, although the buy is already on offer.
    struct Case {
        int coins;
        bool buyable;
        const char* progress;
        float percent;
    };
    const Case cases[] = {
        {39999, false, "Collect 1 more coins to fill the piggy bank.", 39999 * 100.0f / 65000},
        {40000, true, "Almost full! Break it now.", 40000 * 100.0f / 65000},
        {65000, true, "The piggy bank is full!", 100.0f},
    };
    LayerPiggyBank::secondsLeft();
    for (const Case& c : cases) {
        setSavedInt("piggy_coins", c.coins);
        LayerPiggyBank* bank = openBank();
        engine::Node* buy = part(bank, 893);
        EXPECT_EQ(static_cast<engine::ui::Widget*>(buy)->isEnabled(), c.buyable) << c.coins;
        // Node 2263 on the button is the counterpart of the enabled state: it shows exactly while
        // the bank can't be bought yet.
        EXPECT_EQ(childByEntry(buy, 2263)->isVisible(), !c.buyable) << c.coins;
        EXPECT_EQ(labelText(part(bank, 1038)), c.progress);
        EXPECT_FLOAT_EQ(static_cast<engine::ui::LoadingBar*>(childByEntries(part(bank, 625), {53}))->getPercent(), c.percent);
        EXPECT_FALSE(part(bank, 2259)->isVisible());
        // The next row opens another bank under the same name, so this one goes first.
        bank->removeFromParent();
    }
}

TEST_F(PiggyBankTest, OnTheLastDayThePopupShowsTheCoinsInsteadOfTheProgress)
{
    // 50000 s is under the 86400 s of a day, which makes this the last day.
    setEnd(50000);
    setSavedInt("piggy_coins", 41500);
    LayerPiggyBank* bank = openBank();
    EXPECT_TRUE(part(bank, 2259)->isVisible());
    EXPECT_FALSE(part(bank, 1038)->isVisible());
    EXPECT_EQ(labelText(childByEntries(bank->layoutNode(), {2, 2259, 77})), "41,500");
}

TEST_F(PiggyBankTest, TheCountdownShowsTheTimeLeftAndFollowsTheClockEverySecond)
{
    setEnd(50000);
    LayerPiggyBank* bank = openBank();
    auto* countdown = dynamic_cast<NodeCountdown*>(bank->getChildByName(stringTableEntry(NodeCountdown::kNameEntry)));
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(countdown->label(), nullptr);
    // 13 h are 46800 s, 53 min are 3180 s, and the 20 s left complete 50000.
    EXPECT_EQ(countdown->label()->getString(), "13:53:20");
    // Only the clock jumps by 3 s here. The label is rewritten on the 60th frame, one second after
    // opening, and then shows 49997 s.
    advance(3.0);
    step(59);
    EXPECT_EQ(countdown->label()->getString(), "13:53:20") << "not before its second";
    step(1);
    EXPECT_EQ(countdown->label()->getString(), "13:53:17");
}

TEST_F(PiggyBankTest, BuyAsksTheHostAppAndCloseTellsTheChain)
{
    int* chain = countPosts("check_show_layer");
    LayerPiggyBank::secondsLeft();
    setSavedInt("piggy_coins", 50000);
    LayerPiggyBank* bank = openBank();
    stepSeconds(1.1f);
    tapNode(part(bank, 893));
    EXPECT_EQ(host->messages(), std::vector<int>({68}));
    tapNode(part(bank, 894));
    EXPECT_NE(childNamed("LayerPiggyBankHelp"), nullptr);
    // Taken away directly, so that the step below tests the bank's own close button and nothing of
    // the help popup.
    childNamed("LayerPiggyBankHelp")->removeFromParent();
    tapNode(part(bank, 4));
    stepSeconds(0.4f);
    EXPECT_EQ(childNamed(LayerPiggyBank::kNameEntry), nullptr);
    EXPECT_EQ(*chain, 1);
}

TEST_F(PiggyBankTest, TheIconShowsWhileTheBankRunsUnboughtWithABadgeOnTheLastDay)
{
    engine::Node* layout = loadLayout(2290);
    PiggyBankIcon* icon = PiggyBankIcon::create();
    // No period was started before this, so attaching the icon has to do it; the label then shows
    // the full six days.
    icon->attachToLayout(layout, scene);
    engine::Node* button = childByEntry(layout, 50);
    engine::Node* badge = childByEntries(button, {111, 2293, 1093});
    EXPECT_TRUE(layout->isVisible());
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(labelText(textLabelOf(childByEntry(button, 25))), "6d 00:00:00");
    tapNode(button);
    // The tap doesn't build the popup here; it leaves the popup's layer number in SceneHome.
    EXPECT_EQ(SceneHome::layerToShow, 6);

    advance(518400 - 86399);
    // 61 frames are just over a second, enough for an icon that refreshes once a second to follow
    // the clock. The same wait is needed after markBought() below.
    step(61);
    EXPECT_TRUE(badge->isVisible());
    LayerPiggyBank::markBought();
    step(61);
    EXPECT_FALSE(layout->isVisible());
}

// ---- the fill after a won level ---------------------------------------------------------------

class PiggyBankFillTest : public PiggyBankTest {
protected:
    // The board goes into the scene first because the fill reports its end there, through
    // winScreenShown. The period is started before any test sets coins, since a start empties the
    // bank.
    void SetUp() override
    {
        PiggyBankTest::SetUp();
        board = LayerBubbleBoard::create();
        scene->addChild(board);
        LayerPiggyBank::secondsLeft();
    }
    LayerPiggyBankFill* fill()
    {
        LayerPiggyBankFill* layer = LayerPiggyBankFill::create();
        scene->addChild(layer, 0, stringTableEntry(LayerPiggyBankFill::kNameEntry));
        return layer;
    }
    static engine::Node* panel(LayerPiggyBankFill* layer) { return layer->getChildren().front()->getChildByName("Root"); }
    static std::string amountShown(LayerPiggyBankFill* layer)
    {
        return labelText(childByEntries(panel(layer), {214, 2247}));
    }

    // The scene holds the board as its child; this pointer only lets the tests look at it.
    LayerBubbleBoard* board = nullptr;
};

TEST_F(PiggyBankFillTest, TheCoinsAreInTheBankAtOnceAndTheAmountCountsDownInFifths)
{
    // Marks the guide as seen, so the fill runs through without waiting for a tap.
    setSavedInt("piggy_guide", 1);
    setSavedInt("piggy_coins", 10000);
    // The layer removes itself at the end; this reference keeps it valid for the checks after
    // that.
    engine::RefPtr<LayerPiggyBankFill> layer(fill());
    const int amount = layer->amount();
    // The amount differs from run to run, so the expected values are worked out from it.
    ASSERT_GE(amount, 3000);
    ASSERT_LE(amount, 3999);
    // Checked before any frame runs: the coins are banked when the layer is added, and the
    // countdown is display only.
    EXPECT_EQ(LayerPiggyBank::coins(), 10000 + amount);
    EXPECT_EQ(labelText(textLabelOf(childByEntries(panel(layer.get()), {2301, 1117}))), std::to_string(10000 + amount));

    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        step();
        const std::string now = amountShown(layer.get());
        // Records a text only when it changes, which turns 180 frames into the short list of
        // amounts shown.
        if (shown.empty() || shown.back() != now) {
            shown.push_back(now);
        }
    }
    // Multiplies before dividing, so each value is rounded down on its own. For 3333 the list is
    // 2666, 1999, 1333, 666, 0.
    const std::vector<std::string> expected = {
        std::to_string(amount * 4 / 5), std::to_string(amount * 3 / 5), std::to_string(amount * 2 / 5),
        std::to_string(amount / 5), "0"};
    // Compares the tail only, as the list can begin with the text shown before the first fifth is
    // gone.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 5, shown.end()), expected);
    EXPECT_FALSE(board->winScreenShown);
    // Brings the total to 3.3 s, past the 3.14 s at which the layer hands over to the board.
    stepSeconds(0.3f);
    EXPECT_TRUE(board->winScreenShown) << "the win screen after 3.14 s";
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(PiggyBankFillTest, TheFirstFillWaitsOnItsGuideUntilTheTap)
{
    engine::RefPtr<LayerPiggyBankFill> layer(fill());
    engine::Node* guide = childByEntry(panel(layer.get()), 2300);
    // The guide comes between 0.5 s and 0.6 s, and its flag is saved when it appears, not when it
    // is tapped away.
    stepSeconds(0.5f);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(getSavedInt("piggy_guide", 0), 0);
    stepSeconds(0.1f);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(getSavedInt("piggy_guide", 0), 1);
    stepSeconds(30.0f);
    EXPECT_FALSE(board->winScreenShown) << "nothing happens before the tap";

    tapAt(360, 100);
    EXPECT_FALSE(guide->isVisible());
    // 0.6 s before the guide and 2.7 s after it make 3.3 s, again past 3.14 s, so the 30 s spent
    // on the guide are not counted.
    stepSeconds(2.7f);
    EXPECT_TRUE(board->winScreenShown);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(amountShown(layer.get()), "0");
}

} // namespace
