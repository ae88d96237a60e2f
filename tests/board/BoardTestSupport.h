#pragma once

// Shared by the tests of the cells and the play layer's services: a running scene with a field
// node to put cells on, the shipped resources on the search paths, a scratch saved game, the
// audio records cleared and every static the cells read set back to its start value.

#include <cstdlib>
#include <string>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "engine/EngineTestFixture.h"
#include "engine/ServiceTestSupport.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"

namespace board_test {

// A play layer with the layers its cells use and no level: what the cells' own tests need of it.
class BareBoard : public LayerBubbleBoard {
public:
    static BareBoard* create()
    {
        auto* board = new BareBoard();
        if (!board->init()) {
            delete board;
            return nullptr;
        }
        board->autorelease();
        return board;
    }
    bool init() override
    {
        if (!engine::Layer::init()) {
            return false;
        }
        instance = this;
        boardRoot = engine::Node::create();
        addChild(boardRoot);
        underLayer = engine::Node::create();
        boardRoot->addChild(underLayer, -100);
        bubbleScale = 1.0f;
        return true;
    }

protected:
    BareBoard() = default;
};

class BoardTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        engine::UserDefault::openAt(folder.file("settings.db"));
        engine::UserDefault::getInstance()->clear();
        LevelData::setCurrentLevel(20);
        resetStatics();
        field = addNode();
        topRoot = addNode();
        NodeBubble::nodeTopRoot = topRoot;
        engine::AudioEngine::getInstance()->clear();
        std::srand(1);
    }
    void TearDown() override
    {
        resetStatics();
        EngineTest::TearDown();
        engine::AudioEngine::getInstance()->clear();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(_savedSearchPaths);
    }

    static void resetStatics()
    {
        NodeBubble::bubbleSet = 0;
        NodeBubble::nodeTopRoot = nullptr;
        NodeBubble::nodeBottomRoot = nullptr;
        LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
        LayerBubbleBoard::rands.clear();
        LayerBubbleBoard::levelPlayTimes = 0;
        LevelData::levelSource = LevelData::kSourceLine;
        LevelData::randomColors.clear();
        LevelData::orderColors.clear();
    }

    // The cell on the field (the field holds it from now on).
    template <typename T>
    T* place(T* cell)
    {
        field->addChild(cell);
        return cell;
    }

    // The sound files played since the last call, in order.
    static std::vector<std::string> takeSounds()
    {
        std::vector<std::string> played;
        for (const auto& record : engine::AudioEngine::getInstance()->records()) {
            if (record.operation == engine::AudioEngine::Operation::PlayEffect) {
                played.push_back(record.file);
            }
        }
        engine::AudioEngine::getInstance()->clear();
        return played;
    }

    // How many children of `parent` carry `name`.
    static int countNamed(const engine::Node* parent, const std::string& name)
    {
        int count = 0;
        for (const engine::Node* child : parent->getChildren()) {
            count += child->getName() == name ? 1 : 0;
        }
        return count;
    }

    engine_test::ScratchFolder folder;
    // Placeholder pictures log a line each: kept here, not on the test output.
    engine_test::LogCapture log;
    engine::Node* field = nullptr;
    engine::Node* topRoot = nullptr;

private:
    std::vector<std::string> _savedSearchPaths;
};

} // namespace board_test
