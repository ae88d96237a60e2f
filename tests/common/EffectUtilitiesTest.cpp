/*
 * Steps a scene sixty frames to the second and checks what the effect and animation helpers have
 * done after a given number of steps. The first fixture loads a layout whose child moves one point
 * per timeline frame, so a position read from the scene tells which frame is showing. Its tests
 * cover delayed calls, delayed loops and effects that remove themselves, including what happens
 * when the node goes first. The second fixture fills the shared sprite frame cache with four
 * numbered frames, from which the animation and sprite helpers build their results.
 */
#include "common/EffectUtilities.h"
#include "common/FrameAnimations.h"
#include "common/NodeUtilities.h"

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "ScreenTestSupport.h"

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

namespace {

class NodeTimers : public common_test::ScreenTest {
protected:
    // A layout whose timeline moves "spark" one point in x per frame from frame 0 to 200.
    void writeCountingLayout(const std::string& name)
    {
        // Each position key reads as frame, x, y, so halfway between the two keys, at frame 100,
        // the spark stands at x 100. Past frame 200 the position no longer tells the frame.
        writeAsset(name, R"({"children": [{"name": "spark"}],
            "timeline": {"duration": 200, "tracks": {"spark": {"position": [[0, 0, 0], [200, 200, 0]]}}}})");
    }
    // The counting layout on the scene with its timeline running.
    std::pair<Node*, engine::ActionTimeline*> showCountingLayout()
    {
        writeCountingLayout("count.csb");
        Node* root = engine::CSLoader::createNode("count.csb");
        scene->addChild(root);
        // The node tree and its timeline are loaded separately from the same file; running the
        // timeline on the root ties them together and lets the steps advance it.
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline("count.csb");
        root->runAction(timeline);
        return {root, timeline};
    }
    // Needs a direct child named "spark" under the root, as there is no null check.
    static float sparkFrame(Node* root) { return root->getChildByName("spark")->getPositionX(); }
};

