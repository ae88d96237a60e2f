#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kNodes = 2000;
using bench::freshScene;
using bench::kFrame;

class DriftingNode : public Node {
public:
    ENGINE_CREATE_FUNC(DriftingNode)
    void update(float dt) override { setPositionX(getPositionX() + dt); }
};

} // namespace

// One frame of a scene whose 2,000 nodes each run a repeat-forever sequence of moves and scales.
static void BM_FrameWithActionOnEveryNode(benchmark::State& state)
{
    Scene* scene = freshScene();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f, Vec2(10, 0)), ScaleTo::create(0.5f, 1.2f), MoveBy::create(0.5f, Vec2(-10, 0)),
            ScaleTo::create(0.5f, 1.0f), nullptr)));
    }
    Director::getInstance()->mainLoop(kFrame);
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kFrame);
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWithActionOnEveryNode)->Unit(benchmark::kMicrosecond);

// One frame of a scene whose 2,000 nodes each have a per-frame update.
static void BM_FrameWithUpdateOnEveryNode(benchmark::State& state)
{
    Scene* scene = freshScene();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = DriftingNode::create();
        scene->addChild(node);
        node->scheduleUpdateWithPriority(i % 3 - 1);
    }
    Director::getInstance()->mainLoop(kFrame);
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kFrame);
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWithUpdateOnEveryNode)->Unit(benchmark::kMicrosecond);

// One frame with 2,000 one-second timers (the icons' countdown ticks), most not due.
static void BM_FrameWithTimerOnEveryNode(benchmark::State& state)
{
    Scene* scene = freshScene();
    int calls = 0;
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->schedule([&calls](float) { ++calls; }, 1.0f, Node::REPEAT_FOREVER, i * 0.0005f, "tick");
    }
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kFrame);
    }
    benchmark::DoNotOptimize(calls);
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWithTimerOnEveryNode)->Unit(benchmark::kMicrosecond);

// Looking children up by name in a field of 2,000 named cells.
static void BM_ChildByNameAmong2000(benchmark::State& state)
{
    Scene* scene = freshScene();
    Node* field = Node::create();
    scene->addChild(field);
    std::vector<std::string> names;
    for (int i = 0; i < kNodes; ++i) {
        names.push_back("cell" + std::to_string(i));
        field->addChild(Node::create(), 0, names.back());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(field->getChildByName(names[i]));
        i = (i + 7) % names.size();
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_ChildByNameAmong2000);

// A tap dispatched through a scene of 2,000 nodes, 100 of which listen.
static void BM_TapThrough2000Nodes(benchmark::State& state)
{
    Scene* scene = freshScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        scene->addChild(node, i % 5);
        if (i % 20 == 0) {
            auto* listener = EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](Touch*, Event*) { return false; };
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        }
    }
    for (auto _ : state) {
        dispatcher->injectTouchBegan(0, 10, 10);
        dispatcher->injectTouchEnded(0, 10, 10);
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_TapThrough2000Nodes)->Unit(benchmark::kMicrosecond);

namespace {

// Timers that fire twice in every frame: a 1/120 s interval at 60 frames a second.
constexpr float kFastInterval = 1.0f / 120.0f;
// The frame after the app was away for five seconds: every one-second timer is due five times.
constexpr float kGap = 5.0f;

void scheduleTimers(Scene* scene, int count, float interval, int& calls)
{
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->schedule([&calls](float) { ++calls; }, interval, Node::REPEAT_FOREVER, i * 1e-7f, "tick");
    }
    Director::getInstance()->mainLoop(kFrame);
}

// The least a frame of such timers can cost: their callbacks called as often, in a plain loop.
void callDirectly(benchmark::State& state, int callsEach)
{
    int calls = 0;
    std::vector<std::function<void(float)>> callbacks(static_cast<std::size_t>(state.range(0)),
                                                      [&calls](float) { ++calls; });
    for (auto _ : state) {
        for (int round = 0; round < callsEach; ++round) {
            for (auto& callback : callbacks) {
                callback(kFastInterval);
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(calls);
    state.SetComplexityN(state.range(0));
}

} // namespace

// One frame in which each of N timers fires twice.
static void BM_FrameWithFastTimers(benchmark::State& state)
{
    Scene* scene = freshScene();
    int calls = 0;
    scheduleTimers(scene, static_cast<int>(state.range(0)), kFastInterval, calls);
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kFrame);
    }
    benchmark::DoNotOptimize(calls);
    state.SetComplexityN(state.range(0));
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWithFastTimers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

// The baseline of the above: the same callbacks, twice each.
static void BM_FastTimerCallsBaseline(benchmark::State& state)
{
    callDirectly(state, 2);
}
BENCHMARK(BM_FastTimerCallsBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

// One five-second frame in which each of N one-second timers fires five times.
static void BM_FrameAfterAGapWithSecondTimers(benchmark::State& state)
{
    Scene* scene = freshScene();
    int calls = 0;
    scheduleTimers(scene, static_cast<int>(state.range(0)), 1.0f, calls);
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kGap);
    }
    benchmark::DoNotOptimize(calls);
    state.SetComplexityN(state.range(0));
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameAfterAGapWithSecondTimers)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

// The baseline of the above: the same callbacks, five times each.
static void BM_GapTimerCallsBaseline(benchmark::State& state)
{
    callDirectly(state, 5);
}
BENCHMARK(BM_GapTimerCallsBaseline)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();
