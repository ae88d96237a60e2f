#pragma once

// Shared by the tests of the play layer: a level started as the play scene starts it, touches
// sent through the engine, the host bridge recorded, and every static the board, its neighbours
// and the level data share set back before and after each test.

#include <memory>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "common/PlatformBridge.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelScrambler.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHostBridge.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "hub/LayerGuide.h"
#include "hub/LayerSettings.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "stores/StarProgressBar.h"

namespace board_test {

class PlayLayerTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        host = std::make_shared<engine::RecordingHostBridge>();
        engine::HostBridge::setCurrent(host);
        resetPlayStatics();
    }
    void TearDown() override
    {
        board = nullptr;
        resetPlayStatics();
        engine::NotificationCenter::getInstance()->clear();
        engine::HostBridge::setCurrent(std::make_shared<engine::RecordingHostBridge>());
        BoardTest::TearDown();
    }

    static void resetPlayStatics()
    {
        setTallScreen(0);
        LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
        for (bool& picked : LayerLevelStart::boosterPicked) {
            picked = false;
        }
        LayerLevelStart::videoBooster = -1;
        LayerBubbleBoard::levelPlayTimes = 0;
        LayerBubbleBoard::bottomBubblePoses = {};
        LayerBubbleBoard::rands.clear();
        LayerBubbleHud::coinsCount = 0;
        LayerLevelLose::totalBubbleCount = 0;
        LayerQuitLevel::hasShot = false;
        StarProgressBar::score = 0;
        SceneHome::fromType = kEnterAtStartUp;
        LayerSettings::musicId = -1;
        LevelData::mode = 0;
        LevelData::startLine = 0;
        LevelData::cx = 0;
        LevelData::cy = 0;
        LevelData::bubbles.clear();
        LevelData::bubbleExtras.clear();
        LevelData::bubbleDatas.clear();
        LevelData::bubbleConfigDatas.clear();
        LevelData::defeatData = DefeatData{};
        LevelData::defeatThrowData = DefeatThrowData{};
    }

    // A level file as the game ships it (scrambled), found before the shipped ones.
    void writeLevel(const std::string& name, const std::string& plain)
    {
        const std::string path = folder.file(name);
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        engine_test::writeFile(path, LevelScrambler::applied(plain));
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        if (paths.empty() || paths.front() != folder.path()) {
            paths.insert(paths.begin(), folder.path());
            engine::FileUtils::getInstance()->setSearchPaths(paths);
        }
    }

    // The level as the play scene enters it.
    LayerBubbleBoard* startLevel(int level)
    {
        LevelData::setCurrentLevel(level);
        board = LayerBubbleBoard::create();
        scene->addChild(board);
        return board;
    }

    // Frames until the level start has let touches through; -1 when it never does.
    int stepUntilPlayable(int maxFrames = 600)
    {
        return engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, maxFrames);
    }

    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    // A touch from the shooter along `aim`, held and released (the release fires).
    void shoot(const engine::Vec2& aim)
    {
        const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + aim;
        dispatcher()->injectTouchBegan(1, at.x, at.y);
        dispatcher()->injectTouchEnded(1, at.x, at.y);
    }

    // Kind of every slot, rows top first.
    std::vector<std::vector<int>> kinds() const
    {
        std::vector<std::vector<int>> out;
        for (const auto& row : board->grid) {
            std::vector<int> kinds;
            for (const NodeBubble* node : row) {
                kinds.push_back(node == nullptr ? -1 : node->type);
            }
            out.push_back(kinds);
        }
        return out;
    }

    std::shared_ptr<engine::RecordingHostBridge> host;
    LayerBubbleBoard* board = nullptr;
};

} // namespace board_test
