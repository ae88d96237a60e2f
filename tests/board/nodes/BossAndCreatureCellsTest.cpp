// The boss and its skulls, and the creatures that swallow and spawn: their states, animations,
// sounds and results as the board calls them.

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleBlackHole.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "board/nodes/NodeBubbleCauldron.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind2.h"
#include "board/nodes/NodeBubbleManEater.h"
#include "board/nodes/NodeBubbleMonsterHead.h"
#include "board/nodes/NodeBubbleSkull.h"
#include "engine/scene/ParticleSystem.h"

namespace {

using Kind = engine::SkeletonAnimation::Call::Kind;

// Frame counts in these tests come from durations at 60 frames a second, and sit just before or
// just after the moment a change is due. Each test walks one cell through a sequence, so its later
// checks depend on the state and the call cursor left by the earlier ones.
class BossAndCreatures : public board_test::BoardTest {
protected:
    // The animation calls of a skeleton since the last look, as "set name" / "add name@delay".
    static std::vector<std::string> takeCalls(engine::SkeletonAnimation* skeleton, std::size_t& seen)
    {
        // The cursor belongs to the caller and ends at the end of the log, so each call is
        // reported once. Keep one cursor per skeleton, starting at 0. Calls of other kinds are
        // passed over but still consumed.
        std::vector<std::string> calls;
        const auto& all = skeleton->getCalls();
        for (; seen < all.size(); ++seen) {
            const auto& call = all[seen];
            if (call.kind == Kind::SET_ANIMATION) {
                calls.push_back("set " + call.name + (call.loop ? " loop" : ""));
            } else if (call.kind == Kind::ADD_ANIMATION) {
                char delay[32];
                // Five significant digits without trailing zeros: 0.833333 becomes "0.83333" and
                // 0.8 stays "0.8". Expected strings must be rounded the same way.
                std::snprintf(delay, sizeof delay, "%.5g", call.delay);
                calls.push_back("add " + call.name + (call.loop ? " loop" : "") + "@" + delay);
            }
        }
        return calls;
    }

    // The setting is inverted: a stored 1 means muted, which the silent boss test confirms through
    // a sound id of -1.
    static void soundOff() { engine::UserDefault::getInstance()->setIntegerForKey("asound", 1); }

