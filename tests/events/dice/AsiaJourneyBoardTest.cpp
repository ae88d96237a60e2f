/*
 * Plays the board screen from prepared save slots and checks its path, panels, token, moves,
 * payouts, landmark, balloon and guide. A test writes the slots, builds the screen from them, then
 * acts by tapping or by calling a move directly and steps frames until the shared running flag
 * drops. Outcomes are read back from the static state of LayerAsiaJourney as well as from the
 * nodes, since the saved state has to be right even when the animation is cut short. The slots
 * must be written before the screen is created, and loops remove one screen before opening the
 * next.
 */
#include <cmath>

#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "stores/ItemCoins.h"

namespace {

using engine::test::stepUntil;

// Places of the shipped board: plain cells from 1, the first building (index 0) at 45, a coins
// cell at 2, the landmark at 375.
constexpr int kFirstBuildingPlace = 45;
constexpr int kCoinsPlace = 2;
constexpr int kPlainPlace = 4;

class AsiaJourneyBoardTest : public dice_test::DiceTest {
protected:
    // The pairs are slot index and value. They are in place before the screen is created, because
    // it builds its panels, token and die from them; the step afterwards lets the first frame run.
    LayerAsiaJourney* open(std::initializer_list<std::pair<int, int>> slots)
    {
        startAsia(slots);
        screen = LayerAsiaJourney::create();
        scene->addChild(screen, 0, stringTableEntry(LayerAsiaJourney::kNodeNameEntry));
        step();
        return screen;
    }
    engine::Node* node(int entry) const { return screen->findChildByName(stringTableEntry(entry)); }
    float panelY(int entry) const { return node(entry)->getPositionY(); }
    // A panel counts as shown when its vertical position is above zero; hidden panels are parked
    // at or below the bottom edge. The two checks below use the same rule.
    bool rollPanelIn() const { return panelY(3776) > 0.0f; }
    bool starPanelIn() const { return panelY(3784) > 0.0f; }
    bool buildingPanelIn() const { return panelY(3790) > 0.0f; }
    std::string dieFrame() const { return screen->dieSprite()->getResourceName(); }
    // Runs the move of `steps` as a roll would, and waits until the screen unlocks.
    int moveAndWait(int steps)
    {
        // The flag is raised by hand because moveForward is called without the roll that would
        // raise it; otherwise the wait below would end at once. The result is the number of frames
        // until the screen unlocks, which the timing test compares.
        LayerAsiaJourney::isRunning = true;
        screen->moveForward(steps);
        return stepUntil([] { return !LayerAsiaJourney::isRunning; }, 2000);
    }
    void giveTask(int type, int target = 100000)
    {
        // Loading first keeps the slots the test has already set, since saving writes the whole
        // array back. Slot 16 must lie ahead of the clock for the task to be running, and zeroing
        // slot 19 makes the count start from nothing.
        LayerAsiaJourney::loadConfigs();
        LayerAsiaJourney::configs[16] = now() + 1000;
        LayerAsiaJourney::configs[17] = type;
        LayerAsiaJourney::configs[18] = target;
        LayerAsiaJourney::configs[19] = 0;
        LayerAsiaJourney::saveConfigs();
    }

