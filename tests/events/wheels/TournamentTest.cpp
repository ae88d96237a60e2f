/*
 * Checks the star tournament from start to end: the opponents' growing stars, the player's place,
 * rewards, the closing mail, the schedule of rounds, and the popup, ranking screen and icon.
 * LayerTournament holds the round in statics backed by saved keys, and run() sets both up for a
 * round of chosen length and opponents. Places count from 0 in the code, while the mail and the
 * icon show them from 1. The time left drives nearly everything, so tests move either the end or
 * the clock.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "WheelsTestSupport.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerTournamentStart.h"
#include "events/wheels/NodeTournamentRow.h"
#include "events/wheels/TournamentIcon.h"
#include "hub/LayerInbox.h"

namespace {

class Tournament : public wheels_test::WheelsTest {
protected:
    void SetUp() override
    {
        WheelsTest::SetUp();
        // The mail list is static and outlives a test, so it is emptied before and after each one
        // to keep mails from crossing over.
        LayerInbox::mails.clear();
    }
    void TearDown() override
    {
        LayerInbox::mails.clear();
        WheelsTest::TearDown();
    }
    // A running tournament with `left` seconds to go and opponents of these final stars.
    static void run(int left, const std::string& finals)
    {
        // The end goes into the static and into the key, so that both agree. loadStars() comes
        // last, because the stars it works out depend on the end and on the finals. A negative
        // `left` makes a tournament that is already over.
        LayerTournament::endTime = gameClockSeconds() + left;
        engine::UserDefault::getInstance()->setDoubleForKey("tournament_endtime", LayerTournament::endTime);
        engine::UserDefault::getInstance()->setStringForKey("tournament_end_stars", finals);
        LayerTournament::loadStars(false);
    }
};

TEST_F(Tournament, OpponentsGrowToTheirFinalStarsOverTheLastTwoDays)
{
    // With one of the two days left the opponents stand at half their finals: 174 gives 87 and 90
    // gives 45.
    run(86400, "174*90*80");
    EXPECT_EQ(LayerTournament::vectorStars[0], 87);
    EXPECT_EQ(LayerTournament::vectorStars[1], 45);
    EXPECT_EQ(LayerTournament::vectorStars.size(), 30u); // a short list counts the rest as none
    // With true the finals are taken whatever the time left.
    LayerTournament::loadStars(true);
    EXPECT_EQ(LayerTournament::vectorStars[0], 174);
    LayerTournament::endTime = gameClockSeconds() - 10; // over: at their finals
    LayerTournament::loadStars(false);
    EXPECT_EQ(LayerTournament::vectorStars[0], 174);

    // A fixed seed makes the drawn stars the same from run to run.
    std::srand(5);
    LayerTournament::generateStars();
    for (std::size_t i = 0; i < LayerTournament::vectorStars.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(LayerTournament::vectorStars[i - 1], LayerTournament::vectorStars[i]);
        }
    }
    // After the cast the bounds for the leader are 156 and 189.
    EXPECT_GE(LayerTournament::vectorStars[0], static_cast<int>(174 * 0.9));
    EXPECT_LE(LayerTournament::vectorStars[0], static_cast<int>(174 * 1.09));
}

TEST_F(Tournament, ThePlayerTakesTheFirstPlaceTheirStarsReachAndTiesGoToThePlayer)
{
    run(1000, "120*100*50");
    LayerTournament::loadStars(true);
    // Only three names for thirty opponents: a row past them gives an empty name.
    LayerTournament::names = {"first", "second", "third"};
    setSavedInt("tournament_user_star", 100);
    EXPECT_EQ(LayerTournament::playerPlace(), 1);
    EXPECT_EQ(LayerTournament::nameOfRow(0), "first");
    EXPECT_EQ(LayerTournament::nameOfRow(1), getStringById(538));
    EXPECT_EQ(LayerTournament::starsOfRow(1), 100);
    // From the player's row down, the opponents move one place on: row 2 shows opponent 1, who has
    // the same 100 stars but loses the tie.
    EXPECT_EQ(LayerTournament::nameOfRow(2), "second");
    EXPECT_EQ(LayerTournament::starsOfRow(2), 100);
    EXPECT_EQ(LayerTournament::nameOfRow(5), "");
    setSavedInt("tournament_user_star", 0);
    // No stars is a case of its own. The 27 opponents filled in with none would lose a tie at 0,
    // yet the player comes after all thirty.
    EXPECT_EQ(LayerTournament::playerPlace(), 30);
}

TEST_F(Tournament, TheTenBestPlacesPayAndOddTournamentsPayAThird)
{
    setSavedInt("tournament_idx", 2);
    EXPECT_EQ(LayerTournament::placeReward(0), 90000);
    setSavedInt("tournament_idx", 3);
    EXPECT_EQ(LayerTournament::placeReward(0), 30000);
    // Place 9 is the tenth and last that pays; 10 and -1 lie outside the table and give 0 instead
    // of reading past it.
    EXPECT_EQ(LayerTournament::placeReward(9), 2000);
    EXPECT_EQ(LayerTournament::placeReward(10), 0);
    EXPECT_EQ(LayerTournament::placeReward(-1), 0);
}

TEST_F(Tournament, TheEndMailPaysThePlaceOnceAndClearsTheStarsInAnyCase)
{
    run(-10, "50*40*30*20*10*9*8*7*6*5*4*3");
    LayerTournament::sendEndMail();
    EXPECT_TRUE(LayerInbox::mails.empty()); // no stars, no mail

    setSavedInt("tournament_user_star", 2); // 11th place
    // Too low a place for a reward: no mail goes out, but the stars are cleared all the same.
    LayerTournament::sendEndMail();
    EXPECT_TRUE(LayerInbox::mails.empty());
    EXPECT_EQ(LayerTournament::playerStars(), 0);

    setSavedInt("tournament_user_star", 45);
    // 45 stars stand between 50 and 40, which is place 1 here and 2 in the mail.
    LayerTournament::sendEndMail();
    ASSERT_EQ(LayerInbox::mails.size(), 1u);
    EXPECT_EQ(LayerInbox::mails[0].place, 2);
    EXPECT_EQ(LayerInbox::mails[0].coins, 45000);
    EXPECT_EQ(LayerInbox::mails[0].time, LayerTournament::endTime);
    // The first mail cleared the stars, and a player without stars gets none, so a repeated call
    // cannot pay again.
    LayerTournament::sendEndMail();
    EXPECT_EQ(LayerInbox::mails.size(), 1u);
}

TEST_F(Tournament, TheNextTournamentComesTwoDaysAfterTheLastEndedAndFromLevelThirtyOne)
{
    struct Case {
        int endFromNow; // 0: none saved
        bool next;
    };
    // An end up to 172800 s ahead belongs to a running round; one second more is too far for a
    // round of two days, and a new one may start. After an end the pause lasts until exactly
    // 172800 s have passed.
    for (const Case c : {Case{0, true}, Case{100, false}, Case{172800, false}, Case{172801, true},
                         Case{-172799, false}, Case{-172800, true}}) {
        engine::UserDefault::getInstance()->setDoubleForKey("tournament_endtime", c.endFromNow == 0 ? 0.0 : gameClockSeconds() + c.endFromNow);
        EXPECT_EQ(LayerTournament::checkNewRound(), c.next) << c.endFromNow;
    }
    setLevel(30);
    engine::UserDefault::getInstance()->setDoubleForKey("tournament_endtime", 0.0);
    EXPECT_FALSE(LayerTournament::checkNewRound());
}

TEST_F(Tournament, ANewTournamentEndsAtALocalMidnightOneToTwoDaysAhead)
{
    struct Case {
        int hour, minute, second;
        int length;
    };
    // The end is the second midnight ahead. At noon that is 12 + 24 hours, 129600 s; one second
    // before midnight it is 1 + 86400 s; at midnight itself it is two full days.
    for (const Case c : {Case{0, 0, 0, 172800}, Case{12, 0, 0, 129600}, Case{23, 59, 59, 86401}}) {
        setDate(2026, 3, 10, c.hour, c.minute, c.second);
        LayerTournament::reset();
        EXPECT_EQ(LayerTournament::endTime - gameClockSeconds(), c.length);
        EXPECT_EQ(LayerTournament::secondsLeft(), c.length);
    }
    // The loop started three tournaments, and each start raised the index by one.
    EXPECT_EQ(getSavedInt("tournament_idx", 0), 3);
    EXPECT_EQ(getSavedInt("tournament_showed", -1), 0);
    ASSERT_EQ(LayerTournament::names.size(), 30u);
    for (const std::string& opponent : LayerTournament::names) {
        EXPECT_EQ(opponent.size(), 9u);
        for (char c : opponent) {
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#');
        }
    }
}

TEST_F(Tournament, TheStartPopupShowsOnceATournamentFromLevelThirtyOne)
{
    run(1000, "10*5");
    setLevel(30);
    EXPECT_FALSE(LayerTournament::shouldShow());
    setLevel(31);
    EXPECT_TRUE(LayerTournament::shouldShow());
    LayerTournamentStart* start = open<LayerTournamentStart>();
    // Opening the popup is enough to mark the tournament as shown, before a button is pressed.
    EXPECT_FALSE(LayerTournament::shouldShow());
    int* shown = countPosts("show_layer");
    start->onButtonReleased(1);
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(SceneHome::layerToShow, kLayerTournament);
}

TEST_F(Tournament, TheRankingListsThePlayerFromTheTwentyNinthPlaceUp)
{
    std::string finals;
    for (int i = 0; i < 30; ++i) {
        // Thirty finals from 300 down to 10 in steps of ten, so a place can be read off the stars.
        finals += (i > 0 ? "*" : "") + std::to_string(300 - 10 * i);
    }
    run(-1, finals);
    setSavedInt("tournament_user_star", 15); // below everyone but the last: place 29
    LayerTournament* ranking = open<LayerTournament>();
    EXPECT_EQ(LayerTournament::playerPlace(), 29);
    // Place 29 would be the thirtieth row, but a player there gets the no-ranking label in place
    // of the list.
    EXPECT_TRUE(ranking->noRankingLabel()->isVisible());
    EXPECT_FALSE(ranking->list()->isVisible());

    // Nine opponents, 300 to 220, stand above 215.
    setSavedInt("tournament_user_star", 215); // place 9
    ranking = open<LayerTournament>();
    EXPECT_FALSE(ranking->noRankingLabel()->isVisible());
    ASSERT_EQ(ranking->rows().size(), 30u);
    EXPECT_TRUE(ranking->rows()[9]->marker()->isVisible());
    EXPECT_EQ(ranking->rows()[9]->starsLabel()->getString(), "215");
    // At the top of the list row 9 is out of the window: the pinned row stands in for it.
    ranking->list()->jumpToTop();
    // Called by hand, since no time is stepped between the jump and the check.
    ranking->updatePinnedRow();
    EXPECT_TRUE(ranking->pinnedRow()->rowNode()->isVisible());
    ranking->list()->jumpToPercentVertical(30.0f);
    ranking->updatePinnedRow();
    EXPECT_FALSE(ranking->pinnedRow()->rowNode()->isVisible());
}

TEST_F(Tournament, TheIconShowsTheLeadersPlaceAndTheCountdown)
{
    run(3600, "20*10");
    // More than the leader's 20, so the player takes place 0, which the icon shows as 1.
    setSavedInt("tournament_user_star", 25);
    engine::Node* layout = engine::CSLoader::createNode("layouts/wheels/tournament_icon.csb");
    scene->addChild(layout);
    TournamentIcon* icon = TournamentIcon::create();
    icon->attachToLayout(layout, scene);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(buttonText(layout->findChildByName(name(346))), "1");
    EXPECT_EQ(buttonText(layout->findChildByName(name(25))), "01:00:00");
    setSavedInt("tournament_user_star", 0);
    // Takes the clock to the tournament's end; the icon is then stepped for a second so that it
    // can notice and hide.
    advance(3600);
    stepSeconds(1.0f);
    EXPECT_FALSE(layout->isVisible());
    EXPECT_FALSE(layout->findChildByName(name(346))->isVisible());
}

} // namespace
