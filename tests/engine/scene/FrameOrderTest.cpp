// One frame's steps and how they count: whatever starts a one-second action, timer, layout
// timeline or skeleton animation, all four end on the same frame, 60 frames after the frame that
// started them.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/SkeletonAnimation.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

constexpr float kOneFrame = 1.0f / 60.0f;

// Runs `onUpdate` from its per-frame update.
class UpdateHook : public Node {
public:
    static UpdateHook* create(std::function<void()> onUpdate)
    {
        auto* node = new UpdateHook();
        node->_onUpdate = std::move(onUpdate);
        node->autorelease();
        return node;
    }
    void update(float) override { _onUpdate(); }

private:
    std::function<void()> _onUpdate;
};

// Logs when it leaves the running scene.
class ExitHook : public Node {
public:
    static ExitHook* create(std::vector<std::string>& log)
    {
        auto* node = new ExitHook(log);
        node->autorelease();
        return node;
    }
    void onExit() override
    {
        _log.push_back("switch");
        Node::onExit();
    }

private:
    explicit ExitHook(std::vector<std::string>& log) : _log(log) {}
    std::vector<std::string>& _log;
};

// Logs its destruction.
class Goner : public Ref {
public:
    explicit Goner(std::vector<std::string>& log) : _log(log) {}
    ~Goner() override { _log.push_back("drain"); }

private:
    std::vector<std::string>& _log;
};

// Where the call that starts everything comes from.
enum class Origin {
    BETWEEN_FRAMES,   // a test's call between two frames
    QUEUED_TOUCH,     // the host's touch, queued from its thread
    QUEUED_FUNCTION,  // the host's callback, queued from its thread
    ACTION_BEFORE,    // a closure of an action started before the timeline
    ACTION_AFTER,     // a closure of an action started after the timeline
    UPDATE_BEFORE,    // a per-frame update that runs before the skeleton's
    UPDATE_AFTER,     // a per-frame update that runs after the skeleton's
    TIMER,            // an interval timer
};

} // namespace

class FrameOrder : public EngineTest {
protected:
    struct Ends {
        int delay = -1;
        int timer = -1;
        int timeline = -1;
        int skeleton = -1;
    };

    // Builds the scene for one origin, fires it on frame 5 (or just before frame 5 for the origins
    // that come between frames) and steps until all four have ended.
    Ends run(Origin origin)
    {
        scene = engine::test::startScene();
        const unsigned int first = Director::getInstance()->getTotalFrames();
        auto now = [first] { return static_cast<int>(Director::getInstance()->getTotalFrames() - first); };
        Ends ends;
        Node* holder = nullptr;
        ActionTimeline* timeline = nullptr;
        SkeletonAnimation* skeleton = nullptr;
        bool fired = false;
        auto start = [&] {
            if (fired) {
                return;
            }
            fired = true;
            holder->runAction(Sequence::create(DelayTime::create(1.0f),
                                               CallFunc::create([&, now] { ends.delay = now(); }), nullptr));
            holder->scheduleOnce([&, now](float) { ends.timer = now(); }, 1.0f, "one second");
            timeline->gotoFrameAndPlay(0, 60, false);
            skeleton->setAnimation(0, "one second", false);
        };
        auto atFrameFive = [&] { return Sequence::create(DelayTime::create(5 * kOneFrame), CallFunc::create(start), nullptr); };

        if (origin == Origin::ACTION_BEFORE) {
            addNode()->runAction(atFrameFive());
        }
        holder = addNode();
        timeline = ActionTimeline::create();
        holder->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        timeline->setLastFrameCallFunc([&, now] { ends.timeline = now(); });
        skeleton = SkeletonAnimation::createWithBinaryFile("nowhere/none.skel", "nowhere/none.atlas");
        scene->addChild(skeleton);
        skeleton->setCompleteListener([&, now](TrackEntry*) { ends.skeleton = now(); });
        switch (origin) {
        case Origin::ACTION_AFTER:
            addNode()->runAction(atFrameFive());
            break;
        case Origin::UPDATE_BEFORE:
        case Origin::UPDATE_AFTER: {
            Node* hook = UpdateHook::create([&, now] {
                if (now() == 5) start();
            });
            scene->addChild(hook);
            hook->scheduleUpdateWithPriority(origin == Origin::UPDATE_BEFORE ? -1 : 1);
            break;
        }
        case Origin::TIMER:
            addNode()->scheduleOnce([&](float) { start(); }, 5 * kOneFrame, "go");
            break;
        case Origin::QUEUED_TOUCH: {
            auto* listener = EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [&](Touch*, Event*) {
                start();
                return true;
            };
            Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, addNode());
            break;
        }
        default:
            break;
        }

