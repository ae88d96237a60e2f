// The colour crystal, the colour fairy, and the lightning layer that strikes the field.

#include <cmath>
#include <cstdlib>

#include "board/BoardTestSupport.h"
#include "board/nodes/LayerBubbleLightning.h"
#include "board/nodes/NodeBubbleKind39.h"
#include "board/nodes/NodeThankFairy.h"
#include "common/PlatformBridge.h"

namespace {

// Checks which part and picture a colour crystal shows, that a colour fairy keeps its picture
// through refreshes, and what one lightning strike does to its layer and to the field. The
// lightning tests share a fixture that puts a bare board and the lightning layer into one scene. A
// strike goes in through the layer, and its shake is read back from the position of the board's
// cellLayer. Time is moved on with step(), and takeSounds() is called once before an action to
// empty the record, so that the next call returns just that action's sounds.
class ColourCrystalAndFairy : public board_test::BoardTest {};

TEST_F(ColourCrystalAndFairy, CrystalShowsItsColourPart)
{
    NodeBubbleKind39* crystal = place(NodeBubbleKind39::create(ColorGreen));
    for (engine::Node* part : crystal->colorParts) {
        ASSERT_NE(part, nullptr);
    }
    ASSERT_NE(crystal->picture, nullptr);
    // Green lights index 2 and pink, further down, index 5; the part lit before has to go dark on
    // a change.
    EXPECT_TRUE(crystal->colorParts[2]->isVisible());
    EXPECT_FALSE(crystal->colorParts[0]->isVisible());
    EXPECT_EQ(crystal->picture->getResourceName(), "nearly/active/user_unwinding.png");

    takeSounds();
    crystal->change(ColorGreen);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_mai_see.ogg"}) << "also for the same colour";
    crystal->change(ColorPink);
    EXPECT_TRUE(crystal->colorParts[5]->isVisible());
    EXPECT_FALSE(crystal->colorParts[2]->isVisible());
    EXPECT_EQ(crystal->picture->getResourceName(), "nearly/active/user_tomorrow.png");

    // Colour 7 has no part of its own, so every part stays hidden, yet the parts must still exist
    // because the loop reads them.
    NodeBubbleKind39* odd = place(NodeBubbleKind39::create(7));
    for (engine::Node* part : odd->colorParts) {
        EXPECT_FALSE(part->isVisible());
    }
    EXPECT_EQ(odd->picture->getResourceName(), "nearly/active/user_wind.png") << "the look's own picture";
}

TEST_F(ColourCrystalAndFairy, FairyKeepsItsPicture)
{
    NodeThankFairy* fairy = place(NodeThankFairy::create(ColorBlue));
    ASSERT_NE(fairy->picture, nullptr);
    EXPECT_EQ(fairy->picture->getResourceName(), "nearly/active/evid_europe.png");
    // Two refreshes in a row would reveal a picture that is drawn anew or alternates on refresh.
    fairy->refresh();
    fairy->refresh();
    EXPECT_EQ(fairy->picture->getResourceName(), "nearly/active/evid_europe.png");
    // The lookup answers null for 0 and for 7, so a caller has to handle a missing picture.
    EXPECT_EQ(NodeThankFairy::pictureFor(0), nullptr);
    EXPECT_EQ(NodeThankFairy::pictureFor(7), nullptr);
}

class Lightning : public board_test::BoardTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already add nodes to scene.
        BoardTest::SetUp();
        board = board_test::BareBoard::create();
        scene->addChild(board);
        layer = LayerBubbleLightning::create();
        scene->addChild(layer);
    }
    void TearDown() override
    {
        // TallScreenLiftsTheBackdrop sets this to 1. Resetting it here, which also happens after a
        // failed assertion, keeps the setting out of the next test.
        setTallScreen(0);
        BoardTest::TearDown();
    }

    LayerBubbleBoard* board = nullptr;
    LayerBubbleLightning* layer = nullptr;
};

TEST_F(Lightning, OneStrikeShakesTheFieldAndEndsAtRest)
{
    ASSERT_NE(layer->timeline, nullptr);
    EXPECT_EQ(layer->timeline->getEndFrame(), 20);
    // The layer already has children before a strike, so this count is both the baseline and the
    // index of the first node that the strike adds.
    const std::size_t bare = layer->getChildrenCount();
    takeSounds();
    layer->strikeAt(engine::Vec2(300.0f, 500.0f));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_coa_view.ogg"});
    ASSERT_EQ(layer->getChildrenCount(), bare + 2) << "the strike look and the shake driver";
    EXPECT_EQ(layer->getChildren()[bare]->getPosition(), engine::Vec2(300.0f, 500.0f));

    float widest = 0.0f;
    bool moved = false;
    // At 60 frames a second the shake's 31/12 s are 155 frames, so 160 frames run just past its
    // end.
    for (int frame = 1; frame <= 160; ++frame) {
        step(1);
        const engine::Vec2 at = board->cellLayer->getPosition();
        // The limits are the extremes of shakeOffset(), -10 and 9; a position between two offsets
        // cannot leave that range.
        EXPECT_GE(at.x, -10.0f);
        EXPECT_LE(at.x, 9.0f);
        EXPECT_GE(at.y, -10.0f);
        EXPECT_LE(at.y, 9.0f);
        widest = std::max(widest, std::abs(at.x) + std::abs(at.y));
        moved = moved || at != engine::Vec2(0.0f, 0.0f);
        // 0.55 s is 33 frames, so frame 34 is the first at which the look must be gone while the
        // shake driver still runs.
        if (frame == 34) {
            EXPECT_EQ(layer->getChildrenCount(), bare + 1) << "the strike look is gone after 0.55 s";
        }
    }
    // Ending at the origin proves nothing if the field never left it, so movement is required as
    // well.
    EXPECT_TRUE(moved);
    EXPECT_GT(widest, 0.0f);
    EXPECT_EQ(board->cellLayer->getPosition(), engine::Vec2(0.0f, 0.0f)) << "at rest after 31/12 s";
    EXPECT_EQ(layer->getChildrenCount(), bare);
}