    LayerAsiaJourney* screen = nullptr;
};

TEST_F(AsiaJourneyBoardTest, TheBoardIsTheShippedPathOfBuildingsToTheLandmark)
{
    open({});
    std::vector<int> buildings;
    for (int place = 1; place <= AsiaJourneyPath::kLastCell; ++place) {
        ASSERT_NE(screen->cellNode(place), nullptr) << place;
        const int kind = screen->path().kindAt(place);
        EXPECT_TRUE(kind >= 0 && kind <= 10) << place;
        if (AsiaJourneyPath::isBuilding(kind)) {
            buildings.push_back(kind);
        }
    }
    // The kinds 3 to 9 are the seven buildings, met in rising order along the path. A building's
    // index is therefore its kind minus 3, and index 0 stands at place 45.
    EXPECT_EQ(buildings, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(screen->path().kindAt(AsiaJourneyPath::kLastCell), AsiaJourneyPath::kLandmark);
    EXPECT_EQ(screen->path().kindAt(kFirstBuildingPlace), 3);
    EXPECT_EQ(screen->path().kindAt(kCoinsPlace), AsiaJourneyPath::kCoins);
    EXPECT_EQ(screen->path().kindAt(kPlainPlace), AsiaJourneyPath::kPlain);
}

TEST_F(AsiaJourneyBoardTest, OpeningTurnsFullSetsOfStarsIntoDice)
{
    // Twelve stars make three dice. With 27 stars, two sets use 24, leaving 3 stars and adding 6
    // dice; 12 stars and one die give 0 and 4; 11 stars are short of a set and nothing changes.
    for (const auto& [stars, dice, starsAfter, diceAfter] :
         {std::tuple{11, 1, 11, 1}, std::tuple{12, 1, 0, 4}, std::tuple{27, 0, 3, 6}}) {
        open({{0, stars}, {1, dice}});
        EXPECT_EQ(slot(0), starsAfter);
        EXPECT_EQ(slot(1), diceAfter);
        // A missing counter node yields an empty text, so the comparison fails with a message
        // instead of dereferencing null.
        EXPECT_EQ(screen->diceCounterNode() != nullptr ? static_cast<engine::ui::Text*>(screen->diceCounterNode())->getString()
                                                       : "",
                  std::to_string(diceAfter));
        screen->removeFromParent();
    }
}

TEST_F(AsiaJourneyBoardTest, AKillAsTheStarsTurnIntoDiceKeepsTheStarsOrTheDice)
{
    startAsia({{0, 27}, {1, 1}});
    // The stars are saved first, then the dice: the kill comes with the second write.
    ASSERT_TRUE(engine_test::killedAtChangeOf("asiajourney_config", [] { LayerAsiaJourney::convertStarsToDice(); }, 2));
    restartProcess();
    // The 27 stars are worth 6 dice and one die was already held. Exactly 7 means that the
    // interrupted exchange neither loses the dice nor grants them twice.
    EXPECT_EQ(LayerAsiaJourney::throwableDice(), 1 + 6);
}

// On a tall screen the board's view fills the taller screen from its foot, what stands at the
// top goes up with the top, and the backdrop covers the whole layout.
TEST_F(AsiaJourneyBoardTest, OnATallScreenTheBoardFillsTheScreenAndTheTopGoesUpWithIt)
{
    struct Case {
        bool tall;
        float height;
    };
    for (const Case c : {Case{false, 1280.0f}, Case{true, 1440.0f}}) {
        SCOPED_TRACE(c.tall ? "tall" : "normal");
        setTallScreen(c.tall ? 1 : 0);
        open({{1, 1}, {4, 10}});
        engine::ui::ScrollView* board = screen->boardView();
        const engine::Vec2 foot = board->convertToWorldSpace(engine::Vec2());
        const engine::Vec2 top = board->convertToWorldSpace(engine::Vec2(720.0f, board->getContentSize().height));
        EXPECT_FLOAT_EQ(foot.y, 0.0f);
        EXPECT_FLOAT_EQ(top.y, c.height);
        // The lift is 0 on the normal screen and 160 on the tall one, so the top panel is expected
        // at 1200 and then at 1360.
        const float lift = c.height - 1280.0f;
        EXPECT_FLOAT_EQ(node(3771)->convertToWorldSpace(engine::Vec2()).y, 1200.0f + lift) << "the top panel";
        EXPECT_FLOAT_EQ(node(1103)->convertToWorldSpace(engine::Vec2()).y, 1040.0f + lift) << "the extra coins";
        EXPECT_FLOAT_EQ(node(1137)->convertToWorldSpace(engine::Vec2()).y, 1040.0f + lift) << "the task";
        engine::LayerColor* backdrop = nullptr;
        for (engine::Node* child : screen->getChildren()) {
            // Keeps the first colour layer found among the children; later ones do not replace it.
            backdrop = backdrop != nullptr ? backdrop : dynamic_cast<engine::LayerColor*>(child);
        }
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->getContentSize(), engine::Size(720.0f, c.height));
        EXPECT_EQ(backdrop->getOpacity(), 200);
        screen->removeFromParent();
    }
    // Puts the screen setting back to normal so that the tall layout does not carry over into
    // later tests.
    setTallScreen(0);
}

TEST_F(AsiaJourneyBoardTest, PanelsFollowTheTokensCell)
{
    struct Case {
        int place;
        int dice;
        int progress;
        bool roll;
        bool star;
        bool building;
    };
    // The table shows the precedence: an unfinished building (10 of 60) brings its own panel; once
    // it is finished (60), the cell behaves like a plain one, where dice bring the roll panel and
    // no dice the star panel.
    const Case cases[] = {
        {kPlainPlace, 2, 0, true, false, false},
        {kPlainPlace, 0, 0, false, true, false},
        {kFirstBuildingPlace, 2, 10, false, false, true},
        {kFirstBuildingPlace, 2, 60, true, false, false},
        {kFirstBuildingPlace, 0, 60, false, true, false},
    };
    for (const Case& c : cases) {
        open({{1, c.dice}, {4, c.place}, {7, c.progress}});
        // The panels slide, so their positions are read only after 40 frames.
        step(40);
        EXPECT_EQ(rollPanelIn(), c.roll) << c.place << " " << c.dice << " " << c.progress;
        EXPECT_EQ(starPanelIn(), c.star) << c.place << " " << c.dice << " " << c.progress;
        EXPECT_EQ(buildingPanelIn(), c.building) << c.place << " " << c.dice << " " << c.progress;
        screen->removeFromParent();
    }
}

TEST_F(AsiaJourneyBoardTest, OnTheLandmarkTheTokenHidesAndTheDieShowsTheLandmarkFaces)
{
    open({{1, 1}, {2, 0}, {4, 375}});
    EXPECT_FALSE(screen->tokenNode()->isVisible());
    EXPECT_EQ(dieFrame(), "searching/browser/advanced/than_park.png");
    // The landmark's label first grows beyond its normal size and then, within the next four
    // seconds, shrinks to nothing, so it is sampled once during each phase.
    step(15);
    EXPECT_GT(node(3770)->getScale(), 1.0f);
    step(60 * 4);
    EXPECT_EQ(node(3770)->getScale(), 0.0f);
    EXPECT_EQ(static_cast<engine::ui::Text*>(node(3769))->getString(), "0/100");

    // Faces follow the last roll and the super dice; a face past the eight shows nothing new.
    struct Case {
        int face;
        int place;
        bool super;
        const char* frame;
    };
    for (const Case& c : {Case{0, 10, false, "than_crow.png"}, Case{7, 10, true, "than_dbms.png"},
                          Case{3, 375, true, "than_functionality.png"}, Case{6, 375, false, "than_information.png"}}) {
        // Slot 2 holds the last face, slot 4 the place and slot 6 the end of the super dice
        // period. The four cases cover a plain place and the landmark, each with and without super
        // dice.
        open({{2, c.face}, {4, c.place}, {6, c.super ? now() + 100 : 0}});
        EXPECT_EQ(dieFrame(), std::string("searching/browser/advanced/") + c.frame) << c.face;
        screen->removeFromParent();
    }
    // Faces run from 0 to 7, so 9 names none of them and the die sprite is left without an image.
    open({{2, 9}, {4, 10}});
    EXPECT_EQ(dieFrame(), "");
}

TEST_F(AsiaJourneyBoardTest, PotLabelsAndCoinMarkersShowTheSavedState)
{
    // Slot 5 holds the end of the extra coins period, here 60 seconds ahead. The pot of 123456 is
    // shown in whole thousands as +123K on both labels.
    open({{15, 123456}, {5, now() + 60}});
    EXPECT_EQ(static_cast<engine::ui::Text*>(node(3774))->getString(), "+123K");
    EXPECT_EQ(static_cast<engine::ui::Text*>(node(3796))->getString(), "+123K");
    const auto markShown = [this](int place) { return screen->cellNode(place)->getChildByName("CoinMark")->isVisible(); };
    EXPECT_TRUE(markShown(kPlainPlace));
    // A coins cell pays without a period, so it has no marker child at all, not merely a hidden
    // one.
    EXPECT_FALSE(screen->cellNode(kCoinsPlace)->getChildByName("CoinMark") != nullptr);
    // Moving the clock past the end does not touch the markers by itself; they stay lit until
    // updateLabels compares the period with the time.
    advance(61);
    EXPECT_TRUE(markShown(kPlainPlace));
    screen->updateLabels();
    EXPECT_FALSE(markShown(kPlainPlace));

    // A bought period lights them one after another, two frames apart.
    LayerAsiaJourney::addExtraCoinsTime();
    screen->showCoinCells();
    // After two frames the chain has lit place 1 but not yet place 4; 60 more frames are enough to
    // reach it.
    step(2);
    EXPECT_TRUE(markShown(1));
    EXPECT_FALSE(markShown(kPlainPlace));
    step(60);
    EXPECT_TRUE(markShown(kPlainPlace));
}

TEST_F(AsiaJourneyBoardTest, HopsThenSlidesWithTheirTimings)
{
    struct Case {
        int steps;
        int frames;
    };
    // Two hops of 0.5 s, then the slides: 0.3 s each, or 2 s in all; landing 0.7222 s later.
    // (Place 7 is a coins cell, which unlocks 0.6 s after its landing.)
    for (const Case& c : {Case{6, 60 + 72 + 43 + 36}, Case{20, 60 + 120 + 43}, Case{3, 90 + 43}}) {
        open({{1, 3}, {4, 1}});
        giveTask(kAsiaTaskCells);
        const int frames = moveAndWait(c.steps);
        // Two frames of tolerance absorb the rounding of each timed action to whole frames.
        EXPECT_NEAR(frames, c.frames, 2) << c.steps;
        EXPECT_EQ(LayerAsiaJourney::position(), 1 + c.steps);
        EXPECT_EQ(LayerAsiaJourney::taskCount(), c.steps);
        EXPECT_EQ(screen->tokenNode()->getPosition(), screen->cellNode(1 + c.steps)->getPosition());
        screen->removeFromParent();
    }
}

TEST_F(AsiaJourneyBoardTest, AMoveStopsOnABuildingAndCountsWhatItWent)
{
    // The token starts at 42 and is asked for 20 steps, but the building at 45 stops it. The task
    // must count the 3 cells travelled, not the 20 requested.
    open({{1, 3}, {4, kFirstBuildingPlace - 3}});
    giveTask(kAsiaTaskCells);
    moveAndWait(20);
    EXPECT_EQ(LayerAsiaJourney::position(), kFirstBuildingPlace);
    EXPECT_EQ(LayerAsiaJourney::taskCount(), 3);
    EXPECT_EQ(LayerAsiaJourney::buildingTimerSecondsLeft(0), 0);
    advance(1);
    // The timer still reads 0 in the second of the landing. One second later it reads 3599, an
    // hour less that second.
    EXPECT_EQ(LayerAsiaJourney::buildingTimerSecondsLeft(0), 3599);
    EXPECT_TRUE(buildingPanelIn());
    EXPECT_NE(scene->getChildByName(stringTableEntry(1148)), nullptr);
}

TEST_F(AsiaJourneyBoardTest, ARollSpendsADieAndCountsItsSteps)
{
    for (int type : {kAsiaTaskRolls, kAsiaTaskSteps, kAsiaTaskCells}) {
        // Super dice move at least two cells: from two before the building every roll ends on it.
        open({{1, 2}, {4, kFirstBuildingPlace - 2}, {6, now() + 600}, {3, 6}});
        giveTask(type);
        step(40);
        tapNode(screen->findChildByName("RollButton"));
        EXPECT_TRUE(LayerAsiaJourney::isRunning);
        EXPECT_EQ(LayerAsiaJourney::dice(), 1);
        stepUntil([] { return !LayerAsiaJourney::isRunning; }, 2000);
        const int rolled = LayerAsiaJourney::faceSteps(LayerAsiaJourney::lastFace());
        EXPECT_EQ(LayerAsiaJourney::position(), kFirstBuildingPlace);
        // The three task types measure the same roll differently: one roll, the steps on the die,
        // or the cells really passed. The last is 2 here, because the building ends the move
        // however high the die falls.
        const int expected = type == kAsiaTaskRolls ? 1 : (type == kAsiaTaskSteps ? rolled : 2);
        EXPECT_EQ(LayerAsiaJourney::taskCount(), expected) << type;
        screen->removeFromParent();
    }
}

TEST_F(AsiaJourneyBoardTest, ARollWithoutDiceChangesNothing)
{
    open({{1, 0}, {4, 10}});
    // The whole saved text is compared, so a change to any slot would show, not only one to the
    // dice. Two seconds are stepped in between to catch a late write.
    const std::string before = engine::UserDefault::getInstance()->getStringForKey("asiajourney_config", "");
    screen->rollDice();
    EXPECT_FALSE(LayerAsiaJourney::isRunning);
    step(120);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("asiajourney_config", ""), before);
}

