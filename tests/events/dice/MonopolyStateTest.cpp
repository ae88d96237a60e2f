/*
 * Checks the rules behind the monopoly board through its static functions alone, without building
 * a node. Each test writes raw saved integers or the end time and reads the result back through
 * the getters. Saved values persist from one pass of a case loop to the next, so every pass first
 * rewrites what its checks depend on.
 */
#include "DiceTestSupport.h"
#include "events/dice/LayerMonopoly.h"
#include "stores/EventClock.h"
#include "stores/GameItem.h"
#include "stores/ItemInventory.h"

namespace {

class MonopolyStateTest : public dice_test::DiceTest {};

TEST_F(MonopolyStateTest, AFreshSaveHoldsThreeDiceAndNothingElse)
{
    EXPECT_EQ(LayerMonopoly::diceCount(), 3);
    // The inventory reports the same dice as the board's own counter.
    EXPECT_EQ(ItemInventory::itemCount(kItemMonopolyDice), 3);
    EXPECT_EQ(LayerMonopoly::ticket(), 0);
    EXPECT_EQ(LayerMonopoly::cash(), 0);
    EXPECT_EQ(LayerMonopoly::position(), 0);
    EXPECT_EQ(LayerMonopoly::finishedBuildings(), 0);
    EXPECT_EQ(LayerMonopoly::nextBuildingCost(), 3000);
    // Without a run the answer is -1, not 0.
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);
}

TEST_F(MonopolyStateTest, AResetStartsTheBoardOverAndTopsTheDiceUpToThree)
{
    struct Case {
        int dice;
        int after;
    };
    // Three is a floor and not a fixed amount: 1 and 2 rise to 3, while 5 stays 5.
    for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{3, 3}, Case{5, 5}}) {
        // Every value is made dirty again on each pass, because the previous reset has already
        // cleared most of them.
        setSavedInt("monopoly_dice_count", c.dice);
        setSavedInt("monopoly_user_pos", 17);
        setSavedInt("monopoly_finish_count", 7);
        setSavedInt("monopoly_cash_count", 4000);
        setSavedInt("monopoly_extra_coin", 900);
        setSavedInt("monopoly_ticket", 11);
        setSavedInt("monopoly_showtime", 1234);
        LayerMonopoly::reset();
        EXPECT_EQ(LayerMonopoly::diceCount(), c.after) << c.dice;
        EXPECT_EQ(LayerMonopoly::position(), 0);
        EXPECT_EQ(LayerMonopoly::finishedBuildings(), 0);
        EXPECT_EQ(LayerMonopoly::cash(), 0);
        EXPECT_EQ(LayerMonopoly::extraCoins(), 0);
        // Tickets and the last automatic opening carry over.
        EXPECT_EQ(LayerMonopoly::ticket(), 11);
        EXPECT_EQ(getSavedInt("monopoly_showtime", 0), 1234);
    }
}

TEST_F(MonopolyStateTest, FullSetsOfTwelveTicketsBecomeThreeDiceEach)
{
    struct Case {
        int tickets;
        int dice;
        int ticketsLeft;
        int ready;
    };
    // 26 tickets hold two sets of 12, so six dice join the three saved ones and 2 tickets stay. 11
    // tickets make no set and remain untouched.
    const Case cases[] = {{26, 3 + 6, 2, 9}, {11, 3, 11, 3}, {12, 6, 0, 6}, {0, 3, 0, 3}};
    for (const Case& c : cases) {
        setSavedInt("monopoly_dice_count", 3);
        setSavedInt("monopoly_ticket", c.tickets);
        // Before the board opens the dice are only counted, never stored.
        EXPECT_EQ(LayerMonopoly::readyDice(), c.ready) << c.tickets;
        EXPECT_EQ(LayerMonopoly::diceCount(), 3);
        LayerMonopoly::exchangeTickets();
        EXPECT_EQ(LayerMonopoly::diceCount(), c.dice) << c.tickets;
        EXPECT_EQ(LayerMonopoly::ticket(), c.ticketsLeft) << c.tickets;
    }
}