    using Calls = std::vector<std::string>;
};

TEST_F(BossAndCreatures, BossStates)
{
    NodeBubbleBoss* boss = place(NodeBubbleBoss::create());
    std::size_t seen = 0;
    EXPECT_EQ(takeCalls(boss->villain.get(), seen), Calls{"set idle loop"});
    EXPECT_FLOAT_EQ(boss->villain->getScale(), 1.8f);
    EXPECT_EQ(boss->state, NodeBubbleBoss::kIdle);

    boss->showHint();
    boss->showHint();
    EXPECT_EQ(takeCalls(boss->villain.get(), seen), Calls{"set hit1"}) << "a second hint changes nothing";
    EXPECT_EQ(boss->state, NodeBubbleBoss::kHit);

    takeSounds();
    boss->generateBall();
    EXPECT_TRUE(takeCalls(boss->villain.get(), seen).empty()) << "no throwing while hit";
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(boss->state, NodeBubbleBoss::kHit);

    boss->stopIdle();
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces. Lists of one entry do without them.
    EXPECT_EQ(takeCalls(boss->villain.get(), seen), (Calls{"set hit2", "add idle loop@2.1666"}));
    // 69 frames are 1.15 s, just short of 1.166666 s, and the 2 more below make 1.183 s. The throw
    // tried in between must be refused, as stopIdle() queues the idle animation at once but leaves
    // the state at kHit until the time is up.
    step(69);
    EXPECT_EQ(boss->state, NodeBubbleBoss::kHit) << "back to idle only after 1.166666 s";
    boss->generateBall();
    EXPECT_EQ(boss->state, NodeBubbleBoss::kHit);
    step(2);
    EXPECT_EQ(boss->state, NodeBubbleBoss::kIdle);

    boss->generateBall();
    EXPECT_EQ(boss->state, NodeBubbleBoss::kThrowing);
    EXPECT_EQ(takeCalls(boss->villain.get(), seen), (Calls{"set faqiu1", "add faqiu2 loop@0.8"}));
    EXPECT_EQ(takeSounds(), Calls{"postfix/tf_bad_postcard.ogg"});
    // Read before stopGenerating(), so that the later query asks about this very sound. With an id
    // of -1 that query would prove nothing about a sound being stopped, hence the assert.
    const int soundId = boss->ballSoundId;
    ASSERT_NE(soundId, -1);
    boss->stopGenerating();
    EXPECT_EQ(boss->state, NodeBubbleBoss::kIdle);
    EXPECT_EQ(takeCalls(boss->villain.get(), seen), (Calls{"set faqiu3", "add idle loop@0.13333"}));
    EXPECT_NE(engine::AudioEngine::getInstance()->getState(soundId), engine::AudioEngine::State::Playing);
    boss->stopGenerating();
    EXPECT_TRUE(takeCalls(boss->villain.get(), seen).empty()) << "nothing to stop when idle";

    // The clip names run opposite to the method names: playHit() plays lose1 and playLose() plays
    // win1. Only the first queues idle again; win1 is left as the last animation.
    boss->playHit();
    EXPECT_EQ(takeCalls(boss->villain.get(), seen), (Calls{"set lose1", "add idle loop@1.5333"}));
    boss->playLose();
    EXPECT_EQ(takeCalls(boss->villain.get(), seen), Calls{"set win1"});
}

TEST_F(BossAndCreatures, SilentBossStillStopsThrowing)
{
    // Muted before the throw, so generateBall() gets no sound to remember. stopGenerating() must
    // then cope with the id of -1 and still return to idle with the full closing animation.
    soundOff();
    NodeBubbleBoss* boss = place(NodeBubbleBoss::create());
    std::size_t seen = 0;
    // Uses up the idle call made at creation, so the comparison at the end sees just the throw and
    // its stop.
    takeCalls(boss->villain.get(), seen);
    boss->generateBall();
    EXPECT_EQ(boss->ballSoundId, -1);
    boss->stopGenerating();
    EXPECT_EQ(boss->state, NodeBubbleBoss::kIdle);
    EXPECT_EQ(takeCalls(boss->villain.get(), seen),
              (Calls{"set faqiu1", "add faqiu2 loop@0.8", "set faqiu3", "add idle loop@0.13333"}));
}

TEST_F(BossAndCreatures, BossGroundFollowsTheBoss)
{
    // Set before create(), because the ground is looked for under this shared root as soon as the
    // boss exists.
    NodeBubble::nodeBottomRoot = addNode();
    NodeBubbleBoss* boss = place(NodeBubbleBoss::create());
    ASSERT_NE(boss->groundNode, nullptr);
    EXPECT_EQ(boss->groundNode->getParent(), NodeBubble::nodeBottomRoot);
    boss->setPosition(120.0f, 300.0f);
    // The ground is checked after a frame has run, not straight after setPosition().
    step(1);
    EXPECT_EQ(boss->groundNode->getPosition(), engine::Vec2(120.0f, 300.0f));

    // Without a layer below the field (no board) the boss has no ground, and moves all the same.
    NodeBubble::nodeBottomRoot = nullptr;
    // Created with the root cleared, so it gets no ground. The frame stepped below passes if
    // updating the boss does not need one.
    NodeBubbleBoss* alone = place(NodeBubbleBoss::create());
    EXPECT_EQ(alone->groundNode, nullptr);
    alone->setPosition(5.0f, 5.0f);
    step(1);
}

TEST_F(BossAndCreatures, SkullOpensAndCloses)
{
    NodeBubbleSkull* skull = place(NodeBubbleSkull::create());
    std::size_t seen = 0;
    EXPECT_EQ(takeCalls(skull->skull, seen), Calls{"set skull_idle loop"});

    skull->tryOpen();
    EXPECT_TRUE(takeCalls(skull->skull, seen).empty()) << "a closed skull stays as it is";

    // The skull's own children are counted first, so the checks measure what opening adds and
    // removes, whatever the cell is built from.
    const std::size_t bare = skull->content->getChildrenCount();
    skull->openToward(engine::Vec2(-80.0f, 100.0f));
    EXPECT_EQ(skull->isOpen, 1);
    EXPECT_EQ(takeCalls(skull->skull, seen), Calls{"set skull_open"});
    EXPECT_FLOAT_EQ(skull->skull->getTimeScale(), 3.0f);
    ASSERT_EQ(skull->content->getChildrenCount(), bare + 2);
    // Relies on the sparks being the last child added. A child added after them would make this
    // cast fail.
    auto* sparks = dynamic_cast<engine::ParticleSystemQuad*>(skull->content->getChildren().back());
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->getPosition(), engine::Vec2(-80.0f, 100.0f));
    step(18);
    EXPECT_EQ(sparks->getPosition(), engine::Vec2(0.0f, 0.0f)) << "the sparks reach the skull in 0.3 s";
    // 18 + 13 frames are 31, or 0.517 s, one frame past the 0.3 s flight plus the 0.2 s wait.
    step(13);
    EXPECT_EQ(skull->content->getChildrenCount(), bare) << "and go 0.2 s later";