TEST_F(Lightning, ShakeOffsetsAndTheSilentCase)
{
    // The offset is the draw modulo 20, less 10: 0 gives -10, 19 gives 9, and 20 wraps round to
    // -10.
    EXPECT_FLOAT_EQ(LayerBubbleLightning::shakeOffset(0), -10.0f);
    EXPECT_FLOAT_EQ(LayerBubbleLightning::shakeOffset(19), 9.0f);
    EXPECT_FLOAT_EQ(LayerBubbleLightning::shakeOffset(20), -10.0f);

    takeSounds();
    // With this key at 1 the strike plays no sound but still adds both of its nodes.
    engine::UserDefault::getInstance()->setIntegerForKey("asound", 1);
    const std::size_t bare = layer->getChildrenCount();
    layer->strikeAt(engine::Vec2(1.0f, 2.0f));
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(layer->getChildrenCount(), bare + 2);

    // Removing the layer ends its shakes; the field is left where the last step put it.
    step(10);
    layer->removeFromParent();
    step(200);
}

TEST_F(Lightning, ShakeDrawsAcrossBeforeUp)
{
    // A seed whose first two offsets differ in size, so the two orders move the field differently.
    unsigned seed = 1;
    float dx = 0.0f;
    float dy = 0.0f;
    for (;; ++seed) {
        // The search repeats the two draws a strike makes, in the order across, then up. This
        // works only while strikeAt() takes its offsets from the first two values after seeding.
        std::srand(seed);
        dx = LayerBubbleLightning::shakeOffset(std::rand());
        dy = LayerBubbleLightning::shakeOffset(std::rand());
        if (dx != 0.0f && dy != 0.0f && std::abs(dx) != std::abs(dy)) {
            break;
        }
    }
    // The search has used up the draws of this seed, so it is seeded again right before the
    // strike.
    std::srand(seed);
    layer->strikeAt(engine::Vec2(0.0f, 0.0f));
    // The first step starts after 5 frames; 3 frames later its move is part way to (dx, dy).
    step(8);
    const engine::Vec2 at = board->cellLayer->getPosition();
    ASSERT_NE(at, engine::Vec2(0.0f, 0.0f));
    // The cross products agree when the field lies on the line through (dx, dy). For an offset of
    // (4, -7) the halfway point (2, -3.5) gives -14 on both sides, while the swapped point (-3.5,
    // 2) gives 24.5 and 8.
    EXPECT_NEAR(at.x * dy, at.y * dx, 1e-3f) << "moving toward (" << dx << ", " << dy << ")";
    // A move in exactly the opposite direction would also satisfy the cross product, so the signs
    // are compared too.
    EXPECT_EQ(at.x > 0.0f, dx > 0.0f);
    EXPECT_EQ(at.y > 0.0f, dy > 0.0f);
}

TEST_F(Lightning, StrikesWithoutABoardOnlyShow)
{
    board->removeFromParent();
    step(1);
    ASSERT_EQ(LayerBubbleBoard::instance, nullptr);
    // There is no field to shake here; the test passes by running through the strike and all of
    // its time.
    layer->strikeAt(engine::Vec2(0.0f, 0.0f));
    step(200);
}

TEST_F(Lightning, TallScreenLiftsTheBackdrop)
{
    EXPECT_FLOAT_EQ(layer->getChildren().front()->getPositionY(), 0.0f);
    // The setting has to be in place before create(), so a second layer is made instead of reusing
    // the fixture's.
    setTallScreen(1);
    LayerBubbleLightning* tall = LayerBubbleLightning::create();
    scene->addChild(tall);
    EXPECT_FLOAT_EQ(tall->getChildren().front()->getPositionY(), 80.0f);
    tall->strikeAt(engine::Vec2(40.0f, 60.0f));
    // Index 1 is the strike look, right after the backdrop. It stands at the given point and is
    // not lifted by the backdrop's 80.
    EXPECT_EQ(tall->getChildren()[1]->getPosition(), engine::Vec2(40.0f, 60.0f));
}

} // namespace
