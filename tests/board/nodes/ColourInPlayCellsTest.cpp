// The cells whose colour is set in play: worm (20), sprouting (11) and hatching (22) cells, the
// colour-swapping cell (25) and the colour-taking cell (34).

#include <string>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleKind11.h"
#include "board/nodes/NodeBubbleKind22.h"
#include "board/nodes/NodeBubbleKind25.h"
#include "board/nodes/NodeBubbleKind34.h"
#include "board/nodes/NodeBubbleWorm.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace {

using ColourCells = board_test::BoardTest;

// Follows a worm from three lives to none and on into a plain bubble, which takes a fourth counted
// step: the hit that removes the last life does not yet change its type.
TEST_F(ColourCells, WormTakesThreeHitsThenTurnsIntoABubble)
{
    // A single known order colour makes the colour of the later change predictable.
    LevelData::orderColors = {ColorPurple};
    NodeBubbleWorm* worm = place(NodeBubbleWorm::create());
    worm->mirrored = true;
    worm->refresh();
    EXPECT_EQ(worm->type, BubbleWorm);
    EXPECT_EQ(worm->lives, 3);
    EXPECT_FALSE(worm->picture->isVisible());
    ASSERT_TRUE(worm->wormAnim);
    EXPECT_TRUE(worm->wormAnim->isVisible());
    // Mirroring shows as a negative horizontal scale; the size itself stays 1.16.
    EXPECT_FLOAT_EQ(worm->wormAnim->getScaleX(), -1.16f);
    EXPECT_FLOAT_EQ(worm->wormAnim->getPositionY(), -55.0f);
    EXPECT_EQ(worm->getLocalZOrder(), 2);

    // While lives remain, a call with false costs nothing.
    worm->shrink(false);
    EXPECT_EQ(worm->lives, 3);
    for (int hit = 1; hit <= 3; ++hit) {
        // Cleared before each hit, so the two calls counted below belong to this hit alone:
        // "active" at once and "idle" queued 1.5 s later.
        worm->wormAnim->clearCalls();
        worm->shrink(true);
        EXPECT_EQ(worm->lives, 3 - hit);
        ASSERT_EQ(worm->wormAnim->getCalls().size(), 2u);
        EXPECT_EQ(worm->wormAnim->getCalls()[0].name, "active");
        EXPECT_EQ(worm->wormAnim->getCalls()[1].name, "idle");
        EXPECT_FLOAT_EQ(worm->wormAnim->getCalls()[1].delay, 1.5f);
    }
    // Lives are at 0 now, but the cell is still a worm and still shows its animation.
    EXPECT_TRUE(worm->wormAnim->isVisible());
    EXPECT_EQ(worm->type, BubbleWorm);
    takeSounds();

    // Out of lives: whatever the flag, the next call turns it into a bubble of the shooter's
    // next colour.
    LayerBubbleBoard* board = board_test::BareBoard::create();
    // The board is added only now because the change asks it for the shooter's next colour; the
    // next test covers the case without a board.
    scene->addChild(board);
    worm->shrink(false);
    EXPECT_EQ(worm->type, BubbleColored);
    EXPECT_EQ(worm->color, ColorPurple);
    EXPECT_TRUE(worm->picture->isVisible());
    EXPECT_FALSE(worm->wormAnim->isVisible());
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_pri_young.ogg"});
    EXPECT_EQ(worm->matchColor(), ColorPurple);
    // Both names refer to the same storage, so a write through one is seen through the other.
    EXPECT_EQ(&worm->wormCharges, &worm->lives);
}

TEST_F(ColourCells, AWormWithoutABoardTakesAColourOfTheLevel)
{
    // With one colour in the list, the random choice has a single possible result.
    LevelData::randomColors = {ColorGreen};
    NodeBubbleWorm* worm = place(NodeBubbleWorm::create());
    // Starting at 0 skips the three hits, so the very next call makes the change.
    worm->lives = 0;
    worm->shrink(true);
    EXPECT_EQ(worm->color, ColorGreen);
    EXPECT_EQ(worm->type, BubbleColored);
}