    // A second openToward() leaves the skull open, plays skull_go instead of skull_open, and puts
    // the time scale back from 3 to 1.
    skull->openToward(engine::Vec2(10.0f, 10.0f));
    EXPECT_EQ(takeCalls(skull->skull, seen), Calls{"set skull_go"});
    EXPECT_FLOAT_EQ(skull->skull->getTimeScale(), 1.0f);
    EXPECT_EQ(skull->content->getChildrenCount(), bare) << "an open skull makes no sparks";

    // Whatever its name suggests, tryOpen() closes an open skull; on a closed one, as checked
    // above, it does nothing.
    skull->tryOpen();
    EXPECT_EQ(skull->isOpen, 0);
    EXPECT_EQ(takeCalls(skull->skull, seen), (Calls{"set skull_close", "add skull_idle loop@0.46667"}));
}

TEST_F(BossAndCreatures, BlackHoleSwallowsPlainBubblesOnly)
{
    NodeBubbleBlackHole* hole = place(NodeBubbleBlackHole::create());
    ASSERT_NE(hole->holeNode, nullptr);
    EXPECT_EQ(hole->swallowsLeft, 3);
    EXPECT_EQ(hole->skeleton->getCurrentAnimationName(), "star_idle");

    // A refusal must leave no trace: the count stays at 3 and the obstacle keeps its parent.
    NodeBubble* obstacle = place(NodeBubbleKind2::create());
    EXPECT_FALSE(hole->swallow(obstacle));
    EXPECT_FALSE(hole->swallow(nullptr));
    EXPECT_EQ(hole->swallowsLeft, 3);
    EXPECT_EQ(obstacle->getParent(), field);

    hole->setPosition(200.0f, 200.0f);
    NodeBubble* bubble = place(NodeBubbleColored::create(ColorRed));
    bubble->setPosition(260.0f, 180.0f);
    // A scale other than 1 shows that swallow() resets it. The position is converted to the hole's
    // space: (260, 180) - (200, 200) = (60, -20).
    bubble->setScale(0.8f);
    EXPECT_TRUE(hole->swallow(bubble));
    EXPECT_EQ(hole->swallowsLeft, 2);
    EXPECT_EQ(bubble->getParent(), hole->holeNode);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(60.0f, -20.0f)) << "it stays where it was on screen";
    EXPECT_FLOAT_EQ(bubble->getScale(), 1.0f);
    step(43);
    EXPECT_EQ(hole->skeleton->getCurrentAnimationName(), "idle") << "the refresh at the end of the shrink";
    EXPECT_EQ(hole->holeNode->getChildrenCount(), 0u);

    // The count runs 3, 2, 1, 0, -1 over four bubbles, and only a negative count refuses. Opacity
    // follows at the end of each shrink: 127 with 1 left, 0 with 0 left.
    EXPECT_TRUE(hole->swallow(place(NodeBubbleColored::create(ColorBlue))));
    step(43);
    EXPECT_EQ(hole->content->getOpacity(), 127);
    EXPECT_TRUE(hole->swallow(place(NodeBubbleColored::create(ColorBlue))));
    step(43);
    EXPECT_EQ(hole->content->getOpacity(), 0);
    EXPECT_TRUE(hole->swallow(place(NodeBubbleColored::create(ColorBlue)))) << "a count of 0 still takes one";
    EXPECT_EQ(hole->swallowsLeft, -1);
    EXPECT_FALSE(hole->swallow(place(NodeBubbleColored::create(ColorBlue))));
    EXPECT_EQ(hole->swallowsLeft, -1);
    // The refresh after the fourth bubble works with a count of -1, and the opacity must stay at 0
    // there too.
    step(43);
    EXPECT_EQ(hole->content->getOpacity(), 0);
}

