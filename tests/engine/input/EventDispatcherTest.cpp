/*
 * Drives the event dispatcher with injected touches, keys and custom events and compares what the
 * listeners recorded with the expected order. Most tests build nodes whose listeners write to one
 * shared log, so a single comparison shows who was called, in which phase and in what order.
 * Dispatching happens inside the inject calls, whereas step() runs frames, in which removed nodes
 * are freed, stranded touches cancelled and queued input delivered. Tests that depend on such work
 * must step before they compare.
 */
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

using namespace engine;
using engine::test::EngineTest;

// Fixture for the whole file: it adds a log and helpers that build logging listeners to the scene
// of the engine fixture. The handlers hold a pointer to the fixture, so they may run only while
// the test does.
class TouchDispatch : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Fetched after the base SetUp, so that it belongs to the engine as that call leaves it.
        dispatcher = Director::getInstance()->getEventDispatcher();
    }

    // A listener that logs "<label>.<phase>" and claims (or not) on began.
    EventListenerTouchOneByOne* logging(const std::string& label, bool claims, bool swallows)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The label and the answer are captured by value because the handler runs long after this
        // function has returned. The answer decides the rest: a listener that returns false hears
        // no later phase of that touch.
        listener->onTouchBegan = [this, label, claims](Touch*, Event*) {
            log.push_back(label + ".began");
            return claims;
        };
        listener->onTouchMoved = [this, label](Touch*, Event*) { log.push_back(label + ".moved"); };
        listener->onTouchEnded = [this, label](Touch*, Event*) { log.push_back(label + ".ended"); };
        listener->onTouchCancelled = [this, label](Touch*, Event*) { log.push_back(label + ".cancelled"); };
        return listener;
    }
    // The label also becomes the node's name. The node goes into the tree before its listener is
    // registered, and from then on the tree keeps it alive; a test that takes it out and still
    // needs it must hold a reference of its own.
    Node* nodeWith(const std::string& label, bool claims, bool swallows, Node* parent = nullptr, int z = 0)
    {
        Node* node = Node::create();
        (parent != nullptr ? parent : scene)->addChild(node, z, label);
        dispatcher->addEventListenerWithSceneGraphPriority(logging(label, claims, swallows), node);
        return node;
    }
    // Both calls use touch id 0, so the end reaches whoever claimed the beginning. A listener that
    // declines logs just its began.
    void tap(float x = 10, float y = 10)
    {
        dispatcher->injectTouchBegan(0, x, y);
        dispatcher->injectTouchEnded(0, x, y);
    }

    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> log;
};

// Both nodes have the same z, so the one added later lies in front and is asked first. It claims
// and swallows, and "back" does not even hear began.
TEST_F(TouchDispatch, TheClaimerGetsMovedAndEndedAndSwallowingStopsOthers)
{
    nodeWith("back", true, false);
    nodeWith("front", true, true);
    dispatcher->injectTouchBegan(1, 5, 5);
    dispatcher->injectTouchMoved(1, 6, 6);
    dispatcher->injectTouchEnded(1, 7, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"front.began", "front.moved", "front.ended"}));
}

// "middle" declines, so it gets no cancelled, but its refusal does not keep the touch from "back".
// Cancelling follows the same front-to-back order as began.
TEST_F(TouchDispatch, WithoutSwallowingEveryClaimerGetsTheTouch)
{
    nodeWith("back", true, false);
    nodeWith("middle", false, false);
    nodeWith("front", true, false);
    dispatcher->injectTouchBegan(1, 5, 5);
    dispatcher->injectTouchCancelled(1, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"front.began", "middle.began", "back.began", "front.cancelled",
                                             "back.cancelled"}));
}

// Higher z comes first, and among equals the node added later. A child is met before its parent
// unless its z is negative, hence "child of second", "second", "behind second". All listeners
// decline, so one tap visits every node.
TEST_F(TouchDispatch, SceneGraphOrderIsFrontMostFirst)
{
    Node* low = nodeWith("low z", false, false, nullptr, -5);
    nodeWith("first", false, false);
    Node* second = nodeWith("second", false, false);
    nodeWith("child of second", false, false, second);
    nodeWith("behind second", false, false, second, -1);
    nodeWith("high z", false, false, nullptr, 10);
    Node* global = nodeWith("global", false, false, low);
    // A global z above 0 outranks the tree: this node comes first although its parent, at z -5,
    // comes last.
    global->setGlobalZOrder(1.0f);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"global.began", "high z.began", "child of second.began", "second.began",
                                             "behind second.began", "first.began", "low z.began"}));
}

