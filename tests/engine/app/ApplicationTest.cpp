/*
 * Drives an application through launch, background and foreground and checks which hooks run, and
 * in what order. RecordingApplication writes each hook into a log that the test owns, and the
 * touch test adds its own entry to the same log, so a single comparison proves the order across
 * both. The context attributes are shared static state, which the fixture resets after each test.
 */
#include <string>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/app/Application.h"
#include "engine/app/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// Logs every hook it gets; its launch answers `launches`.
class RecordingApplication : public Application {
public:
    // The log is held by reference, so the vector must outlive the application.
    explicit RecordingApplication(std::vector<std::string>& log, bool launches = true)
        : _log(log), _launches(launches) {}

    void initGLContextAttrs() override
    {
        _log.push_back("attrs");
        // Only the depth is changed; the other attributes keep their defaults, which the launch
        // test sees as 8 stencil bits.
        GLContextAttrs attrs;
        attrs.depthBits = 16;
        GLView::setGLContextAttrs(attrs);
    }
    bool applicationDidFinishLaunching() override
    {
        _log.push_back("launch");
        return _launches;
    }
    void applicationDidEnterBackground() override { _log.push_back("background"); }
    void applicationWillEnterForeground() override { _log.push_back("foreground"); }

private:
    std::vector<std::string>& _log;
    bool _launches;
};

} // namespace

class ApplicationTest : public EngineTest {
protected:
    void TearDown() override
    {
        // The attributes outlive the application that set them, so without this the 16 depth bits
        // would carry over into later tests.
        GLView::setGLContextAttrs(GLContextAttrs());
        EngineTest::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(ApplicationTest, LaunchAsksForTheContextThenLaunchesOnceAndIsTheLiveApplication)
{
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        RecordingApplication app(log);
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_TRUE(app.launch());
        // A repeated launch reports success again but runs no hook, so the log still holds one
        // "attrs" and one "launch".
        EXPECT_TRUE(app.launch());
        EXPECT_EQ(log, (std::vector<std::string>{"attrs", "launch"}));
        EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
        EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 8);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

// A hook runs only on a real change of state: of the six background and foreground calls on the
// launched application, just two reach the log.
TEST_F(ApplicationTest, BackgroundAndForegroundAlternateAfterASuccessfulLaunch)
{
    RecordingApplication app(log);
    app.enterBackground();  // before the launch: nothing is there to stop
    app.launch();
    app.enterForeground();  // already in front
    app.enterBackground();
    app.enterBackground();
    EXPECT_TRUE(app.isInBackground());
    app.enterForeground();
    app.enterForeground();
    EXPECT_FALSE(app.isInBackground());
    EXPECT_EQ(log, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));

    std::vector<std::string> failedLog;
    RecordingApplication failed(failedLog, false);
    // After a launch that answers false, later background and foreground calls must stay silent,
    // as before a launch.
    EXPECT_FALSE(failed.launch());
    failed.enterBackground();
    failed.enterForeground();
    EXPECT_EQ(failedLog, (std::vector<std::string>{"attrs", "launch"}));
}

TEST_F(ApplicationTest, ATouchThatIsDownWhenTheAppLeavesIsCancelledBeforeTheHook)
{
    RecordingApplication app(log);
    app.launch();
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch; a listener that declined it would get no cancel later.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchCancelled = [this](Touch*, Event*) { log.push_back("cancelled"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, addNode());
    Director::getInstance()->getEventDispatcher()->injectTouchBegan(0, 5, 5);
    app.enterBackground();
    EXPECT_EQ(log, (std::vector<std::string>{"attrs", "launch", "cancelled", "background"}));
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getActiveTouchCount(), 0u);
}
