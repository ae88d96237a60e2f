// The level's goal on the HUD, the collectibles popped bubbles set free (gems, goal-bubble rewards,
// move marks, the rainbow prize), the fireworks' rockets and the fans' winds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/EffectBoardSupport.h"
#include "board/FanWinds.h"
#include "board/FieldPicture.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleFireworks.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeRegularBottle.h"
#include "engine/ui/Text.h"

namespace {

// ---- fan winds on the model

// F0, F180, F240, F300: a switched-on fan blowing that way; O0: a fan that is off; the other
// tokens as the field pictures draw them.
BoardCell fanToken(const std::string& token)
{
    if (!token.empty() && (token[0] == 'F' || token[0] == 'O')) {
        BoardCell fan = board_test::cellFromToken("f");
        fan.direction = std::stoi(token.substr(1));
        fan.colorValue = token[0] == 'F' ? 1 : 0;
        return fan;
    }
    return board_test::cellFromToken(token);
}

// The winds as a picture: the direction of an empty cell, "." where none blows, "*" for a cell
// that holds something.
std::vector<std::string> windPicture(const BoardGrid& grid)
{
    std::vector<std::string> rows;
    for (int row = 0; row < grid.rowCount; ++row) {
        std::string line;
        const int columns = (row & 1) == 0 ? grid.columnCount : grid.columnCount - 1;
        for (int column = 0; column < columns; ++column) {
            const BoardCell& cell = grid.at(PlateIdx{column, row});
            const std::string shown =
                !cell.isEmpty() ? "*" : cell.fanDirection < 0 ? "." : std::to_string(cell.fanDirection);
            line += (column == 0 ? "" : " ") + shown;
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(FanWinds, EachWindCoversTheEmptyCellsAheadOfItsFan)
{
    struct Case {
        const char* name;
        int columns;
        std::vector<std::string> field;
        std::vector<std::string> winds;
        std::vector<int> reaches;
    };
    std::string open25 = "F0";
    std::string wind25 = "*";
    for (int i = 1; i <= 25; ++i) {
        open25 += " .";
        wind25 += i <= 20 ? " 0" : " .";
    }
    const Case cases[] = {
        // The last cell before a bubble counts in the reach but carries no wind.
        {"stops at a bubble", 11, {"F0 . . . . 1 . . . . ."}, {"* 0 0 0 . * . . . . ."}, {4}},
        {"stops at the edge", 11, {". . . . . . . . . . F180"}, {". 180 180 180 180 180 180 180 180 180 *"}, {10}},
        {"blocked at once", 11, {"F0 1 . . . . . . . . ."}, {"* * . . . . . . . . ."}, {0}},
        {"switched off", 11, {"O0 . . . . . . . . . ."}, {"* . . . . . . . . . ."}, {0}},
        {"unknown direction", 11, {"F90 . . . . . . . . . ."}, {"* . . . . . . . . . ."}, {0}},
        {"twenty cells at most", 26, {open25}, {wind25}, {20}},
        // Up to the left: the same column from an odd row, the one before from an even row.
        {"up to the left",
         11,
         {". . . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . .",
          ". . . . . F240 . . . . ."},
         {". . . . . . . . . . .", ". . . 240 . . . . . .", ". . . . 240 . . . . . .", ". . . . 240 . . . . .",
          ". . . . . * . . . . ."},
         {4}},
        {"up to the right",
         11,
         {". . . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . . .", ". . . . . F300 . . . ."},
         {". . . . . . . . . . .", ". . . . . . 300 . . .", ". . . . . . 300 . . . .", ". . . . . * . . . ."},
         {3}},
        // The fan scanned later (higher up) sets the cell both winds cross.
        {"the higher fan wins",
         11,
         {". . . . . . . . . . .", ". . . . . . . . . .", "F0 . . . . . . . . . .", ". . . . . . . . . .",
          ". . . F300 . . . . . . ."},
         {". . . . . . . . . . .", ". . . . 300 . . . . .", "* 0 0 0 0 0 0 0 0 0 .", ". . . 300 . . . . . .",
          ". . . * . . . . . . ."},
         {4, 10}},
        // In one row the fan further right comes later; a wind's last cell keeps what another set.
        {"the right fan wins", 11, {"F0 . . . . . . . . . F180"}, {"* 0 180 180 180 180 180 180 180 180 *"}, {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardGrid grid = board_test::fieldFromTokens(c.field, board_test::columns(c.columns), fanToken);
        const std::vector<FanWinds::Fan> fans = FanWinds::blow(grid);
        std::vector<int> reaches;
        for (const FanWinds::Fan& fan : fans) {
            reaches.push_back(fan.reach);
        }
        EXPECT_EQ(reaches, c.reaches);
        EXPECT_EQ(windPicture(grid), c.winds);
    }
}

TEST(FanWinds, OldWindsGoAtTheNextBlowAndNothingMovesWithoutAFan)
{
    // A wind left from a fan that has been moved away is cleared.
    BoardGrid grid = board_test::fieldFromTokens({"w0 w0 w0 . . F180 . . . . ."}, board_test::columns(11), fanToken);
    FanWinds::blow(grid);
    EXPECT_EQ(windPicture(grid), std::vector<std::string>{". 180 180 180 180 * . . . . ."});
    // The last scan found no fan: the field is left as it is.
    BoardGrid still = board_test::fieldFrom({"w0 w0 . 1 . . . . . . ."});
    EXPECT_TRUE(FanWinds::blow(still).empty());
    EXPECT_EQ(windPicture(still), std::vector<std::string>{"0 0 . * . . . . . . ."});
}

// ---- the play layer

class Goals : public board_test::EffectsBoard {
protected:
    void SetUp() override
    {
        board_test::EffectsBoard::SetUp();
        LayerBoosterBar::rewardArmed = false;
    }
    void TearDown() override
    {
        LevelData::defeatData = DefeatData{};
        LayerBoosterBar::rewardArmed = false;
        board_test::EffectsBoard::TearDown();
    }

    NodeBubble* gem(const PlateIdx& cell)
    {
        NodeBubble* node = plain(cell, 3);
        node->setLayer(BubbleLayer::Gem);
        node->refresh();
        board->syncCell(cell);
        return node;
    }
    // Long enough for every flight of a collectible to land.
    void landFlights() { step(240); }
    static int played(const std::vector<std::string>& sounds, const std::string& name)
    {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "postfix/" + name + ".ogg"));
    }
};

TEST_F(Goals, TheGoalCounterShowsWhatEachModeCounts)
{
    struct Case {
        int mode;
        bool pivot;
        bool won;
        int shown;
    };
    board->plainBubbleCount = 17;
    board->gemCount = 4;
    board->objectHeads = {board->nodeAt({0, 0}), board->nodeAt({1, 0}), board->nodeAt({2, 0})};
    LevelData::defeatData.bossLife = 12;
    board->villainState.bossTarget = 9;
    board->parkingCell = {5, 6};
    const Case cases[] = {
        {0, false, false, 17}, {2, false, false, 4}, {3, false, false, 3}, {4, false, false, 12},
        {5, false, false, 0},  {7, false, false, 9}, {6, true, false, 1},  {6, true, true, 0},
        // A rotating level without its pivot is cleared like any other.
        {6, false, false, 17}, {9, false, false, 17}, {1, false, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << (c.pivot ? " pivot" : "") << (c.won ? " won" : ""));
        board->hud->setGoalCount(0);
        const int most = board->hud->maxGoalCount();
        LevelData::mode = c.mode;
        board->field.mode = c.pivot ? 6 : 0;
        board->levelWon = c.won;
        board->showTargetDisplay();
        EXPECT_EQ(board->hud->goalCount(), c.shown);
        // The walker's row is shown as it is: the goal bar's full length is not raised for it.
        EXPECT_EQ(board->hud->maxGoalCount(), c.mode == 1 ? most : std::max(most, c.shown));
    }
    board->parkingCell = {5, 40};
    LevelData::mode = 1;
    const int most = board->hud->maxGoalCount();
    board->showTargetDisplay();
    EXPECT_EQ(board->hud->maxGoalCount(), most);
    EXPECT_EQ(board->hud->goalCount(), 40);
    LevelData::mode = 0;
    board->field.mode = 0;
    board->levelWon = false;
}

TEST_F(Goals, ACollectedGemLowersTheGoalOnArrivalAndScoresOutsideTheKeywordLevels)
{
    struct Case {
        int level;
        int points;
        const char* sound;
    };
    // Up to level 10 the gem flies; from level 11 on a rescued panda does. Keyword levels (to 850)
    // score nothing for it.
    const Case cases[] = {{5, 0, "tf_unh_fishing"}, {700, 0, nullptr}, {900, 510, nullptr}, {2500, 510, nullptr}};
    LevelData::mode = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelData::setCurrentLevel(c.level);
        board->hud->setGoalCount(5);
        StarProgressBar::score = 0;
        takeSounds();
        NodeBubble* node = gem({4, 1});
        EXPECT_TRUE(board->checkCollectGoal(node));
        EXPECT_EQ(board->hud->goalCount(), 5) << "the goal drops when the gem arrives";
        EXPECT_EQ(StarProgressBar::score, c.points) << "the points count as it sets off";
        landFlights();
        EXPECT_EQ(board->hud->goalCount(), 4);
        EXPECT_EQ(StarProgressBar::score, c.points);
        const std::vector<std::string> sounds = takeSounds();
        EXPECT_EQ(played(sounds, "tf_opi_runtime"), 1);
        if (c.sound != nullptr) {
            EXPECT_EQ(played(sounds, c.sound), 1);
        }
    }
    // A bubble without a gem sets nothing free.
    board->hud->setGoalCount(5);
    EXPECT_FALSE(board->checkCollectGoal(board->nodeAt({0, 0})));
    landFlights();
    EXPECT_EQ(board->hud->goalCount(), 5);
    LevelData::mode = 0;
}

TEST_F(Goals, AGemThatDropsIsCollectedAndItsNodeGoesAtOnce)
{
    LevelData::mode = 2;
    board->hud->setGoalCount(1);
    // Row 5 under an empty row 4 hangs on nothing.
    NodeBubble* node = gem({3, 5});
    node->retain();
    board->dropUnconnectedBubbles();
    EXPECT_EQ(node->getParent(), nullptr) << "a collected gem does not fall";
    EXPECT_EQ(board->nodeAt({3, 5})->type, BubbleEmpty);
    node->release();
    landFlights();
    EXPECT_EQ(board->hud->goalCount(), 0);
    LevelData::mode = 0;
}

TEST_F(Goals, MoveMarksChangeTheCounterAtOnceAndNeverBelowZero)
{
    struct Case {
        const char* name;
        bool plus;
        bool minus;
        int amount;
        int before;
        bool bonus;
        bool penalty;
        int after;
    };
    const Case cases[] = {
        {"plus mark and three", true, false, 3, 10, true, false, 15},
        {"plus mark and minus one", true, false, -1, 10, true, true, 11},
        {"minus mark", false, true, 0, 10, false, true, 8},
        {"minus mark and minus two", false, true, -2, 10, false, true, 6},
        {"minus mark at one move", false, true, 0, 1, false, true, 0},
        {"amount alone", false, false, 2, 4, true, false, 6},
        {"no mark", false, false, 0, 4, false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeBubble* node = plain({2, 1}, 1);
        node->plusTwo = c.plus;
        node->minusTwo = c.minus;
        node->plusMinusCount = c.amount;
        board->shotsCounter->count = c.before;
        EXPECT_EQ(board->checkMovesPenalty(node), c.penalty);
        EXPECT_EQ(board->checkMovesBonus(node), c.bonus);
        EXPECT_EQ(board->shotsCounter->count, c.after) << "at once";
        landFlights();
        EXPECT_EQ(board->shotsCounter->count, c.after) << "the pictures only show it";
    }
}

TEST_F(Goals, AGoalBubbleGivesACoinOnceAlsoWhenTheLayerGoesMidFlight)
{
    // A draw of 25 or more gives the coin.
    LayerBubbleBoard::rands = {40};
    LayerBubbleHud::coinsCount = 0;
    board->openRewardBubble(board->nodeAt({0, 0}));
    EXPECT_EQ(LayerBubbleHud::coinsCount, 10) << "the level's from the moment it sets off";
    landFlights();
    EXPECT_EQ(LayerBubbleHud::coinsCount, 10);
    EXPECT_EQ(board->hud->coinText()->getString(), "10");

    // With a ball booster armed every goal bubble gives the coin; a layer that goes mid-flight
    // keeps it, and counts it no second time.
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kFireBall;
    LayerBubbleBoard::rands = {0};
    board->openRewardBubble(board->nodeAt({1, 0}));
    EXPECT_EQ(LayerBubbleHud::coinsCount, 20);
    board->removeFromParent();
    board = nullptr;
    step(240);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 20);
}

TEST_F(Goals, AGoalBubbleBoosterIsFreeAndArmedOnce)
{
    // The first draw (10) gives a booster, the second (10) the rainbow ball of slot 1.
    LayerBubbleBoard::rands = {10, 10};
    board->openRewardBubble(board->nodeAt({0, 0}));
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kRainbowBall) << "taken at once";
    EXPECT_TRUE(LayerBoosterBar::rewardArmed);
    // A second goal bubble of the same pop finds the slot taken and gives a coin.
    LayerBubbleBoard::rands = {10};
    LayerBubbleHud::coinsCount = 0;
    board->openRewardBubble(board->nodeAt({1, 0}));
    EXPECT_EQ(LayerBubbleHud::coinsCount, 10);
    landFlights();
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kRainbowBall);
    EXPECT_TRUE(LayerBoosterBar::rewardArmed) << "a reward ball costs nothing when it is fired";
    EXPECT_FALSE(board->hud->cancelButton()->isVisible()) << "a won ball cannot be given back";

    // A ball fired before its flight ends was the reward: the flight arms nothing more.
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
    LayerBoosterBar::rewardArmed = false;
    LayerBubbleBoard::rands = {10, 10};
    board->openRewardBubble(board->nodeAt({2, 0}));
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
    LayerBoosterBar::rewardArmed = false;
    landFlights();
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kNoBooster);
}