TEST_F(TouchDispatch, ListsTheTouchListenersInDispatchOrderWithWhoWouldGetATouch)
{
    Node* back = nodeWith("back", false, false);
    Node* hidden = nodeWith("hidden", false, false);
    Node* paused = nodeWith("paused", false, false);
    Node* front = nodeWith("front", false, false, nullptr, 3);
    hidden->setVisible(false);
    paused->pause();
    // Each pair holds a listener and whether it would get a touch now.
    std::vector<std::pair<EventListenerTouchOneByOne*, bool>> listed;
    dispatcher->listTouchListeners(listed);
    // A hidden subtree is never met; a paused node is met but gets nothing.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].first->getAssociatedNode(), front);
    EXPECT_TRUE(listed[0].second);
    EXPECT_EQ(listed[1].first->getAssociatedNode(), paused);
    EXPECT_FALSE(listed[1].second);
    EXPECT_EQ(listed[2].first->getAssociatedNode(), back);
    EXPECT_TRUE(listed[2].second);
    // Listing sends nothing.
    EXPECT_TRUE(log.empty());
}

// Negative priorities run before the scene graph and positive ones after it, in ascending order on
// both sides. They are registered out of order so that the result cannot come from the order of
// the calls.
TEST_F(TouchDispatch, FixedPrioritiesBracketTheSceneGraph)
{
    nodeWith("graph", false, false);
    dispatcher->addEventListenerWithFixedPriority(logging("plus2", false, false), 2);
    dispatcher->addEventListenerWithFixedPriority(logging("minus1", false, false), -1);
    dispatcher->addEventListenerWithFixedPriority(logging("plus1", false, false), 1);
    dispatcher->addEventListenerWithFixedPriority(logging("minus5", false, false), -5);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"minus5.began", "minus1.began", "graph.began", "plus1.began",
                                             "plus2.began"}));
}

TEST_F(TouchDispatch, InvisiblePausedAndDetachedNodesGetNothing)
{
    Node* hidden = nodeWith("hidden", true, false);
    hidden->setVisible(false);
    Node* parentHidden = Node::create();
    scene->addChild(parentHidden);
    nodeWith("under hidden", true, false, parentHidden);
    parentHidden->setVisible(false);
    Node* paused = nodeWith("paused", true, false);
    paused->pause();
    Node* detached = Node::create();
    // No parent holds this node, so the test keeps its own reference until the end. "removed"
    // below needs one as well, before it leaves its parent.
    detached->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(logging("detached", true, false), detached);
    Node* removed = nodeWith("removed", true, false);
    removed->retain();
    removed->removeFromParent();
    tap();
    EXPECT_TRUE(log.empty());
    paused->resume();
    hidden->setVisible(true);
    tap();
    // Resuming and showing is enough, with no new registration. "paused" comes first because it
    // was added after "hidden" at the same z. Neither swallows, so both get the whole touch, while
    // the nodes outside the scene still get nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"paused.began", "hidden.began", "paused.ended", "hidden.ended"}));
    detached->release();
    removed->release();
}

TEST_F(TouchDispatch, ListenersAddedOrRemovedDuringADispatchAreSafe)
{
    Node* back = nodeWith("back", true, false);
    EventListenerTouchOneByOne* late = logging("late", true, false);
    // Runs at priority -1, ahead of the scene graph, so it changes the set of listeners before the
    // dispatcher reaches "back" or the positive priorities.
    auto* remover = EventListenerTouchOneByOne::create();
    bool removed = false;
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("remover.began");
        // The remover is called again by the tap further down; the flag keeps the change to the
        // first touch.
        if (!removed) {
            removed = true;
            back->removeFromParent();  // its listener goes when the node is freed
            dispatcher->addEventListenerWithFixedPriority(late, 5);
        }
        return false;
    };
    dispatcher->addEventListenerWithFixedPriority(remover, -1);
    dispatcher->injectTouchBegan(0, 1, 1);
    // "back" has left the scene before its turn, and "late" was added too late for the touch that
    // was under way.
    EXPECT_EQ(log, (std::vector<std::string>{"remover.began"}));
    dispatcher->injectTouchEnded(0, 1, 1);
    // The frame frees "back" and its listener. After it "late" is an ordinary listener, and since
    // the remover declines, only "late" hears the end.
    step(1);
    log.clear();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"remover.began", "late.began", "late.ended"}));
}

