// The helper creatures: how many a pop releases, where they fly at the turn's end and what their
// hit does, the boss they wound, and the pre-level booster that seats them on bubbles.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "board/EffectBoardSupport.h"
#include "board/LayerRewardFly.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "board/nodes/NodeBubbleFairyBunch.h"
#include "board/nodes/NodeBubbleKind50.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"

namespace {

// The striped field: rows 0 and 2 colour 1 (11 bubbles), rows 1 and 3 colour 2 (10 bubbles).
class HelperCreatures : public board_test::EffectsBoard {
protected:
    void TearDown() override
    {
        LevelData::defeatData = DefeatData{};
        LevelData::mode = 0;
        EffectsBoard::TearDown();
    }

    // A boss at (5,0) with `hitPoints`, the level in boss mode.
    NodeBubbleBoss* bossLevel(int hitPoints)
    {
        LevelData::mode = 4;
        LevelData::defeatData.bossLife = hitPoints;
        LevelData::defeatData.bossPosition = {5, 0};
        return put({5, 0}, NodeBubbleBoss::create());
    }

    // A new board on the same level, as the next attempt would start it.
    void restart()
    {
        board->removeFromParent();
        step(1);
        startLevel(700);
        ASSERT_GT(stepUntilPlayable(), 0);
    }

    void release(int count)
    {
        for (int i = 0; i < count; ++i) {
            board->releaseHelper(board->cellPosition({5, 5}));
        }
    }

    int emptyInRow(int row) const
    {
        int count = 0;
        for (int column = 0; column < board->columnCount; ++column) {
            const PlateIdx cell{column, row};
            count += board->isValidCell(cell) && board->nodeAt(cell)->isEmpty() ? 1 : 0;
        }
        return count;
    }

    int countSound(const std::vector<std::string>& sounds, const std::string& name) const
    {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                              [&name](const std::string& file) { return file.find(name) != std::string::npos; }));
    }
};

