/*
 * Pins down, to the exact frame, when actions finish, when the calls chained behind them fire and
 * what the node looks like at that moment. The tests start actions on nodes of a running scene and
 * step the director by hand at 60 frames a second, so a duration in seconds times 60 gives the
 * expected frame. Closures write the frame or a count into local variables, which the test reads
 * after stepping. Since the closures hold those locals by reference, the locals must live as long
 * as the actions can still run. Leftover time, zero-length rounds, and starting or stopping
 * actions from inside a call are covered as well.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;
using engine::test::EngineTest;

class ActionTiming : public EngineTest {
protected:
    // Runs `action` followed by a call on `node` and returns the frame of the call, or -1.
    int callFrame(Node* node, FiniteTimeAction* action)
    {
        // -1 can stand for "not yet" because frame() counts upwards from zero.
        int firedAt = -1;
        node->runAction(Sequence::create(action, CallFunc::create([&] { firedAt = frame(); }), nullptr));
        engine::test::stepUntil([&] { return firedAt != -1; }, 2000);
        // The frame is counted from the start of the test, not from this call, so a caller that
        // has already stepped must subtract its own starting frame.
        return firedAt;
    }
};

TEST_F(ActionTiming, MoveThenCallFiresOnTheFrameTheMoveEnds)
{
    struct Case {
        float duration;
        int frame;
    };
    // A duration between two frames ends on the later one: 2.0333 * 60 = 121.998 gives frame 122.
    // The shortest case lasts a single frame, so its step before the end covers zero frames.
    const Case cases[] = {{1.0f / 60.0f, 1}, {0.5f, 30}, {1.0f, 60}, {1.5f, 90}, {2.0333f, 122}, {10.0f, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Node* node = addNode();
        // With such fractions, the start plus the whole difference need not give back the end
        // value in float arithmetic. The exact comparison below therefore fails if the last step
        // leaves the node merely close to its end.
        node->setPosition(3.7f, -1.1f);
        const Vec2 end(123.456f, 0.3f);
        int seenBefore = -1;
        int firedAt = -1;
        Vec2 atCall;
        int start = frame();
        node->runAction(Sequence::create(MoveTo::create(c.duration, end), CallFunc::create([&] {
                                             firedAt = frame() - start;
                                             // The position is taken inside the call, which proves
                                             // that the move was completed before the call ran in
                                             // the same frame.
                                             atCall = node->getPosition();
                                         }),
                                         nullptr));
        step(c.frame - 1);
        seenBefore = firedAt;
        step(1);
        EXPECT_EQ(seenBefore, -1) << "fired a frame early";
        EXPECT_EQ(firedAt, c.frame);
        EXPECT_EQ(atCall, end) << "the node must stand exactly on the end point";
        node->removeFromParent();
    }
}

TEST_F(ActionTiming, AFrameTimeJustUnderOneSixtiethDoesNotAddAFrame)
{
    // A host that computes 1/60 in another precision can hand over the float just below it.
    const float shortFrame = std::nextafter(1.0f / 60.0f, 0.0f);
    // 600 frames that are each a hair too short add up to slightly less than 10 seconds. Without
    // some tolerance at the end, the call would slip to frame 601.
    for (float duration : {1.0f, 10.0f}) {
        SCOPED_TRACE(duration);
        Node* node = addNode();
        int fired = -1;
        int count = 0;
        node->runAction(Sequence::create(MoveTo::create(duration, Vec2(1, 1)), CallFunc::create([&] { fired = count; }), nullptr));
        while (fired < 0 && count < 1000) {
            // Counted before the step, so the closure sees the number of the frame it runs in. The
            // limit of 1000 ends the loop if the call never comes.
            ++count;
            step(1, shortFrame);
        }
        EXPECT_EQ(fired, static_cast<int>(duration * 60));
        node->removeFromParent();
    }
}

TEST_F(ActionTiming, LeftoverTimeCarriesThroughASequenceOfDelays)
{
    Node* node = addNode();
    std::vector<FiniteTimeAction*> delays;
    for (int i = 0; i < 10; ++i) {
        delays.push_back(DelayTime::create(0.1f));
    }
    // Ten delays of six frames each. If a delay began only on the frame after the last one ended,
    // or dropped its leftover, the sum would drift away from 60. No start frame is subtracted
    // because nothing was stepped before.
    EXPECT_EQ(callFrame(node, Sequence::create(delays)), 60);

    Node* other = addNode();
    int start = frame();
    std::vector<FiniteTimeAction*> thirds{DelayTime::create(1.0f / 3.0f), DelayTime::create(1.0f / 3.0f),
                                          DelayTime::create(1.0f / 3.0f)};
    // Each third of a second is 20 frames but has no exact float value, so small errors must not
    // add a frame to the total of 60.
    EXPECT_EQ(callFrame(other, Sequence::create(thirds)) - start, 60);
}

TEST_F(ActionTiming, ComposedActionsEndOnTheExpectedFrameWithTheExpectedValue)
{
    struct Case {
        const char* name;
        // A factory, so that each action is built only when its own case runs, not while earlier
        // cases are being stepped.
        std::function<FiniteTimeAction*()> make;
        int frame;
        Vec2 position;
    };
    // A sequence adds its parts and a spawn takes the longest: 1.0 beside 0.25 gives 60 frames.
    // The repeat runs 3 * (0.25 + 0.25) = 1.5 seconds, which is 90 frames, and moves 3 * 10 = 30.
    // Actions without length still need one frame, because the first step is what runs them; five
    // instant moves fit into that one frame.
    const std::vector<Case> cases = {
        {"delay then move", [] { return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, Vec2(10, 0)), nullptr); },
         60, Vec2(10, 0)},
        {"spawn lasts its longest part",
         [] { return Spawn::create(MoveBy::create(1.0f, Vec2(0, 20)), DelayTime::create(0.25f), nullptr); }, 60,
         Vec2(0, 20)},
        {"repeat of a sequence",
         [] { return Repeat::create(Sequence::create(DelayTime::create(0.25f), MoveBy::create(0.25f, Vec2(10, 0)), nullptr), 3); },
         90, Vec2(30, 0)},
        {"nested sequences",
         [] {
             return Sequence::create(Sequence::create(DelayTime::create(0.2f), DelayTime::create(0.3f), nullptr),
                                     Sequence::create(MoveBy::create(0.25f, Vec2(1, 1)), DelayTime::create(0.25f), nullptr),
                                     nullptr);
         },
         60, Vec2(1, 1)},
        {"eased move", [] { return EaseSineOut::create(MoveTo::create(1.5f, Vec2(-40, 7))); }, 90, Vec2(-40, 7)},
        {"eased sequence",
         [] { return EaseCubicActionIn::create(Sequence::create(MoveBy::create(0.5f, Vec2(5, 0)), MoveBy::create(0.5f, Vec2(0, 5)), nullptr)); },
         60, Vec2(5, 5)},
        {"jump", [] { return JumpTo::create(0.5f, Vec2(50, 0), 30.0f, 1); }, 30, Vec2(50, 0)},
        {"bezier",
         [] { return BezierTo::create(1.0f, BezierConfig{Vec2(100, 100), Vec2(0, 100), Vec2(100, 0)}); }, 60,
         Vec2(100, 100)},
        {"zero delay", [] { return DelayTime::create(0.0f); }, 1, Vec2(0, 0)},
        {"instant only", [] { return Place::create(Vec2(4, 4)); }, 1, Vec2(4, 4)},
        {"repeat of instants", [] { return Repeat::create(MoveBy::create(0.0f, Vec2(1, 0)), 5); }, 1, Vec2(5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        int start = frame();
        EXPECT_EQ(callFrame(node, c.make()) - start, c.frame);
        // Compared with a small tolerance, since relative moves, repeats and curves may gather
        // rounding errors.
        EXPECT_TRUE(node->getPosition().fuzzyEquals(c.position, 1e-4f))
            << node->getPosition().x << ", " << node->getPosition().y;
        node->removeFromParent();
    }
}

TEST_F(ActionTiming, InstantActionsRunInTheFirstSteppedFrameNotInRunAction)
{
    Node* node = addNode();
    int calls = 0;
    // The call and the hide must both happen in the first frame, while the delay keeps the
    // sequence running after them.
    node->runAction(Sequence::create(CallFunc::create([&] { ++calls; }), Hide::create(), DelayTime::create(1.0f),
                                     nullptr));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(node->isVisible());
    step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTiming, InstantActionInsideASpawnRunsWhenTheSpawnStarts)
{
    Node* node = addNode();
    int markedAt = -1;
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                   CallFunc::create([&] { markedAt = frame(); }), nullptr),
                                     nullptr));
    // The delay of 0.5 seconds ends on frame 30, so nothing may have happened after 29.
    step(29);
    EXPECT_EQ(markedAt, -1);
    step(1);
    EXPECT_EQ(markedAt, 30);
    // The spawn begins on frame 30 with no time left over, so the move has made no progress yet.
    // The tolerance allows for a tiny float remainder.
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f) << "the move starts with the call";
}

TEST_F(ActionTiming, ZeroLengthRoundOfARepeatForeverRunsOnceAFrame)
{
    Node* node = addNode();
    int calls = 0;
    // A round without length uses up no time, so repeating until the frame's time is spent would
    // never end. One round a frame is the rule: ten frames, ten calls.
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { ++calls; }), nullptr)));
    step(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionTiming, RepeatForeverRoundsFollowEachOtherWithoutDrift)
{
    Node* node = addNode();
    std::vector<int> frames;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { frames.push_back(frame()); }), nullptr)));
    step(600);
    // 600 frames hold 20 rounds of 30 frames. The calls must fall on 30, 60 and so on up to 600; a
    // small loss in each round would show in the later ones.
    ASSERT_EQ(frames.size(), 20u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], static_cast<int>(30 * (i + 1)));
    }
}

TEST_F(ActionTiming, RoundsShorterThanAFrameRunSeveralTimesInIt)
{
    Node* node = addNode();
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.005f), CallFunc::create([&] { ++calls; }), nullptr)));
    step(60);
    // One second holds 1 / 0.005 = 200 rounds. A frame of 16.67 ms fits three rounds and leaves
    // 1.67 ms, which must carry over: three frames make 50 ms, or ten rounds. Dropping the rest
    // would give only 180 calls.
    EXPECT_EQ(calls, 200);
}

TEST_F(ActionTiming, SpeedScalesTime)
{
    Node* node = addNode();
    int firedAt = -1;
    node->runAction(Speed::create(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] { firedAt = frame(); }), nullptr), 2.0f));
    step(40);
    // At double speed one second passes in 30 frames. The ten extra frames leave room for a late
    // call, which the recorded frame would reveal.
    EXPECT_EQ(firedAt, 30);
}

TEST_F(ActionTiming, ActionStartedDuringTheActionStepWaitsForTheNextFrame)
{
    Node* first = addNode();
    Node* second = addNode();
    int secondRanAt = -1;
    first->runAction(CallFunc::create([&] {
        // Started while frame 1 is stepping its actions, so it must be left out of that pass and
        // run on frame 2.
        second->runAction(CallFunc::create([&] { secondRanAt = frame(); }));
    }));
    step(1);
    EXPECT_EQ(secondRanAt, -1);
    step(1);
    EXPECT_EQ(secondRanAt, 2);
}

TEST_F(ActionTiming, ActionsOfTheSameFrameRunInTheOrderTheyWereStarted)
{
    std::vector<std::string> order;
    Node* a = addNode();
    Node* b = addNode();
    b->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("b1"); }), nullptr));
    a->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("a"); }), nullptr));
    b->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("b2"); }), nullptr));
    step(30);
    // The order follows the starts, not the nodes: running all actions of one node together would
    // give b1, b2, a.
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "a", "b2"}));
}

TEST_F(ActionTiming, ConcurrentMovesAddUp)
{
    Node* node = addNode();
    // Both moves change the same position at once, so each must add its own share. If either wrote
    // its start plus its progress, it would wipe out the other's: after 30 frames x is half of 100
    // and y the full 50.
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
    step(30);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3f);
    step(30);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3f);
}

TEST_F(ActionTiming, StopControlsAndCounts)
{
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    move->setTag(7);
    Action* fade = node->runAction(FadeOut::create(1.0f));
    fade->setTag(8);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), move);
    step(30);
    // Stopping one action by its tag must leave the fade running, so the count drops from 2 to 1.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    float x = node->getPositionX();
    step(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), x) << "a stopped action is not stepped again";
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Read after 40 of the fade's 60 frames, so a fade that was still running would change it
    // within the next ten.
    std::uint8_t opacity = node->getOpacity();
    step(10);
    EXPECT_EQ(node->getOpacity(), opacity);
}

TEST_F(ActionTiming, StopAllActionsFromInsideAClosureStopsTheRestOfTheSequence)
{
    Node* node = addNode();
    int after = 0;
    // The first call stops the very sequence that is running it. Both calls are instant and would
    // normally run in the same frame, so the stop has to take effect between two parts of one
    // step; three frames are stepped to catch a late run too.
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; }), nullptr));
    step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