TEST_F(AsiaJourneyBoardTest, LandingPaysByTheCellAndItsPeriod)
{
    struct Case {
        int place;
        bool extraCoins;
        bool pays;
        int unlockFrames;
    };
    for (const Case& c : {Case{kPlainPlace, false, false, 0}, Case{kPlainPlace, true, true, 0},
                          Case{kCoinsPlace, false, true, 36}}) {
        // The token starts one cell before the place under test, so that a move of 1 lands there.
        // Slot 5 is set ahead of the clock only in the case with the extra coins period.
        open({{1, 3}, {4, c.place - 1}, {5, c.extraCoins ? now() + 600 : 0}});
        giveTask(kAsiaTaskCoins);
        const int coins = ItemCoins::coins();
        LayerAsiaJourney::isRunning = true;
        screen->moveForward(1);
        // The hop, then the landing 0.7222 s later.
        step(30 + 44);
        const int paid = ItemCoins::coins() - coins;
        if (c.pays) {
            EXPECT_TRUE(paid == 1000 || paid == 2000) << paid;
        } else {
            EXPECT_EQ(paid, 0);
        }
        EXPECT_EQ(LayerAsiaJourney::taskCount(), paid);
        // The wait is shortened by one frame before the comparison, so a screen that unlocks on
        // the first stepped frame still meets a limit of 0.
        EXPECT_EQ(stepUntil([] { return !LayerAsiaJourney::isRunning; }, 200) - 1 <= c.unlockFrames, true)
            << c.place;
        // The pop-up's flight afterwards pays nothing more.
        step(60 * 4);
        // Paid coins are final at the landing; the flight is only a picture, and a second payment
        // at its end would show here.
        EXPECT_EQ(ItemCoins::coins() - coins, paid);
        screen->removeFromParent();
    }
}