TEST_F(HelperCreatures, APoppedBubbleReleasesOneCreatureForEachItCarriesAndTheHelperKindsTheirShare)
{
    struct Case {
        const char* name;
        NodeBubble* (*make)();
        int carried;
        int least;
        int most;
    };
    const Case cases[] = {
        {"a plain bubble", nullptr, 0, 0, 0},
        {"a bubble carrying one", nullptr, 1, 1, 1},
        {"a bubble carrying two", nullptr, 2, 2, 2},
        {"a helper-release bubble", [] { return static_cast<NodeBubble*>(NodeBubbleKind50::create()); }, 0, 3, 3},
        {"a helper-swarm bubble", [] { return static_cast<NodeBubble*>(NodeBubbleFairyBunch::create()); }, 0, 1, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        board->releasedHelpers.clear();
        NodeBubble* node = test.make == nullptr ? plain({4, 3}, 2) : put({4, 3}, test.make());
        ASSERT_NE(node, nullptr);
        if (test.carried > 0) {
            node->elfCount = test.carried;
            node->setLayer(BubbleLayer::Elves, true);
            node->refresh();
        }
        board->popBubble(node, 0.0f);
        step(2);
        const int released = static_cast<int>(board->releasedHelpers.size());
        EXPECT_GE(released, test.least);
        EXPECT_LE(released, test.most);
    }
    // Five swarms never release more than five each.
    for (int i = 0; i < 5; ++i) {
        board->releasedHelpers.clear();
        board->popBubble(put({4, 3}, NodeBubbleFairyBunch::create()), 0.0f);
        step(2);
        EXPECT_LE(board->releasedHelpers.size(), 5u);
    }
}

TEST_F(HelperCreatures, AReleasedCreatureDriftsByTwoPoolDrawsAcrossThenUpAndHovers)
{
    LayerBubbleBoard::rands = {7, 10, 200};
    const engine::Vec2 at = board->cellPosition({5, 5});
    board->releaseHelper(at);
    ASSERT_EQ(board->releasedHelpers.size(), 1u);
    engine::SkeletonAnimation* creature = board->releasedHelpers.front().get();
    EXPECT_EQ(creature->getParent(), board->effectLayer);
    EXPECT_EQ(creature->getCurrentAnimationName(), "3_hit");
    step(20);
    // 200 across, then 10 up: (120 - 200, 120 - 10).
    EXPECT_NEAR(creature->getPositionX(), at.x - 80.0f, 0.5f);
    EXPECT_NEAR(creature->getPositionY(), at.y + 110.0f, 0.5f);
    EXPECT_EQ(creature->getCurrentAnimationName(), "animation");
    EXPECT_FLOAT_EQ(creature->getTimeScale(), 1.0f);
    EXPECT_EQ(LayerBubbleBoard::rands, std::vector<int>{7});
}

TEST_F(HelperCreatures, CreaturesTakeDifferentPlainBubblesNearTheBottomAndPopTheirColourGroups)
{
    // Row 3 keeps two bubbles apart: a lone colour-2 one, and a colour-1 one hanging from the
    // colour-1 stripe of row 2. Only row 3 lies low enough, so the two creatures must share it out.
    for (int column = 0; column < 10; ++column) {
        empty({column, 3});
    }
    plain({2, 3}, 2);
    plain({5, 3}, 1);
    board->visibleRowLimit = 2;
    // Draws from the back: two drifts, then both picks look from (1,3) on, column by column: the
    // first finds (2,3), the second passes it over for (5,3). Without the reservation both would
    // take (2,3).
    LayerBubbleBoard::rands = {3, 1, 3, 1, 0, 0, 0, 0};
    release(2);
    board->fireGlowworms();
    EXPECT_TRUE(board->releasedHelpers.empty());
    step(120);
    EXPECT_TRUE(board->nodeAt({2, 3})->isEmpty());
    EXPECT_TRUE(board->nodeAt({5, 3})->isEmpty());
    EXPECT_EQ(emptyInRow(2), 11);
    EXPECT_EQ(emptyInRow(1), 0);
    EXPECT_EQ(emptyInRow(0), 0);
}

TEST_F(HelperCreatures, AWaterBallOnScreenDrawsEveryCreatureAndSetsOffItsRow)
{
    put({4, 3}, NodeBubbleKind7::create());
    release(3);
    board->fireGlowworms();
    step(120);
    // Random plain targets would have popped stripes of rows 0 to 2 as well.
    EXPECT_EQ(emptyInRow(3), 10);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(emptyInRow(row), 0) << row;
    }
}

TEST_F(HelperCreatures, AWaterBallFartherUpThanTheScreenShowsIsPassedOverForAPlainBubble)
{
    put({4, 0}, NodeBubbleKind7::create());
    // Only row 3 lies on the screen's last rows: the pick takes a bubble of it.
    board->visibleRowLimit = 2;
    release(1);
    board->fireGlowworms();
    step(120);
    EXPECT_EQ(board->nodeAt({4, 0})->type, BubbleKind7);
    EXPECT_EQ(emptyInRow(0), 0);
    EXPECT_EQ(emptyInRow(3), 10);
}

TEST_F(HelperCreatures, ATargetTheFieldHasTakenBelowTheScreenIsLeftAlone)
{
    release(1);
    board->fireGlowworms();
    // Before the hit the field stands 40 rows lower: every cell lies below the screen's foot.
    const int startLine = board->field.startLine;
    board->field.startLine = startLine - 40;
    step(34);
    board->field.startLine = startLine;
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(emptyInRow(row), 0) << row;
    }
}

TEST_F(HelperCreatures, WithNoTargetTheTurnGoesOnAtOnce)
{
    // Boss mode with its cell outside the field: no creature finds a target.
    LevelData::mode = 4;
    LevelData::defeatData.bossPosition = {40, 0};
    release(2);
    board->touchBlocker->setEnabled(true);
    board->fireGlowworms();
    EXPECT_TRUE(board->releasedHelpers.empty());
    // The move ends 0.2 s after the turn goes on; a hit would only come after 0.53 s.
    step(16);
    EXPECT_FALSE(board->touchBlocker->isEnabled());
}

