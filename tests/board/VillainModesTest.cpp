// The villain of mode 7 and the captive of mode 3 on small fields made for them: each level is
// won by one list of touches and lost by another, with the goal counter after every shot; and the
// rules that decide them (one hit point a shot, the head's colour from its second ring, where the
// captive goes when a head breaks).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/EffectBoardSupport.h"
#include "board/nodes/NodeBubbleCoreSurround.h"
#include "board/nodes/NodeSalesgirlRpcKill.h"
#include "common/StringTable.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kFramesAShot = 1800;

// An aim of so many degrees right of straight up.
engine::Vec2 aimAt(int degrees)
{
    const float radians = static_cast<float>(degrees) * kPi / 180.0f;
    return {300.0f * std::sin(radians), 300.0f * std::cos(radians)};
}

std::string repeated(const std::string& code, int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += (i != 0 ? ";" : "") + code;
    }
    return list;
}

// One shot of a list and the state the level is in once the layer takes touches again.
struct Shot {
    int degrees;
    int goal;
};

class ModePlay : public board_test::PlayLayerTest {
protected:
    void fillPool(std::uint32_t seed)
    {
        for (int i = 0; i < 5000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }

    void start(int level, int startGoal)
    {
        std::srand(5);
        fillPool(77);
        startLevel(level);
        ASSERT_GT(stepUntilPlayable(), 0);
        // The goal the level start shows (the HUD's own display of it is not the board's).
        board->hud->setGoalCount(startGoal);
        takeSounds();
    }

    // Fires the shots in order; each waits until touches are let through again or the level is won.
    void play(const std::vector<Shot>& shots)
    {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE("shot " + std::to_string(i + 1));
            ASSERT_FALSE(board->levelWon);
            ASSERT_FALSE(board->shooterQueue.empty());
            shoot(aimAt(shots[i].degrees));
            step(2);
            ASSERT_GE(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled() || board->levelWon; },
                                              kFramesAShot),
                      0);
            step(180);
            EXPECT_EQ(board->hud->goalCount(), shots[i].goal);
        }
    }

    bool outOfMovesOpen() const { return scene->getChildByName(stringTableEntry(1456)) != nullptr; }

    // The level's end: the won screen, or first the piggy bank's filling when its sale runs.
    void expectWon()
    {
        EXPECT_TRUE(board->levelWon);
        EXPECT_GE(engine::test::stepUntil(
                      [this] { return board->winScreenShown || scene->getChildByName(stringTableEntry(1533)) != nullptr; },
                      1200),
                  0);
        EXPECT_FALSE(board->outOfMoves);
        EXPECT_FALSE(outOfMovesOpen());
    }

    void expectLost()
    {
        step(60);
        EXPECT_FALSE(board->levelWon);
        EXPECT_TRUE(board->outOfMoves);
        EXPECT_TRUE(outOfMovesOpen());
        EXPECT_EQ(board->shotsCounter->count, 0);
    }
};

// ---- mode 7: the villain

// Two rows of red on top, two of green (where the villain lands, in column 8 of row 2) and two of
// blue below; the shooter's colours come in the order given.
class VillainPlay : public ModePlay {
protected:
    void startVillain(const std::string& colours, int hitPoints, int moves)
    {
        const std::string rows = repeated("A", 22) + ";" + repeated("B", 22) + ";" + repeated("C", 22);
        writeLevel("candle/topic2101",
                   "<level width=\"11\" height=\"6\"><property name=\"target\" value=\"boss:" + std::to_string(hitPoints) +
                       "\"/><property name=\"move\" value=\"" + std::to_string(moves) +
                       "\"/><property name=\"seqs\">" + colours +
                       "</property><property name=\"chance\" value=\"A,B,C\"/>"
                       "<property name=\"bossAvgJumpRows\" value=\"3\"/><property name=\"badBubbleCount\" value=\"2\"/>"
                       "<property name=\"badBubble\" value=\"E\"/><property name=\"elements\">" +
                       rows + "</property></level>");
        start(2101, hitPoints);
        ASSERT_EQ(LevelData::mode, 7);
        ASSERT_EQ(board->villainCell, (PlateIdx{8, 2}));
    }
};