TEST_F(AsiaJourneyBoardTest, AProcessEndingMidMoveKeepsPlaceDiceAndTaskInStep)
{
    open({{1, 2}, {4, 10}, {3, 6}});
    giveTask(kAsiaTaskCells);
    step(40);
    tapNode(screen->findChildByName("RollButton"));
    // The die's 0.6 s, then two hops of the move.
    ASSERT_GT(stepUntil([] { return LayerAsiaJourney::position() >= 12; }, 300), 0);
    const int coins = ItemCoins::coins();
    screen->removeFromParent();
    restartProcess();

    // Place and task count are saved hop by hop and the die at the roll, so the restart finds
    // place 12, two cells counted and one die left. The running flag belongs to the process and
    // starts out lowered.
    EXPECT_EQ(LayerAsiaJourney::position(), 12);
    EXPECT_EQ(LayerAsiaJourney::dice(), 1);
    EXPECT_EQ(LayerAsiaJourney::taskCount(), 2);
    EXPECT_FALSE(LayerAsiaJourney::isRunning);
    // Reopened, the board shows the token where it stopped and pays nothing for the lost move.
    screen = LayerAsiaJourney::create();
    scene->addChild(screen);
    step(120);
    EXPECT_EQ(screen->tokenNode()->getPosition(), screen->cellNode(12)->getPosition());
    EXPECT_EQ(ItemCoins::coins(), coins);
}