// Covers the idle loop, the growth into a coloured bubble and the tint of the burst, which is
// checked once on the live effect and again on growTint() directly.
TEST_F(ColourCells, SproutingCellGrowsWithATintedBurst)
{
    NodeBubbleKind11* cell = place(NodeBubbleKind11::create());
    cell->refresh();
    EXPECT_EQ(cell->type, BubbleKind11);
    EXPECT_EQ(cell->color, 0);
    EXPECT_FALSE(cell->picture->isVisible());
    EXPECT_EQ(cell->mainTimeline->getStartFrame(), 5);
    EXPECT_EQ(cell->mainTimeline->getEndFrame(), 150);
    EXPECT_TRUE(cell->mainTimeline->isLoop());

    // The board gives it kind 1 and a colour, then lets it grow.
    cell->type = BubbleColored;
    // The colour must be set before grow(), because the burst takes its tint from it.
    cell->color = ColorBlue;
    const std::size_t bare = cell->content->getChildrenCount();
    cell->grow();
    // Growing moves the timeline to 151, one frame past the end of the idle loop at 150.
    EXPECT_EQ(cell->mainTimeline->getCurrentFrame(), 151);
    EXPECT_TRUE(cell->picture->isVisible());
    // The picture is already visible here but fully transparent, so the burst plays before the
    // bubble appears.
    EXPECT_EQ(cell->picture->getOpacity(), 0);
    ASSERT_EQ(cell->content->getChildrenCount(), bare + 1);
    const engine::Node* burst = cell->content->getChildren().back();
    const engine::Color3B tint = burst->getChildByName(stringTableEntry(582))->getColor();
    EXPECT_EQ(tint.r, 6);
    EXPECT_EQ(tint.g, 181);
    EXPECT_EQ(tint.b, 255);
    // After 15 frames the picture is still transparent; after 21 it is opaque and the burst has
    // been removed, so the switch falls between 0.25 s and 0.35 s.
    step(15);
    EXPECT_EQ(cell->picture->getOpacity(), 0);
    step(6);
    EXPECT_EQ(cell->picture->getOpacity(), 255);
    EXPECT_EQ(cell->content->getChildrenCount(), bare);
    EXPECT_TRUE(cell->isPlainColored());

    struct Tint {
        int color;
        int r, g, b;
    };
    // Colour 0 gives white, which leaves the burst untinted.
    for (const Tint& t : {Tint{1, 230, 28, 22}, Tint{8, 76, 241, 249}, Tint{0, 255, 255, 255}}) {
        const engine::Color3B got = NodeBubbleKind11::growTint(t.color);
        EXPECT_EQ(got.r, t.r) << t.color;
        EXPECT_EQ(got.g, t.g) << t.color;
        EXPECT_EQ(got.b, t.b) << t.color;
    }
}

TEST_F(ColourCells, HatchingCellShowsItsShellUntilItGrows)
{
    NodeBubbleKind22* cell = place(NodeBubbleKind22::create());
    cell->refresh();
    ASSERT_TRUE(cell->shell);
    EXPECT_TRUE(cell->shell->isVisible());
    EXPECT_FALSE(cell->picture->isVisible());
    cell->type = BubbleColored;
    cell->color = ColorRed;
    // Counted on the cell itself, not on its content as for the sprouting cell, since that is
    // where this effect is attached.
    const std::size_t onCell = cell->getChildrenCount();
    cell->grow();
    EXPECT_FALSE(cell->shell->isVisible());
    EXPECT_TRUE(cell->picture->isVisible());
    EXPECT_EQ(cell->getChildrenCount(), onCell + 1); // the hatch effect sits on the cell
    // The effect has to remove itself within 41 frames, about 0.68 s.
    step(41);
    EXPECT_EQ(cell->getChildrenCount(), onCell);
}

