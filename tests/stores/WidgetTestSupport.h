#pragma once

// Shared by the tests of the home and level widgets: a fresh saved game, a running scene, the
// shipped layouts on the search path, a fixed clock, and helpers to touch a node as a player
// would and to record notifications.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/CommonTestSupport.h"
#include "common/Language.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/AudioEngine.h"
#include "engine/CSLoader.h"
#include "engine/Clock.h"
#include "engine/EngineTestFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "level_data/LevelData.h"

namespace stores_test {

class WidgetTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        engine::test::EngineTest::SetUp();
        char pattern[] = "/tmp/stores-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        _folder = made;
        engine::FileUtils::getInstance()->setWritablePath(_folder + "/");
        engine::UserDefault::openAt(_folder + "/settings.db");
        engine::UserDefault::getInstance()->clear();
        _savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/", _folder + "/"});
        engine::CSLoader::getInstance()->purgeCache();
        engine::AudioEngine::getInstance()->clear();
        TextTable::clearCache();
        loadLanguageTable();
        setDate(2026, 3, 10, 12, 0, 0);
        std::srand(1);
    }

    void TearDown() override
    {
        engine::test::EngineTest::TearDown();
        engine::NotificationCenter::getInstance()->clear();
        engine::FileUtils::getInstance()->setSearchPaths(_savedSearchPaths);
        engine::Clock::useSystemClock();
        engine::UserDefault::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    static void setDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        common_test::fixClockAt(year, month, day, hour, minute, second);
    }

    // The app stops and starts again: the settings store is closed and read back from its file.
    void restartSavedGame()
    {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::openAt(_folder + "/settings.db");
    }

    // A file of the test's own, found through the search paths like a shipped one.
    void writeAsset(const std::string& name, const std::string& text)
    {
        std::ofstream out(_folder + "/" + name, std::ios::binary | std::ios::trunc);
        out << text;
    }

    static void setLevel(int level) { LevelData::setCurrentLevel(level); }

    // A shipped layout by string-table entry, added to the scene.
    engine::Node* loadLayout(int entry, engine::Node* parent = nullptr)
    {
        engine::Node* node = engine::CSLoader::createNode(stringTableEntry(entry));
        (parent != nullptr ? parent : scene)->addChild(node);
        return node;
    }

    // Presses and releases at the centre of `node` through the engine's touch dispatch, one
    // frame apart, as a finger would.
    void tapNode(const engine::Node* node, int id = 1)
    {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 centre = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        dispatcher()->injectTouchBegan(id, centre.x, centre.y);
        step();
        dispatcher()->injectTouchEnded(id, centre.x, centre.y);
        step();
    }
    void tapAt(float x, float y, int id = 1)
    {
        dispatcher()->injectTouchBegan(id, x, y);
        step();
        dispatcher()->injectTouchEnded(id, x, y);
        step();
    }

    // Steps frames for `seconds` at 60 a second.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Counts the posts of a notification from now on.
    int* countPosts(const std::string& name)
    {
        _counts.push_back(std::make_unique<int>(0));
        int* count = _counts.back().get();
        engine::NotificationCenter::getInstance()->addObserver(count, name, [count](engine::Ref*) { ++*count; });
        return count;
    }

    std::vector<std::string> soundsPlayed() const
    {
        std::vector<std::string> sounds;
        for (const auto& record : engine::AudioEngine::getInstance()->records()) {
            if (record.operation == engine::AudioEngine::Operation::PlayEffect) {
                sounds.push_back(record.file);
            }
        }
        return sounds;
    }

    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

private:
    std::string _folder;
    std::vector<std::string> _savedSearchPaths;
    std::vector<std::unique_ptr<int>> _counts;
};

} // namespace stores_test
