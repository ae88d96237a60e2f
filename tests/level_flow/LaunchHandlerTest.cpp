// Start-up: the window and design size, the launch counters and first-run keys, the start events,
// the coin conversion of old saves, the first scene, and going to the background and back.

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "LevelFlowTestSupport.h"
#include "common/GameClock.h"
#include "common/Language.h"
#include "engine/app/GLView.h"
#include "engine/scene/Director.h"
#include "level_data/LevelData.h"
#include "level_flow/LaunchHandler.h"
#include "level_flow/ScenePlay.h"
#include "stores/ItemCoins.h"
#include "stores/LayerLives.h"

namespace {

// 1 January 2026, 00:10:00 UTC: an even minute.
constexpr std::time_t kEvenMinute = 1767226200;

using Events = std::vector<std::pair<std::string, std::string>>;

// Holds the clock at a known minute and starts from a reset engine, since the expected bucket,
// first-run time and day counts all follow from the time of launch. It has no TearDown of its own
// because the base fixture's TearDown goes back to the system clock.
class Launch : public level_flow_test::LevelFlowTest {
protected:
    void SetUp() override
    {
        LevelFlowTest::SetUp();
        engine::Clock::setFixed(kEvenMinute);
        engine::test::resetEngine();
    }

    // The handler is a local and is gone when this returns, so callers judge a launch by what it
    // leaves behind: the running scene, the save, the host's events and the engine's singletons.
    // The returned scene still belongs to the director.
    engine::Scene* launch()
    {
        LaunchHandler handler;
        EXPECT_TRUE(handler.launch());
        return engine::Director::getInstance()->getRunningScene();
    }

    // The events sent, without the play layer's own.
    Events startEvents() const
    {
        Events events;
        for (const auto& event : host->events()) {
            // `rfind(prefix, 0)` can match at position 0 alone, so this is a starts-with test.
            // Without it the event lists would depend on whether the first scene happens to be the
            // play scene.
            if (event.first.rfind("a_enter_play_times", 0) != 0) {
                events.push_back(event);
            }
        }
        return events;
    }
};

TEST_F(Launch, AFreshInstallStartsInTheFirstLevel)
{
    // Value 3 is the host's answer for the language; it comes back below as the stored language
    // and as `lang@4` in both the install and the start event.
    host->setValue(3, 4);
    engine::Scene* first = launch();
    EXPECT_NE(dynamic_cast<ScenePlay*>(first), nullptr);
    EXPECT_EQ(saved()->getIntegerForKey("start_times"), 1);
    EXPECT_TRUE(saved()->getBoolForKey("hasRun"));
    EXPECT_EQ(saved()->getIntegerForKey("versions"), 100);
    EXPECT_EQ(saved()->getIntegerForKey("start_time"), gameClockSeconds());
    EXPECT_EQ(saved()->getIntegerForKey("a_test_bubble"), 1);
    EXPECT_EQ(getLanguage(), 4);
    // The start event carries the count from before this launch: the save already says 1 while the
    // text says `start_times@000`. The order matters too, with the install event first, then the
    // bucket, then the start.
    EXPECT_EQ(startEvents(),
              (Events{{"a_game_install", "lang@4#screen0"},
                      {"a_test_bubble", "1"},
                      {"a_game_start", "start_times@000#enter_days@000#enter_mons@00#max_level@0001#lang@4#ver@100"}}));
    EXPECT_EQ(ItemCoins::coins(), 5000) << "no conversion for a fresh install";

    engine::Director* director = engine::Director::getInstance();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "velm_41");
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), engine::Size(720.0f, 1280.0f));
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);
    const std::vector<std::string>& paths = engine::FileUtils::getInstance()->getSearchPaths();
    // Has to stop the test when it fails: with fewer than two paths, `paths.size() - 2` below
    // would wrap around as an unsigned number and index far outside the vector.
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths[0], std::string(GAME_RES_DIR) + "/") << "appended behind the paths there were";
    EXPECT_EQ(paths[paths.size() - 2], "longest_carelessly/");
    EXPECT_EQ(paths.back(), "matrix_herself/");
    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(Launch, AnOddMinutePutsThePlayerInTheSecondBucket)
{
    // Sixty seconds on turns minute 10 into minute 11, and the parity of the minute picks the
    // bucket: even gives 1, odd gives 2.
    engine::Clock::setFixed(kEvenMinute + 60);
    launch();
    EXPECT_EQ(saved()->getIntegerForKey("a_test_bubble"), 2);
    EXPECT_EQ(startEvents().at(1), (std::pair<std::string, std::string>{"a_test_bubble", "2"}));
}

