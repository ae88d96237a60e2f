// The desktop host's switch that opens the level editor instead of the play field.

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "editor/LevelEditorLayer.h"
#include "editor/SceneLevelEditor.h"
#include "engine/scene/Director.h"

namespace {

using host_test::HeadlessHost;

TEST(HostEditor, TheSwitchOpensTheEditorOnTheLevelItNames)
{
    engine_test::ScratchFolder folder;
    HostOptions options;
    options.headless = true;
    options.editorLevel = 852;
    // Both folders lie inside the scratch folder, which is declared before the host and so
    // outlives it. The names are joined on directly, so path() has to end in a separator.
    options.saveDir = folder.path() + "save";
    options.shotsDir = folder.path() + "shots";
    HeadlessHost host(options);
    ASSERT_TRUE(host.started);
    host->stepFrames(2);
    EXPECT_NE(dynamic_cast<SceneLevelEditor*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    // The assertion stops the test on a null instance, which the next two lines would dereference.
    ASSERT_NE(LevelEditorLayer::instance, nullptr);
    EXPECT_EQ(LevelEditorLayer::instance->levelNumber, 852);
    EXPECT_GT(LevelEditorLayer::instance->rows, 0) << "the shipped line-format level is laid out";
}

TEST(HostEditor, TheSwitchTakesOnlyALevelNumberFromOne)
{
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int level;
    };
    // The first argument stands for the program name, as in main. 851 is accepted, while zero, a
    // word and a missing value are refused; the level of a refused case is not compared, only that
    // an error text was given.
    const Case cases[] = {
        {{"host", "--editor", "851"}, true, 851},
        {{"host", "--editor", "0"}, false, 0},
        {{"host", "--editor", "seven"}, false, 0},
        {{"host", "--editor"}, false, 0},
    };
    for (const Case& c : cases) {
        HostOptions options;
        std::string error;
        EXPECT_EQ(options.parse(static_cast<int>(c.args.size()), c.args.data(), &error), c.ok) << c.args.back();
        if (c.ok) {
            EXPECT_EQ(options.editorLevel, c.level);
        } else {
            EXPECT_FALSE(error.empty()) << c.args.back();
        }
    }
}

} // namespace