TEST_F(HelperCreatures, TheBossLosesOneHitPointPerCreatureNeverBelowZeroAndIsBeatenAtZero)
{
    struct Case {
        int hitPoints;
        int creatures;
        int left;
        bool won;
    };
    // A level file's count below 0 is no hit point either: the boss is beaten, not left unbeatable.
    const Case cases[] = {{5, 2, 3, false}, {2, 2, 0, true}, {1, 3, 0, true}, {0, 1, 0, true}, {-3, 1, -3, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.hitPoints << " hit points, " << test.creatures << " creatures");
        restart();
        NodeBubbleBoss* boss = bossLevel(test.hitPoints);
        takeSounds();
        release(test.creatures);
        step(20);
        EXPECT_EQ(boss->villain->getCurrentAnimationName(), "hit1");
        board->fireGlowworms();
        step(40);
        const std::vector<std::string> sounds = takeSounds();
        // Every creature reaches the boss and sounds, wounded or not.
        EXPECT_EQ(countSound(sounds, "tf_arm_farther"), test.creatures);
        EXPECT_EQ(LevelData::defeatData.bossLife, test.left);
        if (test.hitPoints > 0) {
            EXPECT_EQ(board->hud->goalCount(), test.left);
        }
        EXPECT_EQ(board->levelWon, test.won);
        EXPECT_EQ(countSound(sounds, "tf_ref_song"), test.won ? 1 : 0);
        if (test.won) {
            EXPECT_EQ(boss->villain->getCurrentAnimationName(), "win1");
        }
        // Nothing of the field pops in boss mode.
        EXPECT_EQ(emptyInRow(2), 0);
    }
}

TEST_F(HelperCreatures, TheBoosterSeatsThreeCreaturesOnThreeBubblesAndItsOverlayGoesAfterTheLast)
{
    LayerBubbleBoard::rands.clear();
    board->showAddGlowworms(3);
    auto* overlay = dynamic_cast<LayerRewardFly*>(board->getChildByName(LayerRewardFly::kName));
    ASSERT_NE(overlay, nullptr);
    step(60);
    EXPECT_GE(countNamed(overlay, LayerRewardFly::kCreatureName), 1);
    step(60);
    std::vector<NodeBubble*> seated;
    for (const auto& row : board->grid) {
        for (NodeBubble* node : row) {
            if (node->hasOverlayB()) {
                seated.push_back(node);
            }
        }
    }
    ASSERT_EQ(seated.size(), 3u);
    for (const NodeBubble* node : seated) {
        EXPECT_EQ(node->elfCount, 1);
        EXPECT_TRUE(node->isPlainColored());
    }
    EXPECT_NE(board->getChildByName(LayerRewardFly::kName), nullptr);
    step(60);
    EXPECT_EQ(board->getChildByName(LayerRewardFly::kName), nullptr);
    // A seated creature comes out when its bubble pops.
    board->popBubble(seated.front(), 0.0f);
    step(2);
    EXPECT_EQ(board->releasedHelpers.size(), 1u);
}

TEST_F(HelperCreatures, TheBoosterOverlayGoesAtOnceWhenNoBubbleTakesACreature)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < board->columnCount; ++column) {
            empty({column, row});
        }
    }
    board->showAddGlowworms(3);
    EXPECT_EQ(board->getChildByName(LayerRewardFly::kName), nullptr);
}

TEST_F(HelperCreatures, TheBoosterOverlayKeepsItsOwnEndWhenTheLastSeatPopsFirst)
{
    LayerBubbleBoard::rands.clear();
    board->showAddGlowworms(3);
    step(30);
    // Every bubble goes while the creatures are on their way, their seats with them.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < board->columnCount; ++column) {
            NodeBubble* node = board->nodeAt({column, row});
            if (board->isValidCell({column, row}) && !node->isEmpty()) {
                board->popBubble(node, 0.0f);
            }
        }
    }
    step(240);
    EXPECT_EQ(board->getChildByName(LayerRewardFly::kName), nullptr);
}

} // namespace