TEST_F(NodeTimers, CallLaterRunsOnceAfterItsDelayAndLeavesNothingBehind)
{
    Node* node = addNode();
    int firedAt = -1;
    int fired = 0;
    // Half a second is 30 steps. The callback writes to locals by reference, so it must fire or be
    // dropped before the test returns.
    callLater(node, engine::CallFunc::create([&] { firedAt = frame(); ++fired; }), 0.5f);
    // The waiting call lives in one invisible child of the node. Code that counts or walks
    // children sees it until the call has fired.
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_FALSE(node->getChildren().front()->isVisible());
    // Ten steps more than needed, so a second firing or a child left behind would show.
    step(40);
    EXPECT_EQ(firedAt, 30);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(NodeTimers, CallLaterDiesWithItsNodeButNotWithItsNodesActions)
{
    Node* kept = addNode();
    Node* removed = addNode();
    int keptFired = 0;
    int removedFired = 0;
    callLater(kept, engine::CallFunc::create([&] { ++keptFired; }), 0.2f);
    callLater(removed, engine::CallFunc::create([&] { ++removedFired; }), 0.2f);
    step(2);
    // The delay of 0.2 seconds is 12 steps, so both calls are still waiting here. Stopping the
    // actions of the node itself leaves the timer on its child running, while removing the node
    // takes the timer along.
    stopNodeActions(kept);
    removed->removeFromParent();
    step(30);
    EXPECT_EQ(keptFired, 1);
    EXPECT_EQ(removedFired, 0);

    // Null nodes and callbacks are ignored.
    callLater(nullptr, engine::CallFunc::create([&] { ++keptFired; }), 0.0f);
    callLater(kept, nullptr, 0.0f);
    stopNodeActions(nullptr);
    step(2);
    EXPECT_EQ(keptFired, 1);
    EXPECT_EQ(kept->getChildrenCount(), 0u);
}

TEST_F(NodeTimers, LoopTimelineLaterStartsTheLoopWhenTheOpeningGetsThere)
{
    auto [root, timeline] = showCountingLayout();
    timeline->gotoFrameAndPlay(0, 60, false);
    // The last argument is the frame the opening starts from: the wait is 60 - 0 frames, one
    // second, and then frames 60 to 100 repeat.
    loopTimelineLater(root, timeline, 60, 100, 0);

    step(59);
    EXPECT_FALSE(timeline->isLoop());
    EXPECT_FLOAT_EQ(sparkFrame(root), 59.0f);
    step(1);
    // One second on: the opening shows frame 60 and the loop begins right there.
    EXPECT_TRUE(timeline->isLoop());
    EXPECT_EQ(timeline->getStartFrame(), 60);
    EXPECT_EQ(timeline->getEndFrame(), 100);
    EXPECT_FLOAT_EQ(sparkFrame(root), 60.0f);
    // Both ends of the loop are shown: 40 steps lead from frame 60 to 100 and the 41st goes back
    // to 60.
    step(41);
    EXPECT_FLOAT_EQ(sparkFrame(root), 60.0f);
}

TEST_F(NodeTimers, LoopTimelineLaterAtItsFirstFrameStartsAtOnce)
{
    auto [root, timeline] = showCountingLayout();
    // With the opening frame equal to the loop's start there is nothing to wait for, so the loop
    // and the spark's position are set before any step.
    loopTimelineLater(root, timeline, 30, 40, 30);
    EXPECT_TRUE(timeline->isLoop());
    EXPECT_FLOAT_EQ(sparkFrame(root), 30.0f);
    // An opening already past the loop's start also starts it at once.
    loopTimelineLater(root, timeline, 10, 20, 50);
    EXPECT_EQ(timeline->getStartFrame(), 10);

    loopTimelineLater(nullptr, timeline, 60, 100, 0);
    loopTimelineLater(root, nullptr, 60, 100, 0);
    // The one child is the spark itself: neither the immediate starts nor the calls with a null
    // argument left a timer node behind.
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTimers, APendingLoopDiesWithItsNode)
{
    auto [shown, running] = showCountingLayout();
    // These references keep both objects alive after the root leaves the scene, so the timeline
    // can still be asked whether it loops.
    RefPtr<Node> root = shown;
    RefPtr<engine::ActionTimeline> timeline = running;
    timeline->gotoFrameAndPlay(0, 60, false);
    loopTimelineLater(root.get(), timeline.get(), 60, 100, 0);
    step(10);
    root->removeFromParent();
    // Together with the first 10 steps this makes 70, well past the 60 at which the loop would
    // have begun.
    step(60);
    EXPECT_FALSE(timeline->isLoop());
}

TEST_F(NodeTimers, ALayoutEffectPlaysOnceAndGoesAfterItsFrames)
{
    writeCountingLayout("effects/spark.csb");
    // The effect takes itself off the scene, so the test holds its own reference to read it
    // afterwards.
    RefPtr<Node> effect = playLayoutEffectOnce(scene, "effects/spark.csb", Vec2(100, 200), 30);
    ASSERT_NE(effect.get(), nullptr);
    EXPECT_EQ(effect->getParent(), scene);
    EXPECT_EQ(effect->getPosition(), Vec2(100, 200));
    ASSERT_NE(effect->getChildByName("spark"), nullptr);
    step(29);
    EXPECT_EQ(effect->getParent(), scene);
    EXPECT_FLOAT_EQ(sparkFrame(effect.get()), 29.0f);
    // The thirtieth step does both things: the timeline reaches frame 30 and the effect leaves its
    // parent.
    step(1);
    // 30 frames are half a second.
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_FLOAT_EQ(sparkFrame(effect.get()), 30.0f);

    EXPECT_EQ(playLayoutEffectOnce(nullptr, "effects/spark.csb", Vec2(), 30), nullptr);
    // A missing file still gives a node that goes on time.
    RefPtr<Node> missing = playLayoutEffectOnce(scene, "effects/none.csb", Vec2(), 6);
    ASSERT_NE(missing.get(), nullptr);
    step(6);
    EXPECT_EQ(missing->getParent(), nullptr);
}

TEST_F(NodeTimers, AParticleEffectIsPlacedAndRemovesItselfWhenDone)
{
    // Emission lasts 0.5 seconds and a particle lives 0.25 more with no variance, so the last one
    // is gone after 0.75 seconds, or 45 steps. Changing any of these values moves the step counts
    // below.
    writeAsset("option/burst.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>duration</key><real>0.5</real>
  <key>particleLifespan</key><real>0.25</real>
  <key>particleLifespanVariance</key><real>0</real>
</dict></plist>)");
    RefPtr<engine::ParticleSystemQuad> burst =
        addParticleEffect(scene, "option/burst.plist", Vec2(10, 20), Vec2(0.5f, 0.0f), 2.0f);
    ASSERT_NE(burst.get(), nullptr);
    EXPECT_EQ(burst->getParent(), scene);
    EXPECT_EQ(burst->getPosition(), Vec2(10, 20));
    EXPECT_EQ(burst->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(burst->getScale(), 2.0f);
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());
    step(44);
    EXPECT_EQ(burst->getParent(), scene);
    step(1);
    EXPECT_EQ(burst->getParent(), nullptr);

    EXPECT_EQ(addParticleEffect(nullptr, "option/burst.plist", Vec2(), Vec2(), 1.0f), nullptr);
}

class FrameAnimations : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        for (int n = 1; n <= 4; ++n) {
            addFrame("star" + std::to_string(n) + ".png");
        }
    }
    void TearDown() override
    {
        // Both caches are singletons that outlive the test, so whatever stayed in them would be
        // found by the next one.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::AnimationCache::getInstance()->removeAllAnimations();
        ScreenTest::TearDown();
    }
    static void addFrame(const std::string& name)
    {
        // All frames share one texture name and rectangle; they differ just by object and by the
        // name they are cached under.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("atlas.png", engine::Rect(0, 0, 10, 10)), name);
    }
    // Turns an animation back into star numbers by comparing frame pointers. The search runs to 9
    // although four stars exist: a null frame would match the failed lookups from 5 up and spoil
    // the list instead of passing unseen.
    static std::vector<int> frameNumbers(const engine::Animation* animation)
    {
        std::vector<int> numbers;
        for (const engine::AnimationFrame* frame : animation->getFrames()) {
            for (int n = 1; n <= 9; ++n) {
                if (frame->getSpriteFrame() == spriteFrameNumbered("star", n)) {
                    numbers.push_back(n);
                }
            }
        }
        return numbers;
    }
};