TEST_F(AsiaJourneyBoardTest, LandmarkPiecesFillItAndTheLastDecides)
{
    struct Case {
        int progress;
        int steps;
        int after;
        bool completes;
    };
    // Progress stops at 100: 95 plus 10 ends there and not at 105. A landmark already at 100
    // completes again, while 98 plus 1 leaves it at 99 and the screen unlocks without a
    // completion.
    for (const Case& c : {Case{80, 6, 86, false}, Case{95, 10, 100, true}, Case{99, 3, 100, true},
                          Case{98, 1, 99, false}, Case{100, 2, 100, true}}) {
        open({{1, 3}, {4, 375}, {14, c.progress}});
        LayerAsiaJourney::isRunning = true;
        screen->feedLandmark(c.steps);
        // Pieces leave at most 0.2 s apart and fly 0.7667 s.
        const float spread = std::min(1.2f / static_cast<float>(c.steps), 0.2f);
        // Waits for the last piece to arrive. With 10 steps the gap is 0.12 s, so it lands after 9
        // x 0.12 + 0.7667 = 1.8467 s, or 111 frames when rounded up, plus 2 to spare.
        step(static_cast<int>(std::ceil((spread * static_cast<float>(c.steps - 1) + 0.7667f) * 60.0f)) + 2);
        EXPECT_EQ(LayerAsiaJourney::buildingProgress(7), c.after) << c.progress;
        // On completion the flag stays raised after the last piece, keeping the screen locked
        // through the ending; 102 more frames release it.
        EXPECT_EQ(LayerAsiaJourney::isRunning, c.completes) << c.progress;
        if (c.completes) {
            step(102);
            EXPECT_FALSE(LayerAsiaJourney::isRunning);
        }
        screen->removeFromParent();
    }
}