TEST_F(TouchDispatch, ANodesListenersGoWithTheNode)
{
    Node* node = nodeWith("gone", true, false);
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
    node->removeFromParent();
    // Removal alone does not free the node at once; the frame does, and its listener goes with it.
    step(1);
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(TouchDispatch, ATouchHandlerMayRemoveItsOwnLayerAndKeepUsingIt)
{
    Node* layer = nodeWith("layer", true, true);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        // The scene's reference is the last one, yet the layer must stay usable for the rest of
        // this handler, so its release has to wait for the end of the frame.
        layer->removeFromParent();
        layer->setTag(7);  // the layer's own handler goes on after the removal
        log.push_back(layer->getName());
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, addNode(layer));
    step(1);  // only the scene holds the layer now
    dispatcher->injectTouchBegan(0, 1, 1);
    dispatcher->injectTouchEnded(0, 1, 1);
    // The entry is the name logged by the handler, not "layer.began": once out of the scene, the
    // layer's own logging listener gets nothing from this touch.
    EXPECT_EQ(log, (std::vector<std::string>{"layer"}));
    step(1);
    EXPECT_EQ(dispatcher->getListenerCount(), 0u) << "both listeners went with their nodes at the drain";
}

// Runs five ways of losing the owner, each with and without a frame before the next touch event.
// Either way the owner must hear exactly one cancelled and nothing after it.
TEST_F(TouchDispatch, AClaimedTouchWhoseOwnerCanNoLongerTakeItIsCancelledForIt)
{
    // The change is applied between began and the next event, while the owner holds the touch.
    struct Case {
        const char* name;
        std::function<void(Node* owner, Node* parent)> change;
    };
    const Case cases[] = {
        {"hidden", [](Node* owner, Node*) { owner->setVisible(false); }},
        {"parent hidden", [](Node*, Node* parent) { parent->setVisible(false); }},
        {"paused", [](Node* owner, Node*) { owner->pause(); }},
        {"removed from the scene", [](Node* owner, Node*) { owner->removeFromParent(); }},
        {"parent removed without cleanup", [](Node*, Node* parent) { parent->removeFromParentAndCleanup(false); }},
    };
    for (bool frameFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (frameFirst ? ", then a frame" : ", then the release"));
            log.clear();
            // The references keep both nodes alive through removal and the frame, so the pointers
            // stay valid for the rest of the round.
            RefPtr<Node> parent(addNode());
            RefPtr<Node> owner(nodeWith("owner", true, true, parent.get()));
            dispatcher->injectTouchBegan(0, 1, 1);
            c.change(owner.get(), parent.get());
            if (frameFirst) {
                step(1);
                EXPECT_EQ(log, (std::vector<std::string>{"owner.began", "owner.cancelled"}))
                    << "cancelled by the end of the frame, before a removed owner is freed";
            }
            // Without a frame in between, these events are the first chance to notice that the
            // owner is out of reach: it gets cancelled in place of moved. After a frame they must
            // add nothing to the log.
            dispatcher->injectTouchMoved(0, 2, 2);
            dispatcher->injectTouchEnded(0, 2, 2);
            EXPECT_EQ(log, (std::vector<std::string>{"owner.began", "owner.cancelled"}));
            // Clears the scene for the next round, so that no earlier owner can answer its touch.
            parent->removeFromParent();
            step(1);
        }
    }
}

// A scene replaced without a transition is released in the frame's switch: a touch its nodes
// held must be cancelled before then, or a pressed button never lets go.
TEST_F(TouchDispatch, ATouchHeldOnASceneReplacedWithoutATransitionIsCancelledForItsOwner)
{
    // The first round replaces the scene, the second pushes one over it. The old scene is out of
    // play in both, so the owner must be told in both.
    for (bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "a scene pushed over it" : "replaced");
        log.clear();
        nodeWith("owner", true, true);
        // A scene that has run a frame is held by the director alone.
        step(1);
        dispatcher->injectTouchBegan(0, 1, 1);
        Scene* next = Scene::create();
        if (pushed) {
            Director::getInstance()->pushScene(next);
        } else {
            Director::getInstance()->replaceScene(next);
        }
        // The new scene takes over in this frame, not in the call above, so the cancel is expected
        // only after it.
        step(1);
        EXPECT_EQ(log, (std::vector<std::string>{"owner.began", "owner.cancelled"}));
        dispatcher->injectTouchEnded(0, 1, 1);
        EXPECT_EQ(log, (std::vector<std::string>{"owner.began", "owner.cancelled"}));
        // nodeWith() adds to this scene, so the second round must build its owner in the one now
        // running.
        scene = next;
    }
}

