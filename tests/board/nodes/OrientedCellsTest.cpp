// The cells with a direction: the two kinds that turn after every shot, the fan, and the cells
// that keep the orientation their code gives.

#include <vector>

#include "board/BoardTestSupport.h"
#include "board/nodes/CellStrings.h"
#include "board/nodes/NodeBubbleKind24.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleKind43.h"
#include "board/nodes/NodeBubbleKind44.h"
#include "board/nodes/NodeBubbleKind48.h"

namespace {

// Builds cells through the factory from level codes, so these tests cover the code's mapping to
// class, angle and look as well as the cell's own behaviour.
class OrientedCells : public board_test::BoardTest {
protected:
    // T is part of what is tested: the factory picks the class from the code, and the cast gives
    // null if it picked another one.
    template <typename T>
    T* fromCode(int typeId)
    {
        return place(dynamic_cast<T*>(NodeBubble::createFromFields(typeId, 0, 0, -1, -1, 0, 0)));
    }
};

// rotate() changes the logical angle at once, while the drawn rotation follows over the next
// frames, so the two are checked separately.
TEST_F(OrientedCells, SpinnersTurnAgainstTheirTurn)
{
    struct Case {
        int code;
        std::vector<int> angles;
    };
    // Neighbouring angles differ by 60. Code 154 counts down and the other two count up; the
    // fourth turn of 151 goes from 300 to 0, so the angle wraps instead of reaching 360.
    for (const Case& c : {Case{154, {240, 180}}, Case{149, {60, 120}}, Case{151, {180, 240, 300, 0}}}) {
        auto* spinner = fromCode<NodeBubbleKind38>(c.code);
        ASSERT_NE(spinner, nullptr);
        for (int expected : c.angles) {
            spinner->rotate();
            EXPECT_EQ(spinner->angle, expected) << c.code;
        }
        // The turns above were started without a frame between them, yet the picture has to end on
        // the last angle.
        step(21);
        // Brings equivalent rotations into one range before comparing: -180 becomes 180, and 360
        // becomes 0.
        EXPECT_FLOAT_EQ(std::fmod(spinner->content->getRotation() + 360.0f, 360.0f),
                        static_cast<float>(c.angles.back()))
            << c.code;
    }
}

TEST_F(OrientedCells, WheelsTurnWithTheirTurnAndMirror)
{
    auto* left = fromCode<NodeBubbleKind48>(204);
    auto* right = fromCode<NodeBubbleKind48>(205);
    ASSERT_NE(left->turnNode, nullptr);
    ASSERT_NE(left->mirrorNode, nullptr);
    // Code 204 turns in steps of -60. The sixth turn would give -360, but the angle has to come
    // back to 0.
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        left->rotate();
        seen.push_back(left->angle);
    }
    EXPECT_EQ(seen, (std::vector<int>{-60, -120, -180, -240, -300, 0}));
    right->rotate();
    EXPECT_EQ(right->angle, 60);
    // The mirroring is read after a refresh: the wheel that turns by negative angles has its
    // mirror node flipped on x, the other does not.
    left->refresh();
    right->refresh();
    EXPECT_FLOAT_EQ(left->mirrorNode->getScaleX(), -1.0f);
    EXPECT_FLOAT_EQ(right->mirrorNode->getScaleX(), 1.0f);
    // 21 frames are enough for the turn node to reach the 60 degrees that the angle has held since
    // rotate().
    step(21);
    EXPECT_FLOAT_EQ(right->turnNode->getRotation(), 60.0f);
}

// Follows one fan of code 176 through its reach, its refreshes and its switching, then compares it
// with codes 181 and 177.
TEST_F(OrientedCells, FanBlowsOverItsReach)
{
    auto* fan = fromCode<NodeBubbleKind42>(176);
    for (engine::Node* segment : fan->segments) {
        ASSERT_NE(segment, nullptr);
    }
    ASSERT_NE(fan->tipNode, nullptr);
    fan->refresh();
    EXPECT_EQ(fan->mainTimeline->getStartFrame(), 10);
    EXPECT_EQ(fan->mainTimeline->getEndFrame(), 70);
    EXPECT_TRUE(fan->mainTimeline->isLoop());
    // For code 176 the half turn goes together with a tip flipped on y; code 177, at the end of
    // the test, has no rotation.
    EXPECT_FLOAT_EQ(fan->content->getRotation(), 180.0f);
    EXPECT_FLOAT_EQ(fan->tipNode->getScaleY(), -1.0f);
    for (engine::Node* segment : fan->segments) {
        EXPECT_FALSE(segment->isVisible()) << "reach 0 shows no segment";
    }

    fan->reach = 3;
    // Moves the timeline off its start, so that a refresh which restarted it would show up as a
    // different frame.
    step(5);
    const int frame = fan->mainTimeline->getCurrentFrame();
    fan->refresh();
    EXPECT_EQ(fan->mainTimeline->getCurrentFrame(), frame) << "a refresh does not restart the blowing";
    // Reach counts segments from index 0: with reach 3, segments 0, 1 and 2 show and the rest stay
    // hidden.
    for (int i = 0; i < NodeBubbleKind42::kSegmentCount; ++i) {
        EXPECT_EQ(fan->segments[static_cast<std::size_t>(i)]->isVisible(), i < 3) << i;
    }
    // A reach far above the number of segments still has to light the last one.
    fan->reach = 99;
    fan->refresh();
    EXPECT_TRUE(fan->segments.back()->isVisible());

    // Mode 2 switches at every change; off, the fan stands on frame 0 and shows nothing.
    fan->change();
    EXPECT_FALSE(fan->on);
    // Frames pass before the check, so frame 0 proves that the timeline stands still and was not
    // merely reset.
    step(5);
    EXPECT_EQ(fan->mainTimeline->getCurrentFrame(), 0);
    EXPECT_FALSE(fan->segments.front()->isVisible());
    fan->change();
    EXPECT_TRUE(fan->on);

    auto* steady = fromCode<NodeBubbleKind42>(181);
    steady->change();
    EXPECT_TRUE(steady->on) << "mode 1 ignores change";
    EXPECT_FLOAT_EQ(fromCode<NodeBubbleKind42>(177)->content->getRotation(), 0.0f);
}