        step(4);
        switch (origin) {
        case Origin::BETWEEN_FRAMES:
            start();
            break;
        case Origin::QUEUED_TOUCH: {
            std::thread host([] { Director::getInstance()->getEventDispatcher()->queueTouchBegan(0, 1, 1); });
            host.join();
            break;
        }
        case Origin::QUEUED_FUNCTION: {
            std::thread host([&] { Director::getInstance()->getScheduler()->performFunctionInMainThread(start); });
            host.join();
            break;
        }
        default:
            break;
        }
        engine::test::stepUntil([&] { return ends.delay > 0 && ends.timer > 0 && ends.timeline > 0 && ends.skeleton > 0; },
                                200);
        EXPECT_TRUE(fired);
        scene = engine::test::startScene();
        return ends;
    }
};

TEST_F(FrameOrder, AOneSecondThingEndsSixtyFramesAfterTheFrameThatStartedItWhateverStartedIt)
{
    struct Case {
        const char* name;
        Origin origin;
        int end;
    };
    // Frame 5 starts them from inside; the host and a test start them before frame 5.
    const Case cases[] = {
        {"between frames", Origin::BETWEEN_FRAMES, 64},
        {"queued touch", Origin::QUEUED_TOUCH, 64},
        {"queued function", Origin::QUEUED_FUNCTION, 64},
        {"action started before the timeline", Origin::ACTION_BEFORE, 65},
        {"action started after the timeline", Origin::ACTION_AFTER, 65},
        {"update before the skeleton's", Origin::UPDATE_BEFORE, 65},
        {"update after the skeleton's", Origin::UPDATE_AFTER, 65},
        {"timer", Origin::TIMER, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ends ends = run(c.origin);
        EXPECT_EQ(ends.delay, c.end);
        EXPECT_EQ(ends.timer, c.end);
        EXPECT_EQ(ends.timeline, c.end);
        EXPECT_EQ(ends.skeleton, c.end);
    }
}

TEST_F(FrameOrder, OneFrameRunsItsStepsInTheDocumentedOrder)
{
    std::vector<std::string> log;
    auto logs = [&log](const char* entry) { return [&log, entry] { log.push_back(entry); }; };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch");
        return true;
    };
    listener->onTouchCancelled = [&](Touch*, Event*) { log.push_back("cancel"); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, addNode());
    RefPtr<Scene> outgoing(scene);  // kept, so that its touch is cancelled rather than freed

    Node* second = addNode();
    Node* first = addNode();
    first->runAction(CallFunc::create(logs("action 1")));
    second->runAction(CallFunc::create(logs("action 2")));
    for (int priority : {1, -1, 0}) {
        Node* hook = UpdateHook::create([&log, priority] { log.push_back("update " + std::to_string(priority)); });
        scene->addChild(hook);
        hook->scheduleUpdateWithPriority(priority);
    }
    Node* timers = addNode();
    // Due 12 ms, 6 ms and 6 ms into the frame: by time, then by scheduling.
    timers->scheduleOnce([&](float) { log.push_back("timer late"); }, 0.012f, "late");
    timers->scheduleOnce([&](float) {
        log.push_back("timer early");
        Director::getInstance()->replaceScene(Scene::create());
        (new Goner(log))->autorelease();
    }, 0.006f, "early");
    timers->scheduleOnce([&](float) { log.push_back("timer early, scheduled later"); }, 0.006f, "tie");

    std::thread host([&] {
        Director::getInstance()->getScheduler()->performFunctionInMainThread(logs("function"));
        dispatcher->queueTouchBegan(0, 1, 1);
    });
    host.join();
    scene->addChild(ExitHook::create(log));
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"function", "touch", "action 1", "action 2", "update -1", "update 0",
                                             "update 1", "timer early", "timer early, scheduled later", "timer late",
                                             "switch", "cancel", "drain"}));
}