TEST_F(VillainPlay, TheVillainLosesOneHitPointAShotThatReachesItAndFallsWithTheLast)
{
    startVillain("C;B;A;A;A", 2, 5);
    play({
        {0, 2}, // the blue rows go: nothing beside the villain
        {0, 1}, // the green rows go, its bubble and its neighbours with them: one hit point
        {0, 0}, // it moved up into the red; the red goes, beside it and under it: the last one
    });
    EXPECT_EQ(board->villainState.bossTarget, 0);
    EXPECT_EQ(board->villainState.missedShots, 1);
    // The shot that reached it twice brought it down once.
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "postfix/tf_ref_song.ogg"), 1);
    expectWon();
    EXPECT_EQ(LayerBubbleBoard::bottomLeftBubble, 2);
    EXPECT_EQ(LevelData::defeatThrowData.bossTarget, 2) << "the level's own data is not played on";
    // The beaten villain has dropped off the screen; its holder's timeline stays with it.
    EXPECT_FLOAT_EQ(board->villainHolder->getPositionY(), -300.0f);
    EXPECT_EQ(board->villainHolder->getNumberOfRunningActions(), 1u) << "the holder's timeline";
    board->villainHolderTimeline->gotoFrameAndPlay(0, 20, false);
    step(30);
    EXPECT_EQ(board->villainHolderTimeline->getCurrentFrame(), 20);
}

TEST_F(VillainPlay, AVillainWithNoBubbleLeftToMoveToIsBeaten)
{
    startVillain("C;B;A", 5, 3);
    // The red goes with the villain's bubble; its next move finds nothing to stand on.
    play({{0, 5}, {0, 4}, {0, 0}});
    EXPECT_EQ(board->villainState.bossTarget, 0);
    expectWon();
}

TEST_F(VillainPlay, ShotsThatMissTheVillainRunOutAndTheThirdThrowsItsBubblesInOneTurnEnd)
{
    // Red balls under the blue rows, apart from each other.
    startVillain("A;A;A", 2, 3);
    const int turnEndsBefore = board->turnEnds;
    play({{-30, 2}, {30, 2}});
    EXPECT_EQ(board->turnEnds, turnEndsBefore + 2);
    EXPECT_EQ(board->villainState.missedShots, 2);
    int yellow = 0;
    for (const auto& row : board->grid) {
        yellow += static_cast<int>(std::count_if(row.begin(), row.end(), [](const NodeBubble* node) {
            return node->isPlainColored() && node->color == ColorYellow;
        }));
    }
    EXPECT_EQ(yellow, 0);
    // The third miss throws two bad bubbles; its turn ends once.
    play({{0, 2}});
    EXPECT_EQ(board->villainState.missedShots, 3);
    EXPECT_EQ(board->turnEnds, turnEndsBefore + 3);
    for (const auto& row : board->grid) {
        yellow += static_cast<int>(std::count_if(row.begin(), row.end(), [](const NodeBubble* node) {
            return node->isPlainColored() && node->color == ColorYellow;
        }));
    }
    EXPECT_EQ(yellow, 2);
    expectLost();
}