// A rocket pointing down is turned by 180 degrees and also flipped on y; the one pointing up keeps
// a scale of 1.
TEST_F(OrientedCells, RocketsPointingDownAreFlipped)
{
    auto* up = fromCode<NodeBubbleKind43>(189);
    auto* down = fromCode<NodeBubbleKind43>(186);
    up->refresh();
    down->refresh();
    EXPECT_FLOAT_EQ(up->content->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(down->content->getScaleY(), -1.0f);
    EXPECT_FLOAT_EQ(down->content->getRotation(), 180.0f);
    step(5);
    EXPECT_EQ(up->mainTimeline->getCurrentFrame(), 0) << "held on frame 0";
}

TEST_F(OrientedCells, BounceCellsTakeTheLookOfTheirCode)
{
    struct Case {
        int code;
        int entry;
        float rotation;
    };
    // The code selects a layout and a rotation separately: 22, 29 and 30 share layout 2939 and
    // differ by 0, 60 and -60 degrees.
    const Case cases[] = {{22, 2939, 0}, {23, 2938, 0}, {29, 2939, 60}, {30, 2939, -60}, {33, 2938, 60},
                          {34, 2938, -60}, {41, 2940, 0}, {42, 2940, 60}, {43, 2940, -60}};
    for (const Case& c : cases) {
        auto* cell = fromCode<NodeBubbleKind24>(c.code);
        ASSERT_NE(cell, nullptr) << c.code;
        EXPECT_EQ(cell->variant, c.code);
        EXPECT_EQ(cell->getChildrenCount(), 1u) << "the empty look is replaced, not kept";
        // The look is identified by the root name of a freshly loaded copy of the expected layout.
        EXPECT_EQ(cell->content->getName(), engine::CSLoader::createNode(CellStrings::entry(c.entry))->getName());
        EXPECT_FLOAT_EQ(cell->content->getRotation(), c.rotation) << c.code;
    }
    // 99 stands for a code outside the table: creation must still succeed and leave content
    // without children.
    auto* odd = place(NodeBubbleKind24::create(99));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->content->getChildrenCount(), 0u) << "a code without a look keeps the empty one";
}

TEST_F(OrientedCells, VolcanoShowsOneLookAndItsOwnMarks)
{
    auto* small = fromCode<NodeBubbleKind44>(191);
    auto* big = fromCode<NodeBubbleKind44>(192);
    // With the removal delay a new cell starts with, both marks have to stay hidden, whichever
    // look the code shows.
    for (NodeBubbleKind44* cell : {small, big}) {
        ASSERT_NE(cell->lookA, nullptr);
        ASSERT_NE(cell->lookB, nullptr);
        ASSERT_NE(cell->markA, nullptr);
        ASSERT_NE(cell->markB, nullptr);
        cell->refresh();
        EXPECT_FALSE(cell->markA->isVisible());
        EXPECT_FALSE(cell->markB->isVisible());
    }
    EXPECT_TRUE(small->lookA->isVisible());
    EXPECT_FALSE(small->lookB->isVisible());
    EXPECT_FALSE(big->lookA->isVisible());
    EXPECT_TRUE(big->lookB->isVisible());
    EXPECT_EQ(big->mainTimeline->getStartFrame(), 10);
    EXPECT_EQ(big->mainTimeline->getEndFrame(), 170);

    // A delay of 0 brings up this cell's own two marks. The marker under entry 444 must not show
    // beside them; a look without that child passes as well.
    big->removeDelay = 0.0f;
    big->refresh();
    EXPECT_TRUE(big->markA->isVisible());
    EXPECT_TRUE(big->markB->isVisible());
    engine::Node* marker = big->content->getChildByName(CellStrings::entry(444));
    EXPECT_TRUE(marker == nullptr || !marker->isVisible());
    // Back at -1, rebuilding the look must hide the marks again, so they depend on the current
    // delay and not on an earlier refresh.
    big->removeDelay = -1.0f;
    big->rebuildLook();
    EXPECT_FALSE(big->markA->isVisible());
}

} // namespace
