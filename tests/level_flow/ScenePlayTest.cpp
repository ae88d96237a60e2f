// The play scene: its background by level, the play layer, the per-level flags, and its answers to
// the map, the level-lost screen, the coin store and a watched video.

#include <string>

#include "LevelFlowTestSupport.h"
#include "common/StringTable.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/ScenePlay.h"
#include "store/LayerCoinStore.h"

namespace {

// Runs the play scene through the director and drives it with posted notifications, then reads the
// result from the scene's children, the running scene and static flags. The current level is set
// before the scene is created, because the scene picks its background from it on creation.
// Notifications take effect at once on the scene's children, while scene changes and added moves
// need steps to pass before they can be checked.
class PlayScene : public level_flow_test::LevelFlowTest {
protected:
    ScenePlay* enter(int level)
    {
        LevelData::setCurrentLevel(level);
        auto* play = dynamic_cast<ScenePlay*>(ScenePlay::createScene());
        engine::Director::getInstance()->replaceScene(play);
        step(1);
        return play;
    }

    // Counts direct children only. A lookup by name yields a single node and could not show that a
    // second one had been added.
    static int childrenNamed(engine::Node* parent, const std::string& name)
    {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) {
            count += child->getName() == name ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PlayScene, TheBackgroundChangesEverySevenLevels)
{
    // Each picture lasts seven levels and there are twelve of them: 6 / 7 = 0, 7 / 7 = 1, 83 / 7 =
    // 11, and 84 / 7 = 12 wraps round to 0.
    for (const auto& [level, picture] : {std::pair{6, 0}, std::pair{7, 1}, std::pair{83, 11}, std::pair{84, 0}}) {
        SCOPED_TRACE(level);
        LevelData::setCurrentLevel(level);
        engine::Scene* play = ScenePlay::createScene();
        // The background is found by its place as the second child, so adding another child ahead
        // of it breaks this test.
        auto* background = dynamic_cast<engine::Sprite*>(play->getChildren().at(1));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getResourceName(), "reach/boldtype" + std::to_string(picture) + ".jpg");
        // With this anchor the position names the middle of the picture's top edge.
        EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
        EXPECT_EQ(background->getPosition(), engine::Vec2(360.0f, 1280.0f));
        EXPECT_EQ(background->getColor(), engine::Color3B(128, 128, 128));
    }
}

TEST_F(PlayScene, ANewLevelStartsItsFlagsAfresh)
{
    // These statics outlive a scene, so they are set to stale values first; otherwise the checks
    // below could pass without any reset.
    LayerOutOfMoves::purchaseCount = 3;
    LayerOutOfMoves::reopenOnCancel = true;
    LayerQuitLevelVideoOffer::hasShowAdd3 = true;
    LayerQuitLevel::hasShot = true;
    ScenePlay* play = enter(5);
    ASSERT_NE(play->playLayer(), nullptr);
    EXPECT_EQ(play->playLayer()->getParent(), play);
    EXPECT_EQ(LayerBubbleBoard::instance, play->playLayer());
    EXPECT_EQ(LayerOutOfMoves::purchaseCount, 0);
    EXPECT_FALSE(LayerOutOfMoves::reopenOnCancel);
    EXPECT_FALSE(LayerQuitLevelVideoOffer::hasShowAdd3);
    EXPECT_FALSE(LayerQuitLevel::hasShot);
    EXPECT_GE(LayerSettings::musicId, 0) << "the music plays";
}

TEST_F(PlayScene, OneCoinStoreAndOneLostScreenANotice)
{
    ScenePlay* play = enter(5);
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    EXPECT_EQ(childrenNamed(play, stringTableEntry(3431)), 1);
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    // Posted twice with no step between, so the second notice meets the screen the first one has
    // just added.
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    EXPECT_EQ(childrenNamed(play, "LayerLose"), 1) << "a second notice takes no second life";
    EXPECT_NE(dynamic_cast<LayerLevelLose*>(play->getChildByName("LayerLose")), nullptr);
}

TEST_F(PlayScene, LeavingFadesBackToTheMap)
{
    ScenePlay* play = enter(5);
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
    step(1);
    // One step in, a different scene is already running; the map itself takes over only after the
    // further steps.
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), play);
    step(36);
    EXPECT_NE(dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(PlayScene, AVideoForThreeBubblesAddsThemAndClosesItsOffer)
{
    for (bool offerOpen : {true, false}) {
        SCOPED_TRACE(offerOpen);
        ScenePlay* play = enter(5);
        LayerQuitLevelVideoOffer* offer = nullptr;
        if (offerOpen) {
            offer = LayerQuitLevelVideoOffer::create();
            play->addChild(offer, 0, stringTableEntry(3107));
        }
        // Read before the notice, since the later checks compare with this count and not with a
        // fixed number.
        const int shots = play->playLayer()->shotsCounter->count;
        // The notice carries no request of its own, so the type has to be set before it is posted.
        VideoAdBridge::type = kVideoThreeBubbles;
        engine::NotificationCenter::getInstance()->postNotification(VideoAdBridge::kWatchedNotification);
        if (offer != nullptr) {
            EXPECT_TRUE(offer->isClosing());
        }
        // The moves arrive with their bubbles.
        step(100);
        EXPECT_EQ(play->playLayer()->shotsCounter->count, shots + 3);
        // Another request's video is paid by whoever asked for it.
        VideoAdBridge::type = kVideoFreeCoins;
        engine::NotificationCenter::getInstance()->postNotification(VideoAdBridge::kWatchedNotification);
        EXPECT_EQ(play->playLayer()->shotsCounter->count, shots + 3);
    }
}

} // namespace