// Found by the player on a made villain level: a shot fired as soon as the throwing turn let the
// touches through, while the thrown bubbles still flew, had its own turn opened to touches when they
// landed, so a second shot flew beside it and the launcher was left without a ball.
TEST_F(VillainPlay, AShotFiredWhileTheThrownBubblesFlyKeepsTheTouchesBlockedUntilItsTurnEnds)
{
    startVillain("A;A;A;A;A;A", 5, 6);
    play({{-30, 5}, {30, 5}});
    shoot(aimAt(0));
    step(2);
    ASSERT_GE(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, kFramesAShot), 0);
    ASSERT_EQ(board->villainState.missedShots, 3);
    const int turnEndsBefore = board->turnEnds;
    shoot(aimAt(-30));
    step(1);
    ASSERT_TRUE(board->touchBlocker->isEnabled());
    bool openedEarly = false;
    for (int frame = 0; frame < kFramesAShot && board->turnEnds == turnEndsBefore; ++frame) {
        openedEarly = openedEarly || !board->touchBlocker->isEnabled();
        step(1);
    }
    EXPECT_FALSE(openedEarly) << "the touches were let through before the shot's turn ended";
    ASSERT_GT(board->turnEnds, turnEndsBefore);
    step(180);
    ASSERT_FALSE(board->shooterQueue.empty());
    EXPECT_NE(board->loadedBallKind(), BubbleEmpty);
    EXPECT_EQ(board->shotsCounter->count, 2);
}

TEST_F(VillainPlay, ALastShotThatHitsTheVillainStillEndsInTheOffer)
{
    startVillain("C;B", 3, 2);
    play({{0, 3}, {0, 2}});
    expectLost();
}

// ---- mode 3: the captive

// Two green heads (the captive in the left one) hang in a red top row over a row of green.
class CaptivePlay : public ModePlay {
protected:
    void startCaptive(const std::string& colours, int moves)
    {
        std::string text = "M 3\nS 11/6\nSL 0\nL 0/" + std::to_string(moves) + "\nOC " + colours + "\n";
        for (int column = 0; column < 11; ++column) {
            // Rows are counted from the bottom in this format: row 5 is the top row.
            const std::string at = std::to_string(column);
            text += column == 2 || column == 8 ? "B " + at + "/5/202/0/3/-1/-1\n" : "B " + at + "/5/1/0/0/-1/-1\n";
            text += "B " + at + "/4/3/0/0/-1/-1\n";
        }
        writeLevel("airport/import900", text);
        start(900, 2);
        ASSERT_EQ(LevelData::mode, 3);
        ASSERT_EQ(board->objectHeads.size(), 2u);
        ASSERT_NE(board->captiveSkeleton, nullptr);
        ASSERT_EQ(board->captiveSkeleton->getParent(), headAt(2)->holderNode);
    }
    NodeSalesgirlRpcKill* headAt(int column) const
    {
        return dynamic_cast<NodeSalesgirlRpcKill*>(board->nodeAt({column, 0}));
    }
};

TEST_F(CaptivePlay, EachHeadBreaksOnItsThirdHitTheCaptiveJumpsToTheOtherAndIsFreedFromTheLast)
{
    startCaptive("3/1/1/1/1/1/1/1", 8);
    play({{0, 2}}); // the green row goes with a hit on both heads
    EXPECT_EQ(headAt(2)->hitsLeft, 2);
    EXPECT_EQ(headAt(8)->hitsLeft, 2);
    EXPECT_EQ(headAt(2)->color, ColorRed) << "a head takes the red of its second ring";
    NodeSalesgirlRpcKill* right = headAt(8);
    play({
        {0, 2},   // the red row goes, both heads with it: their second hit
        {-10, 2}, // a red ball under the left head alone: no match
        {-10, 1}, // the third: the left head breaks, the captive jumps into the right one
    });
    EXPECT_EQ(board->captiveSkeleton->getParent(), right->holderNode);
    play({{10, 1}, {10, 0}}); // the same for the right head: the captive is free
    EXPECT_TRUE(board->objectHeads.empty());
    EXPECT_EQ(board->captiveSkeleton->getParent(), board->effectLayer);
    EXPECT_EQ(board->captiveSkeleton->getCurrentAnimationName(), "Over");
    expectWon();
}

TEST_F(CaptivePlay, ShotsThatNeverMatchAHeadRunOut)
{
    // Red balls under the green row, apart from each other.
    startCaptive("1/1/1", 3);
    play({{-30, 2}, {30, 2}, {0, 2}});
    EXPECT_EQ(headAt(2)->hitsLeft, 3);
    EXPECT_EQ(headAt(8)->hitsLeft, 3);
    expectLost();
}

