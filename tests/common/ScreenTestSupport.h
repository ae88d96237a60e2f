#pragma once

// Screens of the common services under test: a running scene, a fresh saved game, the host
// recorder as the bridge, a silent audio engine, and a scratch folder searched before the shipped
// resources (so a test can lay its own layout over a shipped one, or use the shipped one).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CommonTestSupport.h"
#include "common/PlatformBridge.h"
#include "engine/ScreensTestSupport.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/Text.h"

namespace common_test {

class ScreenTest : public engine::test::ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({folder.path(), std::string(GAME_RES_DIR) + "/"});
        host = startSavedGameAndHost(folder);
        engine::AudioEngine::getInstance()->clear();
        setTallScreen(0);
    }
    void TearDown() override
    {
        ScreensTest::TearDown();
        setTallScreen(0);
        engine::NotificationCenter::getInstance()->clear();
        engine::AudioEngine::getInstance()->clear();
        endSavedGameAndHost();
    }

    // The sound effects played so far, by name ("postfix/<name>.ogg").
    static std::vector<std::string> soundsPlayed()
    {
        std::vector<std::string> names;
        for (const auto& record : engine::AudioEngine::getInstance()->records()) {
            if (record.operation == engine::AudioEngine::Operation::PlayEffect) {
                names.push_back(record.file);
            }
        }
        return names;
    }

    static int soundCount(const std::string& name)
    {
        const auto sounds = soundsPlayed();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "postfix/" + name + ".ogg"));
    }

    // Where a node lies on the screen, to touch it.
    static engine::Vec2 screenPosition(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    void tapNode(const engine::Node* node)
    {
        const engine::Vec2 at = screenPosition(node);
        tap(at.x, at.y);
    }

    std::shared_ptr<HostRecorder> host;
};

// A label of the layout kind: a text with a fit box.
inline engine::ui::Text* fitLabel(const std::string& box, float fontSize = 20.0f)
{
    engine::ui::Text* label = engine::ui::Text::create("", "", fontSize);
    label->setCustomProperty(box);
    return label;
}

} // namespace common_test