TEST_F(BossAndCreatures, ManEaterIsFullAfterThree)
{
    NodeBubbleManEater* eater = place(NodeBubbleManEater::create());
    std::size_t seen = 0;
    EXPECT_EQ(takeCalls(eater->skeleton, seen), Calls{"set idle loop"});
    EXPECT_EQ(eater->swallow(nullptr), NodeBubbleManEater::kNotSwallowed);
    EXPECT_EQ(eater->swallow(place(NodeBubbleKind2::create())), NodeBubbleManEater::kNotSwallowed);
    takeSounds();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(eater->swallow(place(NodeBubbleColored::create(ColorRed))), NodeBubbleManEater::kSwallowed);
    }
    EXPECT_EQ(takeSounds(), (Calls{"postfix/tf_alm_boolean.ogg", "postfix/tf_alm_boolean.ogg"}));
    EXPECT_EQ(takeCalls(eater->skeleton, seen),
              (Calls{"set open_mouth", "add idle@0.83333", "set open_mouth", "add idle@0.83333"}));
    NodeBubble* third = place(NodeBubbleColored::create(ColorRed));
    // kFull is already the answer for the bubble that fills it, so the result alone does not tell
    // whether a bubble was taken. The parent does: the third moves into content, the fourth stays
    // in the field.
    EXPECT_EQ(eater->swallow(third), NodeBubbleManEater::kFull);
    EXPECT_EQ(third->getParent(), eater->content);
    EXPECT_TRUE(eater->content->isVisible()) << "hidden only when the third has shrunk";
    step(31);
    EXPECT_FALSE(eater->content->isVisible());

    NodeBubble* fourth = place(NodeBubbleColored::create(ColorRed));
    EXPECT_EQ(eater->swallow(fourth), NodeBubbleManEater::kFull);
    EXPECT_EQ(fourth->getParent(), field) << "a full man-eater takes nothing";
    // Null gives kNotSwallowed while there is room but kFull here, so fullness is decided before
    // the bubble is looked at.
    EXPECT_EQ(eater->swallow(nullptr), NodeBubbleManEater::kFull);
    EXPECT_EQ(eater->eatenCount, 3);
}

TEST_F(BossAndCreatures, MonsterHeadOpensEveryThirdTurn)
{
    NodeBubbleMonsterHead* head = place(NodeBubbleMonsterHead::create());
    std::size_t seen = 0;
    EXPECT_EQ(takeCalls(head->skeleton, seen), Calls{"set idle1 loop"});
    // Nine turns are three full rounds. Turns 1 and 2 move on to idle2 and idle3; turn 3 opens the
    // mouth and queues idle1, so turn 4 starts over like turn 1.
    for (int turn = 1; turn <= 9; ++turn) {
        // Drops earlier sounds, so that each turn is judged by its own single sound.
        takeSounds();
        const bool opens = head->beginAddBubbles();
        EXPECT_EQ(opens, turn % 3 == 0) << turn;
        const Calls calls = takeCalls(head->skeleton, seen);
        if (turn % 3 == 1) {
            EXPECT_EQ(calls, Calls{"set idle2 loop"});
        } else if (turn % 3 == 2) {
            EXPECT_EQ(calls, Calls{"set idle3 loop"});
        } else {
            EXPECT_EQ(calls, (Calls{"set open_mouth", "add idle1 loop@0.83333"}));
        }
        EXPECT_EQ(takeSounds(), Calls{opens ? "postfix/tf_cre_uri.ogg" : "postfix/tf_can_topic.ogg"}) << turn;
    }
}

TEST_F(BossAndCreatures, CauldronTokenFallsItsRows)
{
    NodeBubbleCauldron* cauldron = place(NodeBubbleCauldron::create());
    const std::size_t bare = cauldron->content->getChildrenCount();
    // drop() takes its distance from this field, so it is set first.
    cauldron->dropRows = 3;
    cauldron->drop();
    EXPECT_EQ(cauldron->skeleton->getCurrentAnimationName(), "move");
    ASSERT_EQ(cauldron->content->getChildrenCount(), bare + 1);
    // The reference keeps the token alive after it removes itself; its parent and height are still
    // read then.
    engine::RefPtr<engine::Node> token(cauldron->content->getChildren().back());
    EXPECT_FALSE(token->isVisible());
    step(21);
    EXPECT_TRUE(token->isVisible()) << "shown after 0.33333 s";
    // Three rows in 21/60 s, then it goes.
    const int frames = engine::test::stepUntil([&] { return token->getParent() == nullptr; }, 60);
    // The token appears a frame or so before this count starts, so slightly fewer than its 21
    // frames may be left. The range allows for that and for rounding.
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 22);
    // 3 rows at 120 each.
    EXPECT_FLOAT_EQ(token->getPositionY(), -360.0f);
    EXPECT_EQ(cauldron->content->getChildrenCount(), bare);

    cauldron->dropRows = 0;
    cauldron->drop();
    step(21);
    // After 21 frames the token may be showing or already gone, so both counts pass. Two frames
    // later it must be gone.
    EXPECT_LE(cauldron->content->getChildrenCount(), bare + 1);
    step(2);
    EXPECT_EQ(cauldron->content->getChildrenCount(), bare) << "no rows: gone as soon as shown";
}

} // namespace
