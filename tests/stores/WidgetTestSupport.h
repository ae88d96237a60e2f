#pragma once

// Shared by the tests of the home and level widgets: the common screen fixture (a running scene,
// a fresh saved game, the shipped layouts on the search path) with the language table loaded, a
// fixed clock, and helpers to touch a node as a player would and to record notifications.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/Language.h"
#include "common/ScreenTestSupport.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/base/Clock.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "StoresTestSupport.h"

namespace stores_test {

class WidgetTest : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        common_test::ScreenTest::SetUp();
        resetStoreStatics();
        TextTable::clearCache();
        loadLanguageTable();
        setDate(2026, 3, 10, 12, 0, 0);
        std::srand(1);
    }

    void TearDown() override
    {
        common_test::ScreenTest::TearDown();
        engine::Clock::useSystemClock();
    }

    static void setDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        common_test::fixClockAt(year, month, day, hour, minute, second);
    }

    // The app stops and starts again: the settings store is closed and read back from its file.
    void restartSavedGame()
    {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::openAt(folder.file("settings.db"));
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
        const engine::Vec2 centre = screenPosition(node);
        tapAt(centre.x, centre.y, id);
    }
    void tapAt(float x, float y, int id = 1)
    {
        touchDown(x, y, id);
        step();
        touchUp(x, y, id);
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

private:
    std::vector<std::unique_ptr<int>> _counts;
};

} // namespace stores_test
