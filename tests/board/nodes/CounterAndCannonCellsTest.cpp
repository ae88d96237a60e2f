// The counter cell (21), the countdown cell (33) and the cannon (31).

#include <cmath>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleCannon.h"
#include "board/nodes/NodeBubbleCounter.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using CounterCells = board_test::BoardTest;

// Pictures of the numbers 1 to 5 in order, so number n is at index n - 1. There is no picture for
// 0.
const char* const kNumbers[] = {
    "nearly/active/assembly/asso_character.png", "nearly/active/assembly/asso_associative.png",
    "nearly/active/assembly/asso_back.png",      "nearly/active/assembly/asso_melon.png",
    "nearly/active/assembly/asso_boss.png",
};

// The answer tells whether anything is left after the step: 5 goes to 4, 3, 2 and 1 with true,
// then to 0 with false. Later calls keep answering false and the count does not go below 0.
TEST_F(CounterCells, CounterAnswersTrueFourTimesThenFalseForever)
{
    NodeBubbleCounter* cell = place(NodeBubbleCounter::create());
    cell->refresh();
    EXPECT_EQ(cell->count, 5);
    EXPECT_EQ(cell->colorValue, 5);
    EXPECT_EQ(cell->numberSprite->getResourceName(), kNumbers[4]);
    std::vector<bool> answers;
    for (int i = 0; i < 7; ++i) {
        answers.push_back(cell->decrement());
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, false, false, false}));
    EXPECT_EQ(cell->count, 0);
    // The sprite keeps the last number it could show.
    EXPECT_EQ(cell->numberSprite->getResourceName(), kNumbers[0]);
}

TEST_F(CounterCells, CounterStepShowsTheOldAndTheNewNumber)
{
    NodeBubbleCounter* cell = place(NodeBubbleCounter::create());
    cell->count = 3;
    cell->decrement();
    // The step effect is the newest child of the content, so back() finds it.
    const engine::Node* effect = cell->content->getChildren().back();
    ASSERT_EQ(effect->getName(), "real_salesgirl");
    const std::string number = stringTableEntry(2930);
    // The lambda captures effect by reference, so once effect is pointed at the second step
    // further down, the same lambda reads that one.
    auto sprite = [&](int holder) {
        return dynamic_cast<const engine::Sprite*>(
            effect->getChildByName(stringTableEntry(holder))->getChildByName(number));
    };
    // Going from 3 to 2, one holder shows the old number (index 2) and the other the new one
    // (index 1).
    EXPECT_EQ(sprite(2931)->getResourceName(), kNumbers[2]);
    EXPECT_EQ(sprite(2933)->getResourceName(), kNumbers[1]);
    EXPECT_TRUE(sprite(2933)->isVisible());

    cell->count = 1;
    // This count still includes the effect of the first step, which has not finished yet.
    const std::size_t before = cell->content->getChildrenCount();
    EXPECT_FALSE(cell->decrement());
    ASSERT_EQ(cell->content->getChildrenCount(), before + 1);
    effect = cell->content->getChildren().back();
    EXPECT_EQ(sprite(2931)->getResourceName(), kNumbers[0]);
    // Going from 1 to 0 there is no new number to show, so the second holder's number is hidden,
    // along with the other child checked below.
    EXPECT_FALSE(sprite(2933)->isVisible());
    EXPECT_FALSE(effect->getChildByName(stringTableEntry(2933))->getChildByName(stringTableEntry(2937))->isVisible());
    step(30);
    // Both effects have ended by now: before + 1 children less two effects leaves before - 1.
    EXPECT_EQ(cell->content->getChildrenCount(), before - 1);
}

class Countdown : public board_test::BoardTest {
protected:
    // Sets the state by hand after creation and then refreshes, because the number, its colour and
    // the label are redrawn from these fields only on a refresh.
    NodeBubbleKind33* cell(int count, bool active)
    {
        NodeBubbleKind33* countdown = place(NodeBubbleKind33::create());
        countdown->count = count;
        countdown->active = active;
        countdown->refresh();
        return countdown;
    }
    // The text node is held under a more general type, so both helpers cast it before use;
    // numberText has to be a ui::Text.
    static std::string text(const NodeBubbleKind33* c) { return dynamic_cast<engine::ui::Text*>(c->numberText)->getString(); }
    static engine::Color4B colour(const NodeBubbleKind33* c)
    {
        return dynamic_cast<engine::ui::Text*>(c->numberText)->getTextColor();
    }
};

