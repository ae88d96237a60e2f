/*
 * Drives the engine frame by frame and checks when scheduled work runs: actions, per-frame
 * updates, keyed timers and functions queued from another thread. Callbacks append labels or frame
 * numbers to local vectors, step() advances the frames, and the vector is then compared with the
 * exact expected order. The callbacks hold those locals by reference, so a node's schedules must
 * not fire once its log is gone. A step without a time argument lasts 1/60 s per frame, which the
 * expected frame numbers rely on; tests about long frames pass their own length.
 */
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// Records its per-frame updates into a shared log.
class UpdatingNode : public Node {
public:
    // Hands back an autoreleased node, so the caller adds it to the scene to keep it. The log is
    // borrowed and has to outlive the node's last update.
    static UpdatingNode* create(std::vector<std::string>* log, std::string name)
    {
        auto* node = new UpdatingNode();
        node->_log = log;
        node->_label = std::move(name);
        node->autorelease();
        return node;
    }
    void update(float dt) override { _log->push_back(_label); }

private:
    std::vector<std::string>* _log = nullptr;
    std::string _label;
};

} // namespace

using SchedulerOrder = EngineTest;

// Lower priorities run first, so negative ones precede zero and positive ones follow it. "zeroA"
// and "zeroB" share priority 0 and keep their registration order, although other entries were
// registered between them.
TEST_F(SchedulerOrder, UpdatesRunByPriorityThenRegistrationOrder)
{
    std::vector<std::string> log;
    struct Entry {
        const char* name;
        int priority;
    };
    const Entry entries[] = {{"zeroA", 0}, {"plus5", 5}, {"minus1", -1}, {"zeroB", 0}, {"minus9", -9}, {"plus1", 1}};
    for (const Entry& e : entries) {
        auto* node = UpdatingNode::create(&log, e.name);
        scene->addChild(node);
        node->scheduleUpdateWithPriority(e.priority);
    }
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"minus9", "minus1", "zeroA", "zeroB", "plus1", "plus5"}));
}

TEST_F(SchedulerOrder, TimersDueInOneFrameRunInTimeOrderThenSchedulingOrder)
{
    Node* node = addNode();
    std::vector<std::string> log;
    // Frame 2 covers 1/60 .. 2/60 s: all four fall due inside it.
    node->scheduleOnce([&](float) { log.push_back("at 0.030"); }, 0.030f, "a");
    node->scheduleOnce([&](float) { log.push_back("at 0.020"); }, 0.020f, "b");
    node->scheduleOnce([&](float) { log.push_back("at 0.025 first"); }, 0.025f, "c");
    Node* other = addNode();
    // The key "c" is already used on the first node. Keys count per node, so this adds a timer
    // instead of changing that one.
    other->scheduleOnce([&](float) { log.push_back("at 0.025 second"); }, 0.025f, "c");
    // The first frame ends at 0.0167 s, before the earliest timer at 0.020 s.
    step(1);
    EXPECT_TRUE(log.empty());
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.020", "at 0.025 first", "at 0.025 second", "at 0.030"}));
}

// The 0.35 s frame holds ticks at 0.1, 0.2 and 0.3 s. The one-shot at 0.25 s has to land between
// the second and third, so due calls are merged by time across timers, not run timer by timer.
TEST_F(SchedulerOrder, ARepeatingTimerFiresSeveralTimesInALongFrameInterleavedWithOthers)
{
    Node* node = addNode();
    std::vector<std::string> log;
    node->schedule([&](float dt) { log.push_back("tick"); }, 0.1f, "tick");
    node->scheduleOnce([&](float) { log.push_back("once"); }, 0.25f, "once");
    step(1, 0.35f);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "once", "tick"}));
    log.clear();
    step(1, 0.05f);  // 0.35 + 0.05 = 0.4: the fourth tick
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
}