TEST_F(AsiaJourneyBoardTest, ABalloonCarriesTheTokenOverPlainCellsOnly)
{
    for (const auto& [place, target] : {std::pair{3, 33}, {kFirstBuildingPlace - 10, kFirstBuildingPlace - 10}, {320, 320}}) {
        open({{1, 1}, {4, place}});
        // From place 3 the balloon carries the token on by balloonSteps(). From 35, ten cells
        // before the first building, and from 320 the token is expected to stay where it is.
        const int expected = target == place ? place : place + screen->balloonSteps();
        screen->balloonJump(engine::Vec2(360, 640));
        // The new place is saved at once.
        EXPECT_EQ(LayerAsiaJourney::position(), expected);
        step(60 * 3);
        EXPECT_EQ(screen->tokenNode()->getPosition(), screen->cellNode(expected)->getPosition());
        EXPECT_EQ(screen->tokenNode()->getScale(), 1.0f);
        screen->removeFromParent();
    }
}

TEST_F(AsiaJourneyBoardTest, DamagedPlacesAndFlatBoardsStayOnTheBoard)
{
    // A place beyond the path is treated like its last cell, the landmark, where the token is
    // hidden. A negative one falls back to cell 0.
    open({{4, 9999}});
    EXPECT_FALSE(screen->tokenNode()->isVisible());
    screen->removeFromParent();
    open({{4, -7}});
    EXPECT_EQ(screen->tokenNode()->getPosition(), screen->cellNode(0)->getPosition());
    // A board no taller than its view stays put instead of dividing by nothing.
    engine::ui::ScrollView* board = screen->boardView();
    // Making the inner container as large as the view leaves a scroll range of zero. The token is
    // moved to 1000 so that scrolling is really asked for, and the position must stay finite and
    // at 0.
    board->setInnerContainerSize(board->getContentSize());
    screen->tokenNode()->setPositionY(1000);
    screen->scrollToToken(0.0f);
    step();
    EXPECT_TRUE(std::isfinite(board->getInnerContainerPosition().y));
    EXPECT_EQ(board->getInnerContainerPosition().y, 0.0f);
}