TEST_F(TouchDispatch, TouchesKnowWhereTheyStartedAndMoved)
{
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        // Four entries for each move, so indexes 4 to 7 belong to the second one.
        seen.push_back(t->getLocation());
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getDelta());
    };
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    dispatcher->injectTouchBegan(3, 100, 200);
    dispatcher->injectTouchMoved(3, 110, 190);
    dispatcher->injectTouchMoved(3, 130, 185);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[4], Vec2(130, 185));
    EXPECT_EQ(seen[5], Vec2(110, 190));
    EXPECT_EQ(seen[6], Vec2(100, 200));
    // Delta is measured from the previous point, not from the start: 130 - 110 = 20 and 185 - 190
    // = -5.
    EXPECT_EQ(seen[7], Vec2(20, -5));
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 1u);
    dispatcher->injectTouchMoved(99, 0, 0);  // unknown id: ignored
    dispatcher->injectTouchBegan(3, 0, 0);   // the same id again: the old one is cancelled
    // Still one: the unknown id opened no touch, and the reused id replaced its old touch instead
    // of adding a second.
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 1u);
}

TEST_F(TouchDispatch, QueuedInputFromAnotherThreadArrivesAtTheNextFrame)
{
    nodeWith("n", true, false);
    std::thread host([&] {
        dispatcher->queueTouchBegan(0, 1, 1);
        dispatcher->queueTouchEnded(0, 1, 1);
    });
    // Joining first makes sure both events are queued, so the empty log shows that queueing alone
    // calls no listener.
    host.join();
    EXPECT_TRUE(log.empty());
    step(1);
    // One frame delivers the whole queue in its order, even a touch that began and ended between
    // two frames.
    EXPECT_EQ(log, (std::vector<std::string>{"n.began", "n.ended"}));
}

TEST_F(TouchDispatch, KeysReachKeyboardListenersInOrder)
{
    std::vector<std::string> keys;
    auto* editor = EventListenerKeyboard::create();
    editor->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
        keys.push_back("released " + std::to_string(static_cast<int>(code)));
    };
    // Added second but at priority -1, so it sees each key before the editor, which is tied to the
    // scene. Each of the two handles just one direction: this one presses, the editor releases.
    auto* first = EventListenerKeyboard::create();
    first->onKeyPressed = [&](EventKeyboard::KeyCode code, Event* event) {
        keys.push_back("pressed " + std::to_string(static_cast<int>(code)));
        if (code == EventKeyboard::KeyCode::KEY_ESCAPE) {
            event->stopPropagation();
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(editor, scene);
    dispatcher->addEventListenerWithFixedPriority(first, -1);
    dispatcher->injectKey(EventKeyboard::KeyCode::KEY_C, true);
    dispatcher->injectKey(EventKeyboard::KeyCode::KEY_C, false);
    dispatcher->injectKey(EventKeyboard::KeyCode::KEY_V, false);
    dispatcher->injectKey(EventKeyboard::KeyCode::KEY_S, false);
    dispatcher->injectKey(EventKeyboard::KeyCode::KEY_ESCAPE, true);
    // The numbers are the underlying values of the key codes (C is 126, S 142, V 145, Escape 6),
    // so renumbering the enum fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed 126", "released 126", "released 145", "released 142",
                                              "pressed 6"}));
}

TEST_F(TouchDispatch, CustomEventsCarryTheirNameAndData)
{
    int value = 42;
    std::vector<std::string> seen;
    dispatcher->addCustomEventListener("renderer_recreated", [&](EventCustom* event) {
        // The data travels as an untyped pointer, so sender and listener must agree on the type,
        // and the value must live until the dispatch returns. Here it is a local of the test.
        seen.push_back(event->getEventName() + "=" + std::to_string(*static_cast<int*>(event->getUserData())));
    });
    dispatcher->addCustomEventListener("other", [&](EventCustom*) { seen.push_back("other"); });
    dispatcher->dispatchCustomEvent("renderer_recreated", &value);
    EXPECT_EQ(seen, (std::vector<std::string>{"renderer_recreated=42"}));
    dispatcher->removeCustomEventListeners("renderer_recreated");
    // Removal goes by name and takes effect at once: a second dispatch leaves the count at 1.
    dispatcher->dispatchCustomEvent("renderer_recreated", &value);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TouchDispatch, ADisabledListenerOrDispatcherGetsNothing)
{
    Node* node = nodeWith("n", true, false);
    (void)node;
    // A touch that arrives while the dispatcher is off is dropped, not kept: nothing is logged
    // after it is turned on again.
    dispatcher->setEnabled(false);
    tap();
    dispatcher->setEnabled(true);
    EXPECT_TRUE(log.empty());
    // This listener would come before "n", claim the touch and swallow it. That "n" gets both
    // phases proves that it was skipped.
    auto* off = logging("off", true, true);
    off->setEnabled(false);
    dispatcher->addEventListenerWithFixedPriority(off, -1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"n.began", "n.ended"}));
}