TEST_F(Goals, TheRainbowPrizeArmsAFreeRainbowBall)
{
    board->openRainbowPrize(board->nodeAt({4, 0}));
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kRainbowBall);
    EXPECT_TRUE(LayerBoosterBar::rewardArmed);
    landFlights();
    EXPECT_EQ(LayerBoosterBar::boosterIndex, LayerBoosterBar::kRainbowBall);
    EXPECT_TRUE(LayerBoosterBar::rewardArmed);
    EXPECT_FALSE(board->hud->cancelButton()->isVisible());
}

TEST_F(Goals, FireworksThrowOneRocketATargetAndTheFourthArrivesSilently)
{
    auto* fireworks = put({5, 3}, NodeBubbleFireworks::create());
    const std::size_t children = board->getChildrenCount();
    board->throwFireworks(fireworks);
    EXPECT_EQ(board->getChildrenCount(), children) << "no targets, no rockets";

    // A target whose pop is over has left the field: no rocket flies at it.
    NodeBubble* gone = plain({8, 0}, 1);
    gone->retain();
    empty({8, 0});
    fireworks->targets = {board->nodeAt({0, 0}), board->nodeAt({2, 0}), gone, board->nodeAt({4, 0}), board->nodeAt({6, 0})};
    takeSounds();
    board->throwFireworks(fireworks);
    gone->release();
    landFlights();
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(played(sounds, "tf_wai_maintaining"), 4);
    // The sounds go by the target's place in the list: the one that left took the third.
    for (const char* arrival : {"tf_age_constrained", "tf_rai_bandwidth"}) {
        EXPECT_EQ(played(sounds, arrival), 1) << arrival;
    }
    EXPECT_EQ(played(sounds, "tf_tb_enter"), 0);
    EXPECT_EQ(board->getChildrenCount(), children) << "every rocket removes itself";
}