// An active cell writes its number in white at 4 and in red at 3, where it also starts to shake in
// a loop over frames 30 to 48. An inactive cell is grey and hides its label.
TEST_F(Countdown, WarnsInRedWhenFewStepsAreLeft)
{
    NodeBubbleKind33* c = cell(4, true); // made from code 129
    EXPECT_EQ(text(c), "4");
    EXPECT_EQ(colour(c), engine::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(c->labelText->isVisible());
    EXPECT_EQ(c->mainTimeline->getCurrentFrame(), 0);
    EXPECT_FALSE(c->countDown(true));
    EXPECT_EQ(text(c), "3");
    EXPECT_EQ(colour(c), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(c->mainTimeline->getStartFrame(), 30);
    EXPECT_EQ(c->mainTimeline->getEndFrame(), 48);
    EXPECT_TRUE(c->mainTimeline->isLoop());
    step(5);
    // Five frames into the shake, a refresh that restarted the loop would put the timeline back to
    // frame 30 and be noticed.
    const int frame = c->mainTimeline->getCurrentFrame();
    c->refresh(); // a shake already running goes on
    EXPECT_EQ(c->mainTimeline->getCurrentFrame(), frame);

    NodeBubbleKind33* idle = cell(5, false);
    EXPECT_EQ(colour(idle), engine::Color4B(128, 128, 128, 255));
    EXPECT_FALSE(idle->labelText->isVisible());
}

// The argument becomes the active state for the next call, while the state held before the call
// decides whether this one counts. From 5 and inactive: true keeps 5, false then counts to 4, and
// true after that keeps 4.
TEST_F(Countdown, TheStateBeforeTheCallDecidesWhetherItCounts)
{
    NodeBubbleKind33* c = cell(5, false);
    EXPECT_FALSE(c->countDown(true));
    EXPECT_EQ(c->count, 5);
    EXPECT_TRUE(c->active);
    EXPECT_FALSE(c->countDown(false));
    EXPECT_EQ(c->count, 4);
    EXPECT_FALSE(c->countDown(true));
    EXPECT_EQ(c->count, 4);
    EXPECT_EQ(colour(c), engine::Color4B(255, 255, 255, 255));

    // Reaching 0 answers true, and so do further calls with either flag, without the count going
    // below 0.
    NodeBubbleKind33* last = cell(1, true);
    EXPECT_TRUE(last->countDown(true));
    EXPECT_EQ(last->count, 0);
    EXPECT_TRUE(last->countDown(true));
    EXPECT_TRUE(last->countDown(false));
    EXPECT_EQ(last->count, 0);
    EXPECT_EQ(text(last), "0");
}

using Cannon = board_test::BoardTest;

// Each call is one turn. With a period of 3 the cannon idles, then shows "fire_on", then fires,
// and the fourth call starts the round again; with 2 it shows "fire_on" on the first call.
TEST_F(Cannon, FiresOnEverySecondOrThirdTurn)
{
    struct Case {
        int turnsPerShot;
        std::vector<bool> answers;
        std::vector<std::string> shown; // animation after each call that did not fire
    };
    // The empty strings stand at the calls that fire; the loop below skips them.
    const Case cases[] = {
        {2, {false, true, false, true}, {"fire_on", "", "fire_on", ""}},
        {3, {false, false, true, false}, {"fire_off", "fire_on", "", "fire_off"}},
    };
    for (const Case& c : cases) {
        NodeBubbleCannon* cannon = place(NodeBubbleCannon::create(c.turnsPerShot));
        EXPECT_EQ(cannon->type, BubbleCannon);
        EXPECT_EQ(cannon->effectAnim->getCurrentAnimationName(), "fire_off");
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            EXPECT_EQ(cannon->fire(engine::Vec2(0, 100)), c.answers[i]) << c.turnsPerShot << " call " << i;
            // The turn counter goes back after a shot, so it stays below the period on every call.
            EXPECT_LT(cannon->turnCount, cannon->turnsPerShot);
            if (!c.answers[i]) {
                EXPECT_EQ(cannon->effectAnim->getCurrentAnimationName(), c.shown[i]) << c.turnsPerShot << " " << i;
                // The ready animation "fire_on" repeats, while "fire_off" plays once.
                EXPECT_EQ(cannon->effectAnim->getCurrent()->getLoop(), c.shown[i] == "fire_on");
            }
        }
    }
    // A period below one turn would fire more than once a turn.
    EXPECT_EQ(place(NodeBubbleCannon::create(0))->turnsPerShot, 1);
}

TEST_F(Cannon, TurnsTowardTheTargetThenFires)
{
    NodeBubbleCannon* cannon = place(NodeBubbleCannon::create(2));
    cannon->setPosition(100, 100);
    const float start = cannon->effectAnim->getRotation();
    // The starting angle is not fixed; all that is required is a quarter turn, so the end angle
    // below is compared modulo 360.
    EXPECT_EQ(std::fmod(start, 90.0f), 0.0f);
    // With a period of 2 the first call only readies the cannon; the second one fires.
    cannon->fire(engine::Vec2(200, 200));
    ASSERT_TRUE(cannon->fire(engine::Vec2(200, 200)));
    // Cleared after the shot is ordered, so what is recorded next comes from the end of the
    // turning: "fire" at once, then "fire_off" 0.8 s later.
    cannon->effectAnim->clearCalls();
    step(19);
    // The target is up and to the right at 45 degrees, which is a rotation of -45, or 315. Adding
    // 720 keeps fmod from giving a negative result for angles down to -720.
    EXPECT_NEAR(std::fmod(cannon->effectAnim->getRotation() + 720.0f, 360.0f), 315.0f, 0.05f);
    ASSERT_EQ(cannon->effectAnim->getCalls().size(), 2u);
    EXPECT_EQ(cannon->effectAnim->getCalls()[0].name, "fire");
    EXPECT_EQ(cannon->effectAnim->getCalls()[1].name, "fire_off");
    EXPECT_FLOAT_EQ(cannon->effectAnim->getCalls()[1].delay, 0.8f);
    // A target straight to the left is at 180 degrees and gives -180: the rotation is the negated
    // mathematical angle.
    EXPECT_NEAR(NodeBubbleCannon::aimRotation(engine::Vec2(0, 0), engine::Vec2(-1, 0)), -180.0f, 0.001f);
}

} // namespace
