/*
 * Checks the prompt that asks whether to leave for the monkey run, once over a pushed scene and
 * once on the game's only scene. Staying must change nothing; leaving marks where the player comes
 * from, brings up the home map and lets that open the run.
 */
#include "events/minigames/LayerMonkeyRunReturn.h"

#include "MiniGamesTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"

namespace {

class MonkeyRunReturnTest : public minigames_test::MiniGameTest {
protected:
    // The way home writes these two statics of SceneHome, and they would carry over into the next
    // test.
    void TearDown() override
    {
        SceneHome::fromType = kEnterAtStartUp;
        SceneHome::showLayerTimes = 0;
        MiniGameTest::TearDown();
    }
    // The prompt on a scene pushed over the game's.
    LayerMonkeyRunReturn* openOnPushedScene()
    {
        engine::Scene* pushed = engine::Scene::create();
        auto* prompt = LayerMonkeyRunReturn::create();
        pushed->addChild(prompt);
        engine::Director::getInstance()->pushScene(pushed);
        step(2);
        return prompt;
    }
};

TEST_F(MonkeyRunReturnTest, StayingKeepsTheSceneAndLeavingGoesHomeToTheRun)
{
    // The run is active only from level 3000 on, and the home map would not open it below that.
    setLevel(3000);
    startMonkeyRun();
    LayerMonkeyRunReturn* prompt = openOnPushedScene();
    engine::Scene* pushed = engine::Director::getInstance()->getRunningScene();
    tapNode(named(prompt->panel(), 2086));
    stepSeconds(0.5f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), pushed);
    EXPECT_FALSE(LayerMonkeyRun::isRestart);

    prompt = LayerMonkeyRunReturn::create();
    pushed->addChild(prompt);
    step();
    tapNode(named(prompt->panel(), 1840));
    stepSeconds(0.4f);
    EXPECT_EQ(SceneHome::fromType, kEnterFromMiniGame);
    stepSeconds(1.0f);
    auto* home = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(home, nullptr);
    // The home map opens the monkey run at once, which clears the flag.
    stepSeconds(1.0f);
    EXPECT_NE(dynamic_cast<LayerMonkeyRun*>(home->getChildByName(stringTableEntry(LayerMonkeyRun::kNameEntry))), nullptr);
    EXPECT_FALSE(LayerMonkeyRun::isRestart);
}

// Here no scene lies below to return to, so leaving has to put a home scene in place.
TEST_F(MonkeyRunReturnTest, LeavingTheOnlySceneDoesNotEndTheGame)
{
    auto* prompt = LayerMonkeyRunReturn::create();
    scene->addChild(prompt);
    tapNode(named(prompt->panel(), 1840));
    stepSeconds(1.5f);
    EXPECT_NE(dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

} // namespace