TEST_F(CaptivePlay, ALevelWithoutAHeadIsClearedLikeAnyOtherField)
{
    // A captive level that has no head to hold the captive would be won before its first shot.
    std::string text = "M 3\nS 11/6\nSL 0\nL 0/4\nOC 3/3/3/3\n";
    for (int column = 0; column < 11; ++column) {
        text += "B " + std::to_string(column) + "/5/1/0/0/-1/-1\n";
    }
    writeLevel("airport/import900", text);
    start(900, 11);
    EXPECT_EQ(board->captiveSkeleton, nullptr);
    EXPECT_FALSE(board->levelWon) << "nothing was shot yet";
    board->showTargetDisplay();
    EXPECT_EQ(board->hud->goalCount(), 11) << "the goal is the field's plain bubbles";
    play({{0, 12}}); // an unmatched ball is one more to clear
    EXPECT_FALSE(board->levelWon);
}

// ---- the rules on a field set up by hand

class VillainRules : public board_test::EffectsBoard {
protected:
    NodeSalesgirlRpcKill* head(const PlateIdx& cell, int colour)
    {
        return put(cell, NodeSalesgirlRpcKill::create(colour));
    }
    // The captive as the level start puts it, into the holder of the first head.
    engine::SkeletonAnimation* seatCaptive(NodeSalesgirlRpcKill* into)
    {
        auto* captive = engine::SkeletonAnimation::createWithBinaryFile("les_checked/les_hamburger/racoon.skel",
                                                                        "les_checked/les_hamburger/racoon.atlas");
        into->holderNode->addChild(captive, 0, stringTableEntry(2990));
        board->captiveSkeleton = captive;
        return captive;
    }
};

TEST_F(VillainRules, TheHeadTakesItsNewColourFromItsSecondRingAndItsPartsFollow)
{
    // Around the head in (5,1): its own ring is blue and holds a part, the ring beyond is yellow.
    NodeSalesgirlRpcKill* core = head({5, 1}, ColorGreen);
    for (NodeBubble* next : board->neighbourNodes({5, 1})) {
        plain({next->column, next->row}, ColorBlue);
    }
    const PlateIdx partCell = board->neighbourCells({5, 1})[0];
    NodeBubble* part = put(partCell, NodeBubbleCoreSurround::create(ColorGreen));
    for (NodeBubble* next : board->nodesAtDistance({5, 1}, 2)) {
        plain({next->column, next->row}, ColorYellow);
    }
    board->hitObjectHead(core, 0.0f);
    EXPECT_EQ(core->hitsLeft, 2);
    EXPECT_EQ(core->color, ColorYellow);
    EXPECT_EQ(part->color, ColorYellow);
    EXPECT_EQ(board->field.at(PlateIdx{5, 1}).matchColor, ColorYellow);
    EXPECT_EQ(board->field.at(partCell).matchColor, ColorYellow);
}

TEST_F(VillainRules, AHeadBreaksOnItsThirdHitWithItsPartsAndGoesAfterItsBreak)
{
    NodeSalesgirlRpcKill* core = head({5, 1}, ColorGreen);
    const PlateIdx partCell = board->neighbourCells({5, 1})[1];
    put(partCell, NodeBubbleCoreSurround::create(ColorGreen));
    core->retain();
    for (int hit = 1; hit <= 2; ++hit) {
        board->hitObjectHead(core, 0.0f);
        EXPECT_EQ(board->nodeAt({5, 1}), core) << hit;
    }
    step(60);
    EXPECT_EQ(core->getParent(), board->boardRoot) << "a head with hits left stays";
    board->hitObjectHead(core, 0.0f);
    step(5);
    EXPECT_EQ(core->hitsLeft, 0);
    EXPECT_EQ(kindAt({5, 1}), BubbleEmpty);
    EXPECT_EQ(kindAt(partCell), BubbleEmpty);
    EXPECT_EQ(core->elementEffect->getCurrentAnimationName(), "Bomb");
    EXPECT_EQ(core->mirrorEffect->getCurrentAnimationName(), "Clear3");
    step(60);
    EXPECT_EQ(core->getParent(), nullptr);
    // A broken head takes no further hit.
    board->hitObjectHead(core, 0.0f);
    EXPECT_EQ(core->hitsLeft, 0);
    core->release();
}