TEST_F(SchedulerOrder, ACallbackThatChangesOrPausesATimerMidFrameChangesOnlyItsLaterCalls)
{
    // One long frame of 0.35 s; "A" ticks every 0.1 s from 0.1, the others run once.
    struct Case {
        const char* name;
        std::function<void(Node* a, Node* others, std::vector<std::string>& log)> setUp;
        std::vector<std::string> expected;
    };
    // Takes the log as a parameter because each case gets its own, declared in the loop below.
    auto tickA = [](std::vector<std::string>& log) { return [&log](float) { log.push_back("A"); }; };
    const Case cases[] = {
        {"another timer widens the interval: the call already due stays, then 0.12 s apart",
         [&](Node* a, Node* others, std::vector<std::string>& log) {
             a->schedule(tickA(log), 0.1f, "a");
             // Traced: A at 0.1, B at 0.15, A at 0.2 as already due, C at 0.3, then A at 0.32,
             // which is 0.12 s after the last call.
             others->scheduleOnce([&log, a, tickA](float) {
                 log.push_back("B");
                 a->schedule(tickA(log), 0.12f, "a");
             }, 0.15f, "b");
             others->scheduleOnce([&log](float) { log.push_back("C"); }, 0.3f, "c");
         },
         {"A", "B", "A", "C", "A"}},
        {"its own call narrows the interval",
         [&](Node* a, Node* others, std::vector<std::string>& log) {
             // When this first runs at 0.1 s the next call is already fixed at 0.2 s. The new
             // interval applies after that: A at 0.1 and 0.2, C at 0.22, then A at 0.25, 0.3 and
             // 0.35, the last one right at the frame's end.
             a->schedule([&log, a](float) {
                 log.push_back("A");
                 a->schedule([&log](float) { log.push_back("A"); }, 0.05f, "a");
             }, 0.1f, "a");
             others->scheduleOnce([&log](float) { log.push_back("C"); }, 0.22f, "c");
         },
         {"A", "A", "C", "A", "A", "A"}},
        {"paused and resumed by others: nothing more of it in this frame",
         [&](Node* a, Node* others, std::vector<std::string>& log) {
             a->schedule(tickA(log), 0.1f, "a");
             // The pause at 0.15 s drops the calls due at 0.2 and 0.3 s; resuming at 0.25 s does
             // not bring the one at 0.3 s back into this frame.
             others->scheduleOnce([&log, a](float) {
                 log.push_back("B");
                 a->pause();
             }, 0.15f, "b");
             others->scheduleOnce([&log, a](float) {
                 log.push_back("C");
                 a->resume();
             }, 0.25f, "c");
         },
         {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Node* a = addNode();
        Node* others = addNode();
        c.setUp(a, others, log);
        step(1, 0.35f);
        EXPECT_EQ(log, c.expected);
        // The timers refer to this round's log, so both nodes leave the scene, and their timers
        // with them, while it still exists.
        a->removeFromParent();
        others->removeFromParent();
        step(1);
    }
}

TEST_F(SchedulerOrder, BacklogIsCappedPerFrame)
{
    Node* node = addNode();
    int calls = 0;
    // About 1000 calls fall due in the one second frame. The cap has to stay below that number for
    // the equality to hold.
    node->schedule([&](float) { ++calls; }, 0.001f, "fast");
    step(1, 1.0f);
    EXPECT_EQ(calls, Scheduler::kMaxFiresPerFrame);
}

TEST_F(SchedulerOrder, ShortDelaysFireOnTheNextFrameNeverTheSameOne)
{
    Node* node = addNode();
    int firedAt = -1;
    // The delay is shorter than a frame, yet the call waits for the next step and does not happen
    // inside scheduleOnce().
    node->scheduleOnce([&](float) { firedAt = frame(); }, 0.01f, "soon");
    step(1);
    EXPECT_EQ(firedAt, 1);

    // Scheduled from inside a frame (an update), even a zero delay waits for the next one.
    int innerAt = -1;
    Node* other = addNode();
    // "outer" fires in the first step below and "inner" is then due at once, but it must wait for
    // the second step. Otherwise a zero-delay timer that reschedules itself could keep one frame
    // going.
    other->scheduleOnce([&](float) {
        other->scheduleOnce([&](float) { innerAt = frame(); }, 0.0f, "inner");
    }, 0.0f, "outer");
    step(1);
    EXPECT_EQ(innerAt, -1);
    step(1);
    EXPECT_EQ(innerAt, frame());
}

TEST_F(SchedulerOrder, IntervalsKeepTheirPhaseOverManyFrames)
{
    Node* node = addNode();
    std::vector<int> frames;
    node->schedule([&](float dt) {
        // A callback receives the timer's interval as dt, not the 1/60 s of the frame.
        EXPECT_FLOAT_EQ(dt, 1.0f);
        frames.push_back(frame());
    }, 1.0f, "second");
    step(600);
    ASSERT_EQ(frames.size(), 10u);
    // Call i belongs in frame 60 * (i + 1): 60, 120, up to 600. Rounding that builds up over the
    // frames would shift a later call and fail here.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], static_cast<int>(60 * (i + 1)));
    }
}

TEST_F(SchedulerOrder, RepeatCountDelayAndKeyedReschedule)
{
    Node* node = addNode();
    std::vector<int> frames;
    // First call after 0.5 s, then three more every 0.25 s.
    node->schedule([&](float) { frames.push_back(frame()); }, 0.25f, 3, 0.5f, "count");
    // The first call comes at 0.5 s, frame 30, then one every 15 frames. The count of 3 is for
    // repeats after the first call, so four calls are made, and the finished timer removes itself.
    step(200);
    EXPECT_EQ(frames, (std::vector<int>{30, 45, 60, 75}));
    EXPECT_FALSE(node->isScheduled("count"));

    // The same key again changes the interval, it does not add a second timer.
    std::vector<int> ticks;
    // The frame counter runs on from the steps above, so the ticks are stored relative to this
    // point.
    int start = frame();
    node->schedule([&](float) { ticks.push_back(frame() - start); }, 1.0f, "k");
    // A -1 in the list would mean that this callback replaced the first one. The key keeps its old
    // callback and its call already due at frame 60; the 0.5 s interval counts from there, giving
    // frame 90.
    node->schedule([&](float) { ticks.push_back(-1); }, 0.5f, "k");
    step(60);
    EXPECT_EQ(ticks, (std::vector<int>{60}));
    step(30);
    EXPECT_EQ(ticks, (std::vector<int>{60, 90}));
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimerCount(), 1u);
}