TEST_F(Goals, ABottleThrowsOneDropATargetThatRemovesItself)
{
    auto* bottle = put({5, 3}, NodeRegularBottle::create());
    const std::size_t children = board->getChildrenCount();
    board->throwBottleDrops(bottle);
    EXPECT_EQ(board->getChildrenCount(), children);
    for (const PlateIdx& cell : {PlateIdx{1, 0}, PlateIdx{3, 0}, PlateIdx{7, 0}}) {
        board->nodeAt(cell)->setTag(19);
        bottle->targets.push_back(board->nodeAt(cell));
    }
    LayerBubbleBoard::rands.assign(12, 7);
    board->throwBottleDrops(bottle);
    EXPECT_EQ(LayerBubbleBoard::rands.size(), 3u) << "three draws a drop";
    // A drop and its streak for each target.
    EXPECT_EQ(board->getChildrenCount(), children + 6);
    // The longest flight: the spread, then (19 + 45) / 60 s.
    step(static_cast<int>((0.41666666f + 64.0f / 60.0f) * 60.0f) + 2);
    EXPECT_EQ(board->getChildrenCount(), children);
}

TEST_F(Goals, TheFansReachShowsOnTheirLooks)
{
    auto* fan = put({0, 4}, NodeBubbleKind42::create());
    fan->on = true;
    fan->angle = 0;
    board->syncCell({0, 4});
    board->countBoardColors();
    board->updateFanWinds();
    EXPECT_EQ(fan->reach, 10);
    EXPECT_EQ(board->field.at(PlateIdx{9, 4}).fanDirection, 0);
    EXPECT_EQ(board->field.at(PlateIdx{10, 4}).fanDirection, -1);
    fan->on = false;
    board->syncCell({0, 4});
    board->updateFanWinds();
    EXPECT_EQ(fan->reach, 0);
    EXPECT_EQ(board->field.at(PlateIdx{5, 4}).fanDirection, -1);
}

} // namespace
