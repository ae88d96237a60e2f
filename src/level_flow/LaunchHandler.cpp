#include "level_flow/LaunchHandler.h"

#include <cstdint>
#include <cstdio>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "engine/app/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelWin.h"
#include "level_flow/ScenePlay.h"
#include "stores/ItemCoins.h"
#include "stores/SaturatingMath.h"

namespace {

// Host values.
constexpr int kTallScreenValue = 1;
constexpr int kLanguageValue = 3;

constexpr int kCurrentVersion = 100;
constexpr int kVersionBeforeVersions = 1;
// Saves before version 100 kept coins a hundred times smaller.
constexpr int kCoinFactor = 100;

// The start event goes out from just under a day before the first run to the end of its
// 366-day year; a save without a first-run time sends none.
constexpr std::int64_t kStartEventFrom = -86399;
constexpr std::int64_t kStartEventTo = 31622399;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMonth = 2592000;
constexpr std::int64_t kSecondDayFrom = 86400;
constexpr std::int64_t kSecondDayTo = 172799;
constexpr std::int64_t kSeventhDayFrom = 518400;
constexpr std::int64_t kSeventhDayTo = 604799;

constexpr const char* kLaunchesKey = "start_times";
constexpr const char* kHasRunKey = "hasRun";
constexpr const char* kVersionKey = "versions";
constexpr const char* kFirstRunKey = "start_time";
constexpr const char* kBucketKey = "a_test_bubble";
constexpr const char* kLastWinKey = "last_win_time";
constexpr const char* kCoinsConvertedKey = "100x_coins";

} // namespace

LaunchHandler::~LaunchHandler()
{
    engine::AudioEngine::getInstance()->pauseAll();
}

void LaunchHandler::initGLContextAttrs()
{
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0});
}

bool LaunchHandler::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    const int tall = getPlatformValue(kTallScreenValue);
    const int language = getPlatformValue(kLanguageValue);
    // Only the host's answer 1 means a tall screen: -1 is a host without the value, and the flag
    // must agree with the design height.
    const bool tallScreen = tall == kTallScreenValue;
    setTallScreen(tallScreen ? 1 : 0);
    const float height = tallScreen ? kTallDesignHeight : kDesignHeight;
    if (view == nullptr) {
        view = engine::GLView::createWithRect(kWindowTitle, engine::Rect(0.0f, 0.0f, kDesignWidth, height), 1.0f);
        director->setOpenGLView(view);
    }
    director->setAnimationInterval(1.0f / 60.0f);
    view->setDesignResolutionSize(kDesignWidth, height, engine::ResolutionPolicy::EXACT_FIT);
    engine::FileUtils::getInstance()->addSearchPath("longest_carelessly");
    engine::FileUtils::getInstance()->addSearchPath("matrix_herself");
    loadLanguageTable();

    const int launches = getSavedInt(kLaunchesKey, 0);
    setSavedInt(kLaunchesKey, saturatingAdd(launches, 1));
    if (!getSavedBool(kHasRunKey, false)) {
        {
            // The first-run keys go in together: a save with "hasRun" and no "versions" reads as
            // an old save, whose coins would be converted.
            engine::UserDefault::Batch batch;
            setSavedBool(kHasRunKey, true);
            setSavedInt(kVersionKey, kCurrentVersion);
            setSavedInt(kFirstRunKey, gameClockSeconds());
        }
        // Compared unsigned: the host's -1 is no language.
        if (static_cast<unsigned>(language) < static_cast<unsigned>(kLanguageCount)) {
            setLanguage(language);
        }
        if (getSavedInt(kVersionKey, kVersionBeforeVersions) >= 1) {
            char text[64];
            std::snprintf(text, sizeof text, "lang@%d#screen%d", language, tall);
            sendAnalyticsEvent("a_game_install", text);
        }
        const int bucket = currentMinute() % 2 == 1 ? 2 : 1;
        setSavedInt(kBucketKey, bucket);
        sendAnalyticsEvent("a_test_bubble", bucket == 2 ? "2" : "1");
    }
    LayerLevelWin::lastWinTime = getSavedInt(kLastWinKey, 0);

    // In 64 bits: a strange saved first-run time must not overflow; it only falls outside the
    // window of the start event.
    const std::int64_t seconds = static_cast<std::int64_t>(gameClockSeconds()) - getSavedInt(kFirstRunKey, 0);
    const int level = LevelData::currentLevel();
    const int version = getSavedInt(kVersionKey, kVersionBeforeVersions);
    if (seconds >= kStartEventFrom && seconds <= kStartEventTo) {
        char text[160];
        std::snprintf(text, sizeof text, "start_times@%03d#enter_days@%03d#enter_mons@%02d#max_level@%04d#lang@%d#ver@%d",
                      launches, static_cast<int>(seconds / kDay), static_cast<int>(seconds / kMonth), level, language,
                      version);
        sendAnalyticsEvent("a_game_start", text);
        if (seconds >= kSecondDayFrom && seconds <= kSecondDayTo) {
            sendAnalyticsEvent("a_game_day2", text);
        } else if (seconds >= kSeventhDayFrom && seconds <= kSeventhDayTo) {
            sendAnalyticsEvent("a_game_day7", text);
        }
    }
    if (version <= kCurrentVersion - 1 && !getSavedBool(kCoinsConvertedKey, false)) {
        // The new balance and the mark that it was converted reach the file together: a kill in
        // between neither loses the conversion nor repeats it.
        engine::UserDefault::Batch batch;
        setSavedBool(kCoinsConvertedKey, true);
        const int coins = ItemCoins::coins();
        ItemCoins::addCoins(clampToInt(static_cast<std::int64_t>(saturatingMultiply(coins, kCoinFactor)) - coins));
    }

    engine::Scene* first = nullptr;
    if (LevelData::currentLevel() == 1) {
        first = ScenePlay::createScene();
    } else {
        SceneHome::fromType = kEnterAtStartUp;
        first = SceneHome::createScene();
    }
    if (first != nullptr) {
        director->runWithScene(first);
    }
    return true;
}

void LaunchHandler::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseAll();
}

void LaunchHandler::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeAll();
}