TEST_F(AsiaJourneyBoardTest, TheScreenClosesOnlyWhileNoRollRuns)
{
    open({{1, 1}});
    engine::Node* close = node(3771)->getChildByName("ButtonClose");
    LayerAsiaJourney::isRunning = true;
    tapNode(close);
    step(60);
    EXPECT_TRUE(inScene(screen));
    LayerAsiaJourney::isRunning = false;
    tapNode(close);
    // The closing animation keeps the screen in the scene for 33 frames and is over by 36. The
    // last check looks it up by name, because the pointer may no longer refer to a live node.
    step(33);
    EXPECT_TRUE(inScene(screen));
    step(3);
    EXPECT_EQ(scene->getChildByName(stringTableEntry(183)), nullptr);
}

TEST_F(AsiaJourneyBoardTest, TheGuideButtonLeadsThroughTheFirstSteps)
{
    // The guide layer is added before the board opens, so it is already in the scene when the
    // first step looks for it, and it lies above the board at order 10.
    LayerGuide* guide = LayerGuide::create();
    scene->addChild(guide, 10);
    open({{1, 2}});
    EXPECT_EQ(LayerAsiaJourney::guideStep(), 0);
    step(45);
    EXPECT_EQ(LayerAsiaJourney::guideStep(), 1);
    EXPECT_TRUE(guide->isVisible());
    // Each full-screen step passes its tap on to the guide button, which leads to the next.
    tapAt(360, 640);
    EXPECT_EQ(LayerAsiaJourney::guideStep(), 2);
    // The guide button has moved onto the top panel, so the same tap in the middle of the screen
    // is now passed on to a different place.
    EXPECT_EQ(node(3775)->getPosition(), node(3771)->getPosition());
    // The second step passes its tap on at the top panel, where the guide button now stands.
    tapAt(360, 640);
    EXPECT_EQ(LayerAsiaJourney::guideStep(), 3);
    EXPECT_FALSE(node(3775)->isVisible());
}

TEST_F(AsiaJourneyBoardTest, PastTheFirstGuidesTheGuideButtonCatchesNoTouch)
{
    open({{3, 3}});
    EXPECT_FALSE(node(3775)->isVisible());
}

TEST_F(AsiaJourneyBoardTest, AtItsGuideTheFirstBuildingOpensThroughTheGuidesTap)
{
    LayerGuide* guide = LayerGuide::create();
    scene->addChild(guide, 10);
    // The guide stands at 3 and the token one cell before the building. Landing there advances the
    // guide to 4 instead of opening the building screen.
    open({{1, 3}, {3, 3}, {4, kFirstBuildingPlace - 1}});
    moveAndWait(1);
    // The guide takes the landing's place: no building screen yet.
    step(40);
    EXPECT_EQ(scene->getChildByName(stringTableEntry(1148)), nullptr);
    EXPECT_EQ(LayerAsiaJourney::guideStep(), 4);
    ASSERT_TRUE(guide->isVisible());
    // A node's position is relative to its parent, so the parent converts it to the world
    // coordinates that the tap needs.
    const engine::Vec2 at = guide->tapButton()->getParent()->convertToWorldSpace(guide->tapButton()->getPosition());
    tapAt(at.x, at.y);
    EXPECT_NE(scene->getChildByName(stringTableEntry(1148)), nullptr);
}

} // namespace
