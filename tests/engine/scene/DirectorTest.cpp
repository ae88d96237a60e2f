/*
 * The tests step the director frame by frame and check when scenes enter and leave, how fades,
 * pausing and ending behave, and how the view maps screen pixels to design units. Scene changes
 * are requested first and take effect in a later step, except for the very first scene, which
 * enters at once. Logging scenes write each lifecycle hook with its frame number into one shared
 * list, so a single comparison proves both order and timing. Durations are counted at 60 frames a
 * second.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/app/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// A scene that records its lifecycle hooks. The log is borrowed from the fixture and must outlive
// the scene, since leaving the stage writes to it too.
class HookScene : public Scene {
public:
    static HookScene* create(std::vector<std::string>* log, std::string label)
    {
        auto* scene = new HookScene();
        scene->init();
        // The log has to be set before the scene is run: `note` uses the pointer without checking
        // it.
        scene->_log = log;
        scene->_label = std::move(label);
        scene->autorelease();
        return scene;
    }
    // The hooks call the base class first, so an entry means that the base part of the hook is
    // already done.
    void onEnter() override { Scene::onEnter(); note("onEnter"); }
    void onEnterTransitionDidFinish() override { Scene::onEnterTransitionDidFinish(); note("onEnterTransitionDidFinish"); }
    void onExitTransitionDidStart() override { Scene::onExitTransitionDidStart(); note("onExitTransitionDidStart"); }
    void onExit() override { Scene::onExit(); note("onExit"); }

private:
    void note(const char* hook)
    {
        // An entry reads like `A.onEnter@12`: label, hook and the director's total frame count at
        // that moment.
        _log->push_back(_label + "." + hook + "@" + std::to_string(Director::getInstance()->getTotalFrames()));
    }
    std::vector<std::string>* _log = nullptr;
    std::string _label;
};

// Builds the expected entry in the same form as `note`, so the two must change together.
std::string at(const char* what, unsigned int frame)
{
    return std::string(what) + "@" + std::to_string(frame);
}

} // namespace

class DirectorScenes : public EngineTest {
protected:
    // The director is fetched after the reset, and no scene is started here; each test runs its
    // own first one.
    void SetUp() override
    {
        engine::test::resetEngine();
        director = Director::getInstance();
    }
    unsigned int now() const { return director->getTotalFrames(); }

    Director* director = nullptr;
    std::vector<std::string> log;
};

TEST_F(DirectorScenes, RunReplacePushPop)
{
    HookScene* a = HookScene::create(&log, "A");
    director->runWithScene(a);
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning()) << "the first scene enters at once";
    unsigned int f = now();
    EXPECT_EQ(log, (std::vector<std::string>{at("A.onEnter", f), at("A.onEnterTransitionDidFinish", f)}));

    log.clear();
    HookScene* b = HookScene::create(&log, "B");
    director->replaceScene(b);
    EXPECT_EQ(director->getRunningScene(), a) << "the switch waits for the end of the frame";
    step(1);
    EXPECT_EQ(director->getRunningScene(), b);
    // The frame number is read again after the step. All four entries carry it: the old scene has
    // left completely before the new one enters, within one frame.
    f = now();
    EXPECT_EQ(log, (std::vector<std::string>{at("A.onExitTransitionDidStart", f), at("A.onExit", f),
                                             at("B.onEnter", f), at("B.onEnterTransitionDidFinish", f)}));

    // A pushed scene keeps the one under it alive and its actions for later.
    Node* onB = Node::create();
    b->addChild(onB);
    onB->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(10);
    HookScene* c = HookScene::create(&log, "C");
    director->pushScene(c);
    step(1);
    EXPECT_EQ(director->getRunningScene(), c);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    // The position is taken once C is on top, so ten unchanged frames show that B's action is
    // held. After the pop it must move on from there, not be lost.
    float x = onB->getPositionX();
    step(10);
    EXPECT_EQ(onB->getPositionX(), x);
    director->popScene();
    step(1);
    EXPECT_EQ(director->getRunningScene(), b);
    step(10);
    EXPECT_GT(onB->getPositionX(), x);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(DirectorScenes, FadeTransitionRunsTheHooksInOrderAndTakesItsDuration)
{
    HookScene* a = HookScene::create(&log, "A");
    a->retain();  // looked at after the switch frees it
    director->runWithScene(a);
    log.clear();
    HookScene* b = HookScene::create(&log, "B");
    auto* fade = TransitionFade::create(0.6f, b);
    ASSERT_NE(fade, nullptr);
    director->replaceScene(fade);
    step(1);
    unsigned int start = now();
    EXPECT_EQ(director->getRunningScene(), fade);
    EXPECT_EQ(log, (std::vector<std::string>{at("A.onExitTransitionDidStart", start), at("B.onEnter", start)}));
    EXPECT_FALSE(director->getEventDispatcher()->isEnabled()) << "no touches during a transition";

    // Together with the step above, this stops one frame short of the middle: 0.3 s is 18 frames
    // after the start, and only 17 have passed.
    step(17);
    EXPECT_FALSE(fade->isInSceneShown());
    EXPECT_LT(fade->getOverlay()->getOpacity(), 255);
    step(1);
    EXPECT_TRUE(fade->isInSceneShown()) << "half way the incoming scene shows";
    // The overlay is fully opaque on the frame where the scenes swap, which hides the cut.
    EXPECT_EQ(fade->getOverlay()->getOpacity(), 255);
    // Now 35 frames after the start, so the fade still runs; the next step is the 36th.
    step(17);
    EXPECT_EQ(director->getRunningScene(), fade);
    step(1);
    EXPECT_EQ(director->getRunningScene(), b) << "0.6 s is 36 frames";
    unsigned int end = now();
    EXPECT_EQ(end - start, 36u);
    // Both scenes are on stage for the whole fade: B enters at the start, but A exits and B gets
    // its finished hook only at the end.
    EXPECT_EQ(log, (std::vector<std::string>{at("A.onExitTransitionDidStart", start), at("B.onEnter", start),
                                             at("A.onExit", end), at("B.onEnterTransitionDidFinish", end)}));
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->getReferenceCount(), 1u) << "only this test holds the old scene";
    a->release();
}

TEST_F(DirectorScenes, ASceneAskedForDuringAFadeIsTheOneThatRunsAfterIt)
{
    // The incoming scene leaves at once, while its own fade still runs: its fade ends into the
    // scene it asked for, not back into itself.
    HookScene* a = HookScene::create(&log, "A");
    director->runWithScene(a);
    HookScene* b = HookScene::create(&log, "B");
    // Held so that its state and reference count can still be read after the director has let it
    // go.
    b->retain();
    director->replaceScene(TransitionFade::create(0.6f, b));
    step(5);
    HookScene* c = HookScene::create(&log, "C");
    director->replaceScene(TransitionFade::create(0.6f, c));
    // Cleared before stepping: the replacement waits for the next frame, so the log catches
    // everything B does on its way out.
    log.clear();
    // Longer than both 36-frame fades together, so neither can still be pending.
    step(80);
    EXPECT_EQ(director->getRunningScene(), c);
    EXPECT_TRUE(c->isRunning());
    EXPECT_FALSE(b->isRunning()) << "the scene that left does not run on behind the new one";
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    // The `@` in the prefix matters: it keeps `B.onExitTransitionDidStart` from being counted as
    // an exit.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& hook) { return hook.rfind("B.onExit@", 0) == 0; }),
              1)
        << "B leaves once, as the second fade ends";
    step(60);
    EXPECT_EQ(director->getRunningScene(), c);
    EXPECT_EQ(b->getReferenceCount(), 1u) << "only this test holds the scene that left";
    b->release();
}

TEST_F(DirectorScenes, SceneActionsRunDuringTheFade)
{
    director->runWithScene(Scene::create());
    Scene* b = Scene::create();
    Node* node = Node::create();
    b->addChild(node);
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    director->replaceScene(TransitionFade::create(0.6f, b));
    // One frame makes the switch and 30 more complete the 0.5 s move, while the 36-frame fade is
    // still under way.
    step(31);
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(DirectorScenes, PauseStopsTimeStopAnimationStopsFrames)
{
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(10);
    director->pause();
    step(10);
    // The move covers one unit a frame, so x stays at 10 through the ten paused frames. The later
    // ten frames after the restart bring it to 20, with no jump for the time spent stopped.
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
    director->resume();
    director->stopAnimation();
    unsigned int frames = now();
    step(10);
    EXPECT_EQ(now(), frames);
    director->startAnimation();
    step(10);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(DirectorScenes, EndExitsTheSceneAtTheNextFrame)
{
    GLView* view = GLView::createWithRect("velm_41", Rect(0, 0, 720, 1280));
    director->setOpenGLView(view);
    HookScene* a = HookScene::create(&log, "A");
    director->runWithScene(a);
    director->end();
    // Ending is only a request until the next frame, which also takes the scene off and closes the
    // view.
    EXPECT_FALSE(director->isEnded());
    step(1);
    EXPECT_TRUE(director->isEnded());
    EXPECT_TRUE(view->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log.back().rfind("A.onExit", 0), 0u);
}

TEST_F(DirectorScenes, PoppingTheLastSceneEnds)
{
    director->runWithScene(Scene::create());
    director->popScene();
    step(1);
    EXPECT_TRUE(director->isEnded());
}

TEST_F(DirectorScenes, ExactFitStretchesEachAxis)
{
    struct Case {
        float frameW, frameH, designH;
    };
    // The first row is 1:1, the second scales by 1.5 across and about 1.67 down, the third by 0.75
    // both ways.
    const Case cases[] = {{720, 1280, 1280}, {1080, 2400, 1440}, {540, 960, 1280}};
    for (const Case& c : cases) {
        GLView* view = GLView::createWithRect("velm_41", Rect(0, 0, c.frameW, c.frameH));
        view->setDesignResolutionSize(720, c.designH, ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        EXPECT_EQ(director->getWinSize(), Size(720, c.designH));
        EXPECT_EQ(director->getVisibleSize(), Size(720, c.designH));
        EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.frameW / 720.0f);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.frameH / c.designH);
        // The screen's top-left pixel is the design area's top-left corner, and back.
        Vec2 topLeft = view->screenToWorld(Vec2(0, 0));
        // Screen y grows downwards and design y upwards, so pixel row 0 maps to the full design
        // height.
        EXPECT_EQ(topLeft, Vec2(0, c.designH));
        Vec2 screen = view->worldToScreen(Vec2(360, c.designH / 2));
        EXPECT_FLOAT_EQ(screen.x, c.frameW / 2);
        EXPECT_FLOAT_EQ(screen.y, c.frameH / 2);
    }
    Scene* scene = Scene::create();
    // A new scene takes its size from the design area in force, here that of the last row.
    EXPECT_EQ(scene->getContentSize(), Size(720, 1280));
}

TEST_F(DirectorScenes, OtherPoliciesKeepTheAspect)
{
    GLView* view = GLView::createWithRect("v", Rect(0, 0, 1440, 2000));
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::NO_BORDER);
    EXPECT_FLOAT_EQ(view->getScaleX(), view->getScaleY());
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.0f);
    // The axis ratios are 1440/720 = 2 and 2000/1280 = 1.5625, and the larger wins. The visible
    // height is then 2000/2 = 1000, and the 280 units cut off are split evenly, giving an origin
    // of 140.
    EXPECT_EQ(view->getVisibleSize(), Size(720, 1000));
    EXPECT_EQ(view->getVisibleOrigin(), Vec2(0, 140));
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_WIDTH);
    // The width fixes the scale at 2, and the design height gives way: 2000/2 = 1000.
    EXPECT_EQ(view->getDesignResolutionSize(), Size(720, 1000));
}

TEST_F(DirectorScenes, WindowTouchesArriveInDesignCoordinatesAtOnce)
{
    GLView* view = GLView::createWithRect("v", Rect(0, 0, 1080, 1920));
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    auto* listener = EventListenerTouchOneByOne::create();
    Vec2 began;
    bool ended = false;
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        began = touch->getLocation();
        // Returning true claims the touch, so that its end reaches this listener as well.
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { ended = true; };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    int id = 0;
    float x = 540, y = 480;
    view->handleTouchesBegin(1, &id, &x, &y);
    view->handleTouchesEnd(1, &id, &x, &y);
    // The scale is 1.5, so x is 540/1.5 = 360 and y is 1280 - 480/1.5 = 960. No frame is stepped:
    // the touches are handled inside the two calls.
    EXPECT_EQ(began, Vec2(360, 960));
    EXPECT_TRUE(ended);
}
