/*
 * Runs frame-based timelines one engine step at a time and checks which frame they show, which
 * callbacks they fire and what they write to the nodes below them. Tests either take a bare
 * timeline from the fixture or write a JSON layout and have CSLoader build the node tree and the
 * timeline from it in two separate calls. The order is the same throughout: run the timeline on a
 * node, choose a range, then step. Choosing a range shows its start frame at once, so at normal
 * speed a range from a to b ends after b - a steps.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/ScreensTestSupport.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace engine::test {
namespace {

class ActionTimelineTest : public ScreensTest {
protected:
    // A timeline running on a fresh node of the scene; its frames are counted from the next one.
    ActionTimeline* runTimeline(Node* node = nullptr)
    {
        ActionTimeline* timeline = ActionTimeline::create();
        (node != nullptr ? node : addNode())->runAction(timeline);
        // The pointer is borrowed: the node's running action keeps the timeline alive. A test that
        // stops the action and still reads the timeline has to retain it first.
        return timeline;
    }
};

TEST_F(ActionTimelineTest, PlayingOnceReachesTheEndFrameAfterThatManyFramesAndCallsBackOnce)
{
    ActionTimeline* timeline = runTimeline();
    std::vector<int> calls;  // the test frame of each callback
    timeline->setLastFrameCallFunc([&] { calls.push_back(frame()); });
    timeline->gotoFrameAndPlay(0, 20, false);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);

    // Stopping one step short shows that the callback comes together with the end frame and not
    // before it: 19 steps show frame 19, the twentieth shows 20.
    step(19);
    EXPECT_EQ(timeline->getCurrentFrame(), 19);
    EXPECT_TRUE(calls.empty());
    step(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
    EXPECT_EQ(calls, std::vector<int>{20});
    EXPECT_FALSE(timeline->isPlaying());

    // A range played once keeps its last frame, and further steps do not call back again.
    step(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ActionTimelineTest, RangesPlayFromTheirStartFrame)
{
    ActionTimeline* timeline = runTimeline();
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    // The offset of the start costs no time: frame 80 is shown before the first step, so 100 - 80
    // = 20 steps reach the end.
    timeline->gotoFrameAndPlay(80, 100, false);
    EXPECT_EQ(timeline->getCurrentFrame(), 80);
    step(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTimelineTest, ALoopRoundLastsEndMinusStartPlusOneFramesAndCallsBackEachRound)
{
    ActionTimeline* timeline = runTimeline();
    std::vector<int> shown;
    std::vector<int> callbackFrames;
    timeline->setLastFrameCallFunc([&] { callbackFrames.push_back(timeline->getCurrentFrame()); });
    // Going back to the start takes a step of its own. From 23 the steps show 24, 25, 23, so a
    // round is 25 - 23 + 1 = 3 steps long.
    timeline->gotoFrameAndPlay(23, 25, true);
    for (int i = 0; i < 7; ++i) {
        step();
        shown.push_back(timeline->getCurrentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{24, 25, 23, 24, 25, 23, 24}));
    // Seven steps reach the end frame twice, at steps 2 and 5. The callback still reads 25, so it
    // runs before the loop goes back to 23.
    EXPECT_EQ(callbackFrames, (std::vector<int>{25, 25}));
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(ActionTimelineTest, PutOnAFrameAndHeldOnAFrame)
{
    ActionTimeline* put = runTimeline();
    int putCalls = 0;
    put->setLastFrameCallFunc([&] { ++putCalls; });
    // A range whose start is its end still counts as played and calls back. The count is read
    // after ten steps, so the test fixes that the call comes once, not in which step.
    put->gotoFrameAndPlay(52, 52, false);
    EXPECT_EQ(put->getCurrentFrame(), 52);

    ActionTimeline* held = runTimeline();
    int heldCalls = 0;
    held->setLastFrameCallFunc([&] { ++heldCalls; });
    // Pausing on a frame shows it without playing, so the last-frame callback stays silent.
    held->gotoFrameAndPause(27);

    step(10);
    EXPECT_EQ(put->getCurrentFrame(), 52);
    EXPECT_FALSE(put->isPlaying());
    EXPECT_EQ(putCalls, 1);
    EXPECT_EQ(held->getCurrentFrame(), 27);
    EXPECT_FALSE(held->isPlaying());
    EXPECT_EQ(heldCalls, 0);
}

TEST_F(ActionTimelineTest, HalfSpeedTakesTwiceTheRealTime)
{
    ActionTimeline* timeline = runTimeline();
    std::vector<int> calls;
    timeline->setLastFrameCallFunc([&] { calls.push_back(frame()); });
    timeline->setTimeSpeed(0.5f);
    timeline->gotoFrameAndPlay(0, 20, false);
    // Each step advances half a frame: 20 steps give 20 * 0.5 = 10 frames, and the end frame 20
    // comes at step 40, which is what the callback records.
    step(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_TRUE(calls.empty());
    step(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
    EXPECT_EQ(calls, std::vector<int>{40});
}

TEST_F(ActionTimelineTest, ALastFrameCallbackCanChainTheNextRange)
{
    // The usual popup: open once, then loop its idle part.
    ActionTimeline* timeline = runTimeline();
    timeline->setLastFrameCallFunc([timeline] {
        // The callback is cleared before the loop starts, since otherwise the end of each round
        // would call it again and restart the range.
        timeline->clearLastFrameCallFunc();
        timeline->gotoFrameAndPlay(21, 23, true);
    });
    timeline->gotoFrameAndPlay(0, 20, false);
    // Step 20 reaches the end of the first range and calls back. The new range shows its start
    // within that same step, so the reader sees 21 and not 20.
    step(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 21);
    EXPECT_TRUE(timeline->isPlaying());
    // Three steps make one full round, 22, 23 and back to 21.
    step(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 21);
}

TEST_F(ActionTimelineTest, StopsWithItsNodesActionsAndWithItsNode)
{
    Node* stopped = addNode();
    ActionTimeline* first = runTimeline(stopped);
    // Stopping the actions drops the node's hold on the timeline, and its frame is read
    // afterwards, so the test keeps a reference of its own until the release below.
    first->retain();
    first->gotoFrameAndPlay(0, 100, false);
    step(5);
    stopped->stopAllActions();
    step(5);
    EXPECT_EQ(first->getCurrentFrame(), 5);
    first->release();

    Node* removed = addNode();
    ActionTimeline* second = runTimeline(removed);
    int calls = 0;
    // This timeline is not retained, so after its node is removed only the local counter is read.
    // The 20 steps go well past the 5 that were left to its end frame.
    second->setLastFrameCallFunc([&] { ++calls; });
    second->gotoFrameAndPlay(0, 10, false);
    step(5);
    removed->removeFromParent();
    step(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTimelineTest, KeyframesMoveNamedNodesOfTheTree)
{
    // A track is keyed by a node's name or by its path, as in panel/star, and a key lists its
    // frame first and then the value. A trailing "step" switches blending off from that key to the
    // next.
    writeAsset("anim.csb", R"({
        "name": "root",
        "children": [{"name": "panel", "children": [{"name": "star"}]}],
        "timeline": {"duration": 20, "tracks": {
            "panel": {"position": [[0, 0, 0], [20, 100, 50]], "opacity": [[0, 0], [10, 255]]},
            "panel/star": {"visible": [[0, false], [10, true]], "scale": [[0, 1], [10, 2, "step"], [20, 3]]},
            "": {"rotation": [[0, 0], [20, 90]]}
        }}
    })");
    Node* root = CSLoader::createNode("anim.csb");
    scene->addChild(root);
    ActionTimeline* timeline = CSLoader::createTimeline("anim.csb");
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 20, false);
    Node* panel = root->getChildByName("panel");
    Node* star = panel->getChildByName("star");
    // No step has run yet: choosing the range already put the keys of frame 0 on the nodes.
    EXPECT_FALSE(star->isVisible());
    EXPECT_EQ(panel->getOpacity(), 0);

    // Frame 5 of 20 is a quarter of the way, so the position is (100 * 0.25, 50 * 0.25) = (25,
    // 12.5). Visibility does not blend and waits for its key at frame 10.
    step(5);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 25.0f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 12.5f);
    EXPECT_FALSE(star->isVisible());
    step(5);
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_FLOAT_EQ(star->getScaleX(), 2.0f);
    // Frame 15 lies halfway between the scale keys 2 and 3, where blending would give 2.5. The
    // rotation does blend: 90 * 15 / 20 = 67.5.
    step(5);
    EXPECT_FLOAT_EQ(star->getScaleX(), 2.0f) << "a step key holds its value";
    EXPECT_FLOAT_EQ(root->getRotation(), 67.5f);
    step(5);
    EXPECT_FLOAT_EQ(star->getScaleX(), 3.0f);
    EXPECT_EQ(panel->getPosition(), Vec2(100.0f, 50.0f));
}

TEST_F(ActionTimelineTest, ATimelineOfOneFileRunsOnTheNodeOfAnother)
{
    // The target tree has a glow, but one level further down, and it has neither ring nor spark.
    // The first track must find its node by name at that depth, and the other two must be passed
    // over without stopping the rest.
    writeAsset("effect.csb", R"({"children": [{"name": "glow"}, {"name": "ring"}],
        "timeline": {"duration": 10, "tracks": {
            "glow": {"scale": [[0, 1], [10, 2]]},
            "ring": {"opacity": [[0, 255], [10, 0]]},
            "spark": {"position": [[0, 0, 0], [10, 10, 10]]}}}})");
    writeAsset("cell.csb", R"({"children": [{"name": "body", "children": [{"name": "glow"}]}]})");
    Node* cell = CSLoader::createNode("cell.csb");
    scene->addChild(cell);
    ActionTimeline* timeline = CSLoader::createTimeline("effect.csb");
    cell->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 10, false);
    step(10);
    Node* glow = cell->getChildByName("body")->getChildByName("glow");
    EXPECT_FLOAT_EQ(glow->getScale(), 2.0f);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
}

TEST_F(ActionTimelineTest, NamedAnimationsAndFrameCallbacks)
{
    writeAsset("named.csb", R"({"timeline": {"duration": 100, "animations": {"open": [0, 20], "close": [80, 100]}}})");
    Node* node = CSLoader::createNode("named.csb");
    scene->addChild(node);
    ActionTimeline* timeline = CSLoader::createTimeline("named.csb");
    node->runAction(timeline);
    EXPECT_EQ(timeline->getDuration(), 100);
    // An unknown animation name is reported through the return value, so callers can tell that
    // nothing was started.
    EXPECT_FALSE(timeline->play("missing", false));
    std::vector<int> at;
    // Frame 90 lies inside the range 80 to 100 played below, and the callback sees the timeline
    // standing on exactly that frame.
    timeline->addFrameEndCallFunc(90, "half", [&] { at.push_back(timeline->getCurrentFrame()); });
    ASSERT_TRUE(timeline->play("close", false));
    EXPECT_EQ(timeline->getCurrentFrame(), 80);
    step(20);
    EXPECT_EQ(at, std::vector<int>{90});
    EXPECT_EQ(timeline->getCurrentFrame(), 100);
}

TEST_F(ActionTimelineTest, ColourFrameAndOrderKeysPutTheirValuesOnTheirNodes)
{
    // The colour keys at frames 4 and 5 are malformed, one short of a component and one a word
    // instead of a hex value. They are also listed after the key of frame 10.
    writeAsset("looks.csb", R"({
        "children": [{"name": "gem", "type": "Sprite", "frame": "a.png"}, {"name": "icon", "type": "ImageView"},
                     {"name": "badge", "z": 1}, {"name": "plate", "z": 3}, {"name": "far"}],
        "timeline": {"duration": 10, "tracks": {
            "gem": {"color": [[0, 255, 255, 255], [10, "#000000"], [4, 300, 0], [5, "red"]],
                    "frame": [[0, "a.png"], [5, "b.png"], [7, 12]]},
            "icon": {"frame": [[0, "b.png"], [3, "a.png"]]},
            "badge": {"z": [[0, 1], [6, 5]]},
            "far": {"z": [[0, 1e39], [6, -3e9]]}
        }}
    })");
    // The names are registered before the layout is built, because the sprite, the image view and
    // the frame keys refer to them. Only the test itself uses c.png.
    auto* cache = SpriteFrameCache::getInstance();
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        cache->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 8, 8)), name);
    }
    Node* root = CSLoader::createNode("looks.csb");
    scene->addChild(root);
    ActionTimeline* timeline = CSLoader::createTimeline("looks.csb");
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 10, false);
    auto* gem = root->getChildByName<Sprite*>("gem");
    auto* icon = root->getChildByName<ui::ImageView*>("icon");
    Node* badge = root->getChildByName("badge");
    EXPECT_EQ(icon->getImageFile(), "b.png");
    Node* far = root->getChildByName("far");
    EXPECT_EQ(far->getLocalZOrder(), INT_MAX) << "an order beyond the float range is infinite";

    step(5);
    // White to black at frame 5 of 10 gives 255 * 0.5 = 127.5, rounded to 128. This holds only if
    // both malformed keys are dropped, as either would change the blend.
    EXPECT_EQ(gem->getColor(), Color3B(128, 128, 128)) << "halfway from white to black";
    EXPECT_EQ(gem->getSpriteFrame(), cache->getSpriteFrameByName("b.png"));
    EXPECT_EQ(icon->getImageFile(), "a.png");
    // The timeline writes a sprite frame when it reaches a key, not on every step, so a frame set
    // by hand survives the step to 6.
    gem->setSpriteFrame("c.png");
    step(1);
    EXPECT_EQ(gem->getSpriteFrame(), cache->getSpriteFrameByName("c.png")) << "held until the next keyframe";
    EXPECT_EQ(badge->getLocalZOrder(), 5);
    EXPECT_EQ(far->getLocalZOrder(), INT_MIN);
    // The badge passes the plate, 5 against 3. It is last only because the far node fell from the
    // highest order to the lowest on this same frame.
    EXPECT_EQ(root->getChildren().back(), badge) << "the new order counts among the siblings";
    step(4);
    EXPECT_EQ(gem->getColor(), Color3B::BLACK);

    timeline->gotoFrameAndPause(0);
    EXPECT_EQ(gem->getSpriteFrame(), cache->getSpriteFrameByName("a.png")) << "putting it on a frame shows its keys";
    EXPECT_EQ(badge->getLocalZOrder(), 1);
    EXPECT_EQ(gem->getColor(), Color3B::WHITE);
    cache->removeSpriteFrames();
}

TEST_F(ActionTimelineTest, EventKeysCallBackWhenPlayingShowsTheirFrame)
{
    // The key with a number for a name and the track of a node that does not exist must both leave
    // no entry in the log.
    writeAsset("events.csb", R"({
        "children": [{"name": "gem"}],
        "timeline": {"duration": 10, "tracks": {
            "": {"event": [[0, "open"], [10, "hit"]]},
            "gem": {"event": [[10, "spark"], [10, "sound"], [4, 7]]},
            "ghost": {"event": [[10, "never"]]}
        }}
    })");
    Node* root = CSLoader::createNode("events.csb");
    scene->addChild(root);
    ActionTimeline* timeline = CSLoader::createTimeline("events.csb");
    root->runAction(timeline);
    std::vector<std::string> log;
    timeline->setFrameEventCallFunc([&](const ActionTimeline::FrameEvent& event) {
        log.push_back(event.name + "@" + std::to_string(event.frame) + (event.node == root ? " root" : " " + event.node->getName()));
    });
    timeline->addFrameEndCallFunc(10, "key", [&] { log.push_back("frame callback"); });
    timeline->setLastFrameCallFunc([&] { log.push_back("last frame"); });
    timeline->gotoFrameAndPlay(0, 10, true);
    EXPECT_TRUE(log.empty()) << "showing the start frame is not playing onto it";
    // Ten steps reach frame 10 and the eleventh goes back to 0, which is now shown by playing, so
    // the "open" event fires.
    step(11);
    // On one frame the event keys come first, with the gem's two in their listed order, then the
    // frame callback, then the last-frame callback.
    EXPECT_EQ(log, (std::vector<std::string>{"hit@10 root", "spark@10 gem", "sound@10 gem", "frame callback",
                                             "last frame", "open@0 root"}));

    log.clear();
    timeline->setFrameEventCallFunc([&](const ActionTimeline::FrameEvent& event) {
        log.push_back(event.name);
        root->removeFromParent();  // the callback may end the timeline and its node
    });
    // The first step lands on frame 10, where three events and both other callbacks are due. The
    // first event removes the node, so the timeline must check after each call whether it may go
    // on.
    timeline->gotoFrameAndPlay(9, 10, false);
    step(3);
    EXPECT_EQ(log, std::vector<std::string>{"hit"}) << "nothing more of a timeline whose node went";
}

TEST_F(ActionTimelineTest, OddRangesAreTakenSafely)
{
    ActionTimeline* timeline = runTimeline();
    // A negative start becomes 0, and an end before the start is raised to it, which leaves the
    // single-frame range 0 to 0.
    timeline->gotoFrameAndPlay(-5, -10, false);
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 0);
    step(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_FALSE(timeline->isPlaying());
}

} // namespace
} // namespace engine::test