TEST_F(SchedulerOrder, CallbacksMayUnscheduleThemselvesAndOthers)
{
    Node* node = addNode();
    int selfCalls = 0;
    int victimCalls = 0;
    // "self" was scheduled first and so runs first, removing "victim" before its turn in the same
    // frame. It still uses its captures after unscheduling itself, so the scheduler has to keep a
    // callback alive until it returns.
    node->schedule([&](float) {
        ++selfCalls;
        node->unschedule("self");
        node->unschedule("victim");
    }, 0.0f, "self");
    node->schedule([&](float) { ++victimCalls; }, 0.0f, "victim");
    step(5);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(victimCalls, 0);

    // An update that unschedules its own node's update.
    std::vector<std::string> log;
    auto* updating = UpdatingNode::create(&log, "u");
    scene->addChild(updating);
    updating->scheduleUpdate();
    // The stop comes from a timer, and timers run after updates, so the first frame still logs one
    // update before it takes effect.
    updating->schedule([&](float) { updating->unscheduleUpdate(); }, 0.0f, "stop");
    step(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SchedulerOrder, PausedTargetsGetNoUpdatesTimersOrActions)
{
    std::vector<std::string> log;
    auto* node = UpdatingNode::create(&log, "u");
    scene->addChild(node);
    node->scheduleUpdate();
    int timerCalls = 0;
    node->schedule([&](float) { ++timerCalls; }, 0.5f, "half");
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // 15 frames use up 0.25 s of the timer's 0.5 s and move the node by 15 of its 60 points. The
    // 60 paused frames add nothing, and 15 more after resuming complete the interval.
    step(15);
    node->pause();
    step(60);
    EXPECT_EQ(log.size(), 15u);
    EXPECT_EQ(timerCalls, 0);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3f);
    node->resume();
    step(15);
    EXPECT_EQ(timerCalls, 1) << "paused time does not count toward the interval";
    EXPECT_EQ(log.size(), 30u);
}

TEST_F(SchedulerOrder, SchedulesOfANodeOutsideTheSceneWaitForIt)
{
    // The RefPtr keeps the node alive while it has no parent, both before it is first added and
    // between its removal and return.
    RefPtr<Node> node(Node::create());
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "each frame");
    step(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(node.get());
    step(3);
    EXPECT_EQ(calls, 3);
    // Passing false skips the cleanup that would drop the schedule along with the parent.
    node->removeFromParentAndCleanup(false);
    step(3);
    EXPECT_EQ(calls, 3);
    scene->addChild(node.get());
    step(1);
    EXPECT_EQ(calls, 4) << "taken out without cleanup, the schedule comes back with the node";
}

TEST_F(SchedulerOrder, OneFrameRunsActionsThenUpdatesThenTimers)
{
    std::vector<std::string> log;
    auto* node = UpdatingNode::create(&log, "update");
    scene->addChild(node);
    node->scheduleUpdate();
    node->scheduleOnce([&](float) { log.push_back("timer"); }, 0.0f, "timer");
    // The action is registered last but logged first, which shows that the order comes from the
    // phases of a frame and not from registration.
    node->runAction(CallFunc::create([&] { log.push_back("action"); }));
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer"}));
}

TEST_F(SchedulerOrder, FunctionsFromOtherThreadsRunFirstInTheNextFrame)
{
    std::vector<std::string> log;
    Node* node = addNode();
    node->runAction(CallFunc::create([&] { log.push_back("action"); }));
    std::thread worker([&] {
        Director::getInstance()->getScheduler()->performFunctionInMainThread([&] { log.push_back("queued"); });
    });
    // Joining first means that the function is queued before the frame starts. The log is still
    // empty afterwards, so the worker has queued the function without running it.
    worker.join();
    EXPECT_TRUE(log.empty());
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "action"}));
}

TEST_F(SchedulerOrder, ACallbackMayClearItsNodesSchedulesAndStartNewOnes)
{
    Node* node = addNode();
    std::vector<std::string> log;
    // In frame 1 this clears the node's timers, including itself and "second", which has not had
    // its turn. "next" is scheduled after the clearing and so survives it, firing in frame 2.
    node->schedule([&](float) {
        log.push_back("first");
        node->unscheduleAllCallbacks();
        node->scheduleOnce([&](float) { log.push_back("replacement"); }, 0.0f, "next");
    }, 0.0f, "first");
    node->schedule([&](float) { log.push_back("never"); }, 0.0f, "second");
    Node* doomed = addNode();
    doomed->schedule([&](float) {
        log.push_back("doomed");
        doomed->removeFromParent();
    }, 0.0f, "self-removal");
    step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "doomed", "replacement"}));
    // One-shot timers go once they have fired, and the removed node took its own timer with it.
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimerCount(), 0u);
}