TEST_F(VillainRules, TheCaptiveGoesToTheSecondHeadOfTheListNeverIntoOneThatLeaves)
{
    struct Case {
        const char* name;
        int broken;   // the head of the list that breaks
        int receives; // the head the captive goes to
    };
    const Case cases[] = {
        {"its own head breaks", 0, 1},
        {"another head breaks", 2, 1},
        {"the second head breaks", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NodeSalesgirlRpcKill*> heads{head({1, 0}, ColorGreen), head({5, 0}, ColorGreen),
                                                 head({9, 0}, ColorGreen)};
        board->objectHeads.assign(heads.begin(), heads.end());
        engine::SkeletonAnimation* captive = seatCaptive(heads[0]);
        for (int hit = 0; hit < 3; ++hit) {
            board->hitObjectHead(heads[static_cast<std::size_t>(c.broken)], 0.0f);
        }
        EXPECT_EQ(captive->getParent(), heads[static_cast<std::size_t>(c.receives)]->holderNode);
        step(300);
        ASSERT_NE(captive->getParent(), nullptr);
        EXPECT_EQ(captive->getCurrentAnimationName(), "Wait");
        board->captiveSkeleton = nullptr;
        captive->removeFromParent();
    }
}

TEST_F(VillainRules, TheLastHeadFreesTheCaptiveOntoTheEffectLayer)
{
    NodeSalesgirlRpcKill* only = head({5, 0}, ColorGreen);
    board->objectHeads = {only};
    engine::SkeletonAnimation* captive = seatCaptive(only);
    const engine::Vec2 before = captive->getParent()->convertToWorldSpace(captive->getPosition());
    for (int hit = 0; hit < 3; ++hit) {
        board->hitObjectHead(only, 0.0f);
    }
    ASSERT_EQ(captive->getParent(), board->effectLayer);
    const engine::Vec2 after = board->effectLayer->convertToWorldSpace(captive->getPosition());
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
    EXPECT_EQ(captive->getCurrentAnimationName(), "Over");
}

// Ten rows of bubbles: the rows far below a villain that climbed high go.
class RowsBelowVillain : public VillainRules {
protected:
    std::string level() const override
    {
        std::string text = "MODE 0\nSIZE 11/12\nLIMIT 0/20\nRANDOMCOLOR 1/1/0/0/0/0\n";
        for (int row = 0; row < 10; ++row) {
            text += row % 2 == 0 ? "1 2 1 2 1 2 1 2 1 2 1\n" : "2 1 2 1 2 1 2 1 2 1 0\n";
        }
        return text + "0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0\n";
    }
};

TEST_F(RowsBelowVillain, TheRowsFromSixBelowTheVillainPopAndTheTurnGoesOn)
{
    ASSERT_EQ(board->usedRows, 10);
    board->villainCell = {5, 2};
    board->villainHitThisTurn = true;
    board->touchBlocker->setEnabled(true);
    const int turnEnds = board->turnEnds;
    board->removeRowsBelowVillain();
    EXPECT_FALSE(board->villainHitThisTurn);
    ASSERT_GE(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, 600), 0);
    for (int row = 0; row < 10; ++row) {
        int filled = 0;
        for (int column = 0; column < board->columnCount; ++column) {
            filled += kindAt({column, row}) != BubbleEmpty ? 1 : 0;
        }
        EXPECT_EQ(filled > 0, row < 8) << "row " << row;
    }
    EXPECT_EQ(board->turnEnds, turnEnds + 1);
}

} // namespace