TEST_F(FrameAnimations, StartRotatesTheFramesAndTheAnimationIsCached)
{
    // The start wraps around the count of four: 5 begins at star2 just as 1 does, and -1 begins at
    // star4. In C++ -1 % 4 is -1, so a plain remainder would not do for negative starts.
    const struct {
        int start;
        std::vector<int> frames;
    } cases[] = {
        {0, {1, 2, 3, 4}},
        {1, {2, 3, 4, 1}},
        {2, {3, 4, 1, 2}},
        {5, {2, 3, 4, 1}},
        {-1, {4, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        engine::Animation* animation = cacheFrameAnimation("star", 4, 0.1f, "stars", c.start);
        EXPECT_EQ(frameNumbers(animation), c.frames) << c.start;
        // The name is the same on each pass, so the newest animation has to replace the one cached
        // before.
        EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("stars"), animation);
        EXPECT_EQ(animation->getLoops(), 1u);
        EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    }
    EXPECT_EQ(frameNumbers(cacheReverseFrameAnimation("star", 4, 0.1f, "back")), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(FrameAnimations, MissingFramesAreLeftOutAndNoCountGivesNoFrames)
{
    EXPECT_EQ(frameNumbers(cacheFrameAnimation("star", 6, 0.1f, "six")), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(cacheFrameAnimation("star", 0, 0.1f, "none")->getFrames().empty());
    // A count of zero or less still yields an animation object, just an empty one, even when a
    // start is given.
    EXPECT_TRUE(cacheFrameAnimation("star", -3, 0.1f, "negative", 2)->getFrames().empty());
    EXPECT_TRUE(cacheReverseFrameAnimation("star", 0, 0.1f, "none")->getFrames().empty());
}

TEST_F(FrameAnimations, FrameSpritesAndLookups)
{
    // Position comes before anchor point; both are Vec2, so the compiler would not notice a swap.
    engine::Sprite* sprite = addFrameSprite(scene, "star2.png", Vec2(5, 6), Vec2(0, 1));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), scene);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(sprite->isFrameDisplayed(spriteFrameByName("star2.png")));

    // An unknown frame name still gives a sprite, whereas a null parent gives null.
    engine::Sprite* centred = addFrameSpriteCentred(scene, "missing.png", Vec2(1, 1));
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(addFrameSprite(nullptr, "star1.png", Vec2(), Vec2()), nullptr);

    EXPECT_EQ(spriteFrameNumbered("star", 3), spriteFrameByName("star3.png"));
    EXPECT_EQ(spriteFrameNumbered("star", 9), nullptr);
    EXPECT_EQ(spriteFrameByName("nothing.png"), nullptr);
}

} // namespace