TEST_F(Launch, ALaterLaunchCountsAndGoesToTheMap)
{
    // With `hasRun` set the launch is no longer a first one, so neither the install event nor the
    // bucket event is expected in the list below.
    saved()->setBoolForKey("hasRun", true);
    saved()->setIntegerForKey("versions", 100);
    saved()->setIntegerForKey("start_times", 6);
    // Five seconds more than three days: 259205 / 86400 is 3 whole days, which the event writes as
    // `enter_days@003`.
    saved()->setIntegerForKey("start_time", gameClockSeconds() - 3 * 86400 - 5);
    saved()->setIntegerForKey("last_win_time", 4321);
    LevelData::setCurrentLevel(37);
    // The fixture resets this static to `kEnterAtStartUp`, the very value expected after the
    // launch. Another value is put in first so that the check fails unless the launch really sets
    // it.
    SceneHome::fromType = kEnterAfterWin;
    engine::Scene* first = launch();
    EXPECT_NE(dynamic_cast<SceneHome*>(first), nullptr);
    EXPECT_EQ(SceneHome::fromType, kEnterAtStartUp);
    EXPECT_EQ(saved()->getIntegerForKey("start_times"), 7);
    // `resetStatics` left this at 0, so 4321 can have come from the save alone.
    EXPECT_EQ(LayerLevelWin::lastWinTime, 4321);
    EXPECT_EQ(startEvents(),
              (Events{{"a_game_start", "start_times@006#enter_days@003#enter_mons@00#max_level@0037#lang@0#ver@100"}}));
}

TEST_F(Launch, AFirstLevelThatCannotBeReadLeavesForTheMapWithNothingSpent)
{
    // The play scene is the first scene of a player on level 1; a broken file of that level
    // must not leave the player on an empty field.
    engine::FileUtils::getInstance()->setSearchPaths({folder.path(), std::string(GAME_RES_DIR) + "/"});
    for (const char* file : {"worse/litter_1.data", "candle/topic1"}) {
        const std::string path = folder.file(file);
        // Cuts the path at its last slash to get the parent folder: for `worse/litter_1.data` that
        // is the scratch folder's `worse`.
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        engine_test::writeFile(path, "no level here");
    }
    engine::Scene* first = launch();
    ASSERT_NE(dynamic_cast<ScenePlay*>(first), nullptr);
    const std::vector<std::string> lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("does not start") != std::string::npos; }));
    // Taken after the launch but before the scene changes, so the comparison at the end covers
    // exactly the way from the failed level to the map.
    const int coins = ItemCoins::coins();
    const int lives = LayerLives::livesCount();
    // `stepUntil` gives a negative number when the frame limit runs out first, so at least 0 means
    // that the map came up within 180 frames.
    EXPECT_GE(engine::test::stepUntil([] {
                  return dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
              },
                                      180),
              0);
    // Another second's worth of frames shows that the map stays and that no late action takes
    // coins or a life after the change.
    step(60);
    EXPECT_NE(dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(LevelData::currentLevel(), 1);
    EXPECT_EQ(ItemCoins::coins(), coins);
    EXPECT_EQ(LayerLives::livesCount(), lives);
}

// Pins both edges of each window in whole days. Day 1 (86400 to 172799 seconds) adds `a_game_day2`
// and day 6 (518400 to 604799) adds `a_game_day7`. The start event itself stops at 366 days,
// 31622400 seconds. On the other side, a first run up to 86399 seconds in the future still counts
// as day 0, as a division truncating toward zero gives, while a full day ahead sends nothing.
TEST_F(Launch, TheStartEventsFollowTheDaysSinceTheFirstRun)
{
    struct Case {
        long long secondsSinceFirstRun;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {0, {"a_game_start"}},
        {86399, {"a_game_start"}},
        {86400, {"a_game_start", "a_game_day2"}},
        {172799, {"a_game_start", "a_game_day2"}},
        {172800, {"a_game_start"}},
        {518400, {"a_game_start", "a_game_day7"}},
        {604799, {"a_game_start", "a_game_day7"}},
        {604800, {"a_game_start"}},
        {-86399, {"a_game_start"}},
        {-86400, {}},
        {31622399, {"a_game_start"}},
        {31622400, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsSinceFirstRun);
        saved()->setBoolForKey("hasRun", true);
        saved()->setIntegerForKey("versions", 100);
        saved()->setIntegerForKey("start_time", static_cast<int>(gameClockSeconds() - c.secondsSinceFirstRun));
        LevelData::setCurrentLevel(40);
        // Drops the events recorded in the case before, which would otherwise be counted again in
        // `names`.
        host->clear();
        launch();
        std::vector<std::string> names;
        std::string text;
        for (const auto& event : startEvents()) {
            names.push_back(event.first);
            // `text` is empty for the first event and afterwards holds the previous event's text,
            // so a day event has to repeat the start event's text exactly.
            EXPECT_TRUE(text.empty() || text == event.second) << "the day events carry the start event's text";
            text = event.second;
        }
        EXPECT_EQ(names, c.events);
        engine::test::resetEngine();
    }
    // A damaged first-run time as far back as a saved integer goes: the difference is taken in
    // 64 bits, so it cannot wrap into the window (and is no overflow for the sanitizer).
    saved()->setIntegerForKey("start_time", std::numeric_limits<int>::min());
    host->clear();
    launch();
    EXPECT_TRUE(startEvents().empty());
    engine::test::resetEngine();
    // A save from before the first-run time was kept sends none.
    saved()->deleteValueForKey("start_time");
    host->clear();
    launch();
    EXPECT_TRUE(startEvents().empty());
}