TEST_F(ColourCells, HatchingCellWobblesAfterItsWait)
{
    // Draws of 0..19 steps of 2 s; a draw of 0 would restart the wobble every frame, so such a
    // cell wobbles back to back, one whole wobble at a time.
    EXPECT_FLOAT_EQ(NodeBubbleKind22::idleWaitFor(3), 6.0f);
    // The draw is taken modulo 20 and doubled: 39 gives 19 steps, or 38 s. Both 20 and 0 give no
    // steps and fall back to the length of one wobble, 24 frames or 0.4 s.
    EXPECT_FLOAT_EQ(NodeBubbleKind22::idleWaitFor(39), 38.0f);
    EXPECT_FLOAT_EQ(NodeBubbleKind22::idleWaitFor(20), 24.0f / 60.0f);
    EXPECT_FLOAT_EQ(NodeBubbleKind22::idleWaitFor(0), 24.0f / 60.0f);

    // Seed so that the cell's draw is a multiple of 20: its wobble must reach frame 28.
    int seed = 1;
    for (;; ++seed) {
        std::srand(static_cast<unsigned>(seed));
        if (std::rand() % 20 == 0) {
            break;
        }
    }
    // The search consumed the draw, so the seed is set again. The cell must take its wait from the
    // first draw after this for the test to hit the case.
    std::srand(static_cast<unsigned>(seed));
    NodeBubbleKind22* cell = place(NodeBubbleKind22::create());
    bool reachedEnd = false;
    // 60 frames leave room for two whole wobbles of 24 frames; a wobble restarted on every frame
    // would never get to 28.
    for (int i = 0; i < 60 && !reachedEnd; ++i) {
        step(1);
        // Checked on every frame because the timeline stays on its last frame only briefly.
        reachedEnd = cell->mainTimeline->getCurrentFrame() == 28;
    }
    EXPECT_TRUE(reachedEnd);
}

TEST_F(ColourCells, SwappingCellShowsItsNewColourAtOnceAndAgainLater)
{
    NodeBubbleKind25* cell = place(NodeBubbleKind25::create());
    cell->refresh();
    // The cell starts out red, before any colour is given to it.
    EXPECT_EQ(cell->color, ColorRed);
    EXPECT_EQ(cell->picture->getResourceName(), "nearly/active/user_graph.png");
    ASSERT_TRUE(cell->changeChild);
    // The picture changes within this call; no step is needed to see the new colour.
    cell->setColor(ColorYellow);
    EXPECT_EQ(cell->color, ColorYellow);
    EXPECT_EQ(cell->picture->getResourceName(), "nearly/active/user_rate.png");
    EXPECT_EQ(cell->mainTimeline->getStartFrame(), 10);
    EXPECT_EQ(cell->mainTimeline->getEndFrame(), 40);
    // The second refresh after a third of a second redraws what the cell holds then.
    cell->picture->setSpriteFrame("nearly/active/user_check.png");
    // A third of a second is 20 frames: after 19 the planted picture is still there, after 21 the
    // delayed refresh has replaced it with yellow.
    step(19);
    EXPECT_EQ(cell->picture->getResourceName(), "nearly/active/user_check.png");
    step(2);
    EXPECT_EQ(cell->picture->getResourceName(), "nearly/active/user_rate.png");
    EXPECT_EQ(cell->matchColor(), ColorYellow);
}

TEST_F(ColourCells, ColourTakingCellStoresEveryColourButPicturesOnlySix)
{
    NodeBubbleKind34* cell = place(NodeBubbleKind34::create(ColorGreen));
    EXPECT_EQ(cell->picture->getResourceName(), "nearly/active/user_carve.png");
    EXPECT_EQ(cell->matchColor(), ColorGreen);
    cell->change(ColorPink);
    EXPECT_EQ(cell->picture->getResourceName(), "nearly/active/user_edge.png");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_und_data_aware.ogg"});
    // Colour 7 has no picture here. It is stored and used for matching, while the pink picture
    // from the change before stays on show.
    cell->change(7);
    EXPECT_EQ(cell->color, 7);
    EXPECT_EQ(cell->matchColor(), 7);
    EXPECT_EQ(cell->picture->getResourceName(), "nearly/active/user_edge.png");
}

} // namespace
