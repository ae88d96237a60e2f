/*
 * Wraps a test between the engine fixture's own set-up and tear-down and redirects the engine's
 * process-wide singletons in the meantime. `resetStatics` runs at both ends, so a test neither
 * inherits values from an earlier one nor leaves its own behind. Derived fixtures call this SetUp
 * before their own steps and this TearDown after them; in between, tests prepare state through
 * `saved()` and `host` and play through `tapNode`.
 */
#pragma once

// Shared by the tests of start-up and the play scene: the shipped resources on the search paths,
// a scratch saved game, a recording host, a fixed clock, and every static they read set back.

#include <memory>
#include <string>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "engine/EngineTestFixture.h"
#include "engine/ServiceTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "common/PlatformBridge.h"
#include "common/VideoAdBridge.h"
#include "hub/LayerSettings.h"
#include "hub/SceneHome.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/LayerLevelWin.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"

namespace level_flow_test {

class LevelFlowTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Must be read before the next line replaces the paths; TearDown hands them back.
        _searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        engine::UserDefault::openAt(folder.file("settings.db"));
        engine::UserDefault::getInstance()->clear();
        host = std::make_shared<engine::RecordingHostBridge>();
        engine::HostBridge::setCurrent(host);
        engine::AudioEngine::getInstance()->clear();
        resetStatics();
    }
    void TearDown() override
    {
        resetStatics();
        engine::NotificationCenter::getInstance()->clear();
        EngineTest::TearDown();
        // Harmless for a test that never fixed the clock, and it frees those that did from undoing
        // it.
        engine::Clock::useSystemClock();
        engine::AudioEngine::getInstance()->stopAll();
        engine::AudioEngine::getInstance()->clear();
        engine::HostBridge::setCurrent(std::make_shared<engine::RecordingHostBridge>());
        // The `folder` member is destroyed after TearDown, so the store is let go while the folder
        // holding its file still exists.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(_searchPaths);
    }

    // A static added to the tested layers that a test can change belongs here, or its value
    // carries over into the next test.
    static void resetStatics()
    {
        setTallScreen(0);
        LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
        LayerLevelStart::videoBooster = -1;
        for (bool& picked : LayerLevelStart::boosterPicked) {
            picked = false;
        }
        LayerBubbleBoard::rands.clear();
        LayerBubbleBoard::levelPlayTimes = 0;
        LayerBubbleBoard::bottomBubblePoses = {};
        LayerLevelWin::lastWinTime = 0;
        LayerOutOfMoves::purchaseCount = 0;
        LayerOutOfMoves::reopenOnCancel = false;
        LayerQuitLevel::hasShot = false;
        LayerQuitLevelVideoOffer::hasShowAdd3 = false;
        LayerSettings::musicId = -1;
        SceneHome::fromType = kEnterAtStartUp;
        VideoAdBridge::reset();
    }

    // A touch down and up on the middle of `node`, a frame each.
    void tapNode(const engine::Node* node)
    {
        // Returns from this helper alone; the calling test is marked as failed but goes on with
        // its next line.
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        // The middle is worked out in the node's own space and then converted: a 100 by 40 node is
        // touched at its (50, 20). Doing it once, before the first frame, keeps both touches on
        // one point and leaves `node` unused after a step that may remove it.
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->injectTouchBegan(1, at.x, at.y);
        step();
        touches->injectTouchEnded(1, at.x, at.y);
        step();
    }

    engine::UserDefault* saved() { return engine::UserDefault::getInstance(); }

    engine_test::ScratchFolder folder;
    engine_test::LogCapture log;
    std::shared_ptr<engine::RecordingHostBridge> host;

private:
    std::vector<std::string> _searchPaths;
};

} // namespace level_flow_test