// A save with `hasRun` but no `versions` is treated as an old one: 321 coins become 32100, and
// `100x_coins` records that it was done. The second launch finds that flag and leaves the balance
// alone instead of making it 3210000.
TEST_F(Launch, OldSavesGetAHundredTimesTheirCoinsOnce)
{
    saved()->setBoolForKey("hasRun", true);
    saved()->setIntegerForKey("goldCount", 321);
    LevelData::setCurrentLevel(40);
    launch();
    EXPECT_EQ(ItemCoins::coins(), 32100);
    EXPECT_TRUE(saved()->getBoolForKey("100x_coins"));
    // The fallback -7 comes back only if the key is absent or holds that very number, so a stored
    // 100 would show up here.
    EXPECT_EQ(saved()->getIntegerForKey("versions", -7), -7) << "the version stays unset";
    engine::test::resetEngine();
    launch();
    EXPECT_EQ(ItemCoins::coins(), 32100);
    // A balance that a hundredfold would overflow stops at the largest balance.
    saved()->setBoolForKey("100x_coins", false);
    saved()->setIntegerForKey("goldCount", 100000000);
    engine::test::resetEngine();
    launch();
    EXPECT_EQ(ItemCoins::coins(), 2147483647);
}

// A tall answer of 1 gives the 1440 high design; 0, -1 and 2 give 1280. Languages 2 and 29 are
// stored as they come, while -1 and 30 lie outside the range and are stored as 0. The install
// event still reports the raw answers, such as `lang@30#screen2`.
TEST_F(Launch, TheHostsAnswersSetTheScreenAndTheLanguage)
{
    struct Case {
        int tall;
        int language;
        float height;
        bool tallScreen;
        int storedLanguage;
    };
    for (const Case& c : {Case{1, 2, 1440.0f, true, 2}, Case{0, 29, 1280.0f, false, 29}, Case{-1, -1, 1280.0f, false, 0},
                          Case{2, 30, 1280.0f, false, 0}}) {
        SCOPED_TRACE(c.tall);
        // An empty save makes each case a first run, which is what puts the install event at index
        // 0.
        saved()->clear();
        host->setValue(1, c.tall);
        host->setValue(3, c.language);
        // Comes after the two `setValue` calls and does not undo them: it empties the recorded
        // events, and the answers still reach the launch.
        host->clear();
        launch();
        EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize().height, c.height);
        EXPECT_EQ(isTallScreen(), c.tallScreen);
        EXPECT_EQ(getLanguage(), c.storedLanguage);
        const std::string install = "lang@" + std::to_string(c.language) + "#screen" + std::to_string(c.tall);
        EXPECT_EQ(startEvents().at(0), (std::pair<std::string, std::string>{"a_game_install", install}));
        engine::test::resetEngine();
        // Takes this case's view away, so the design height read in the next case has to come from
        // that case's own launch.
        engine::Director::getInstance()->setOpenGLView(nullptr);
    }
}

TEST_F(Launch, TheBackgroundStopsTheFramesAndTheSound)
{
    // The `launch()` helper would destroy its handler on return; here the same handler must still
    // be alive for the background and foreground calls and for the instance check at the end.
    LaunchHandler handler;
    handler.launch();
    const int sound = engine::AudioEngine::getInstance()->playEffect("postfix/tf_win_pet.ogg", true);
    handler.enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::getInstance()->getState(sound), engine::AudioEngine::State::Paused);
    // Read after going to the background, so the five steps that follow must add nothing to it.
    const unsigned int frames = engine::Director::getInstance()->getTotalFrames();
    step(5);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), frames);
    handler.enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::getInstance()->getState(sound), engine::AudioEngine::State::Playing);
    EXPECT_EQ(engine::Application::getInstance(), &handler);
}

} // namespace