TEST_F(MonopolyStateTest, TheRunLastsAtMostFiveDays)
{
    struct Case {
        int ahead;
        int left;
    };
    // Valid times left run from 1 to 432000, both included. An end that is now, past or further
    // ahead gives -1.
    for (const Case& c : {Case{432000, 432000}, Case{432001, -1}, Case{1, 1}, Case{0, -1}, Case{-5, -1}}) {
        storeEventEndTime(LayerMonopoly::endTime, LayerMonopoly::kEndTimeKey, now() + c.ahead);
        EXPECT_EQ(LayerMonopoly::secondsLeft(), c.left) << c.ahead;
    }
}

TEST_F(MonopolyStateTest, TheBoardOpensByItselfEarlyInARunOrOnAFullSetOfTickets)
{
    struct Case {
        int remaining;
        int tickets;
        int shownAgo; // 0: never
        bool show;
    };
    // With 300000 seconds left the board opens without tickets, but not again until more than 720
    // seconds after the last showing. With 100000 left it takes a full set, so 11 tickets are too
    // few. By 259185 the early opening is over, and 432001 is no run at all.
    const Case cases[] = {
        {300000, 0, 0, true},     {300000, 0, 720, false}, {300000, 0, 721, true}, {100000, 12, 721, true},
        {100000, 12, 700, false}, {100000, 11, 0, false},  {100000, 13, 0, false}, {259185, 0, 0, false},
        {432001, 12, 0, false},
    };
    for (const Case& c : cases) {
        LayerMonopoly::endTime = now() + c.remaining;
        setSavedInt("monopoly_ticket", c.tickets);
        // A saved 0 means the board was never shown, so it must not be turned into a time.
        setSavedInt("monopoly_showtime", c.shownAgo == 0 ? 0 : now() - c.shownAgo);
        EXPECT_EQ(LayerMonopoly::shouldShow(), c.show) << c.remaining << " " << c.tickets << " " << c.shownAgo;
    }
    // Stores the current time, which starts the 720 second wait afresh.
    LayerMonopoly::markShown();
    EXPECT_EQ(getSavedInt("monopoly_showtime", 0), now());
}

TEST_F(MonopolyStateTest, DamagedSavedValuesReadAsTheNearestSenseAndStayOnDisk)
{
    setSavedInt("monopoly_dice_count", -4);
    setSavedInt("monopoly_cash_count", -100);
    setSavedInt("monopoly_extra_coin", -7);
    // Damaged values are not all clamped the same way: a position of 57 falls back to 0, while 40
    // finished buildings are cut to 12. With all 12 built the next one costs 0.
    setSavedInt("monopoly_user_pos", 57);
    setSavedInt("monopoly_finish_count", 40);
    setSavedInt("monopoly_ticket", -3);
    EXPECT_EQ(LayerMonopoly::diceCount(), 0);
    EXPECT_EQ(LayerMonopoly::cash(), 0);
    EXPECT_EQ(LayerMonopoly::extraCoins(), 0);
    EXPECT_EQ(LayerMonopoly::position(), 0);
    EXPECT_EQ(LayerMonopoly::finishedBuildings(), 12);
    EXPECT_EQ(LayerMonopoly::nextBuildingCost(), 0);
    EXPECT_EQ(LayerMonopoly::readyDice(), 0);
    // Reading changes nothing that was saved.
    EXPECT_EQ(getSavedInt("monopoly_user_pos", 0), 57);
    // A die added to a damaged count is not swallowed by it.
    LayerMonopoly::addDice(2);
    EXPECT_EQ(LayerMonopoly::diceCount(), 2);
    // Taking five from two stops at zero, and the cash below does the same.
    LayerMonopoly::addDice(-5);
    EXPECT_EQ(LayerMonopoly::diceCount(), 0);
    LayerMonopoly::changeCash(-50);
    EXPECT_EQ(LayerMonopoly::cash(), 0);
}

} // namespace
