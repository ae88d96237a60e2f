// Plays that once ended where no tap and no back key got the player out, replayed from their touch
// scripts (tests/host/replays/). What the player has is asserted on the frame's draw list and the
// saved game: a closed popup is drawn no more, the next screen shows, the shot counts, and a
// level that does not start costs nothing.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "SceneProbe.h"
#include "board/LayerBubbleBoard.h"
#include "board/StartBoosters.h"
#include "board/nodes/NodeBubble.h"
#include "engine/DrawnFrame.h"
#include "engine/ServiceTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamDashMap.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"

namespace {

using engine::test::DrawnFrame;

class SoftLockReplay : public ::testing::Test {
protected:
    // Each replay runs in a process of its own, as bubble_desktop plays a script: the library's
    // statics start as at a fresh load (the pool's running frame time, the event counters), not as
    // the plays before it in this program left them. `body` runs in the child; its failures are
    // reported there and fail the test here.
    void inItsOwnProcess(const std::function<void()>& body)
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                body();
                // The exit skips every destructor: the host's scratch folders go first.
                host.reset();
                const bool failed = reportFailures();
                std::_Exit(failed ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }

    // A child's failures go to its error output, which the test shows when the child fails.
    static bool reportFailures()
    {
        const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result->total_part_count(); ++i) {
            const ::testing::TestPartResult& part = result->GetTestPartResult(i);
            if (part.failed()) {
                std::fprintf(stderr, "%s:%d: %s\n", part.file_name() != nullptr ? part.file_name() : "?",
                             part.line_number(), part.message());
            }
        }
        std::fflush(stderr);
        return ::testing::Test::HasFailure();
    }

    void play(const char* script)
    {
        HostOptions options;
        options.headless = true;
        options.script = std::string(GAME_SOURCE_DIR) + "/tests/host/replays/" + script;
        host = std::make_unique<host_test::HeadlessHost>(options);
        ASSERT_TRUE(host->started);
    }
    // Every level from 1 to 3000 ships: an empty file found before the shipped one reads as a
    // missing one does.
    void readAsMissing(const std::string& name)
    {
        const std::string path = missing.file(name);
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        engine_test::writeFile(path, "");
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), missing.path());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
    // Plays the script on to the end of `frame`.
    void playTo(int frame) { (*host)->stepFrames(frame - (*host)->frame()); }
    void playToEnd() { playTo((*host)->script().lastFrame()); }

    static int shotsLeft()
    {
        const LayerBubbleBoard* board = LayerBubbleBoard::instance;
        return board != nullptr && board->shotsCounter != nullptr ? board->shotsCounter->count : -1;
    }
    static bool onTheMap() { return dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()) != nullptr; }
    // The first node of class T in the running scene.
    template <typename T>
    static T* find(const engine::Node* from = nullptr)
    {
        if (from == nullptr) {
            from = engine::Director::getInstance()->getRunningScene();
        }
        for (engine::Node* child : from->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
            if (T* deeper = find<T>(child)) {
                return deeper;
            }
        }
        return nullptr;
    }

    std::unique_ptr<host_test::HeadlessHost> host;
    engine_test::ScratchFolder missing;
};

TEST_F(SoftLockReplay, TheOutOfMovesOfferGoesOnceBoughtAndTheFieldTakesShotsAgain)
{
    inItsOwnProcess([&] {
        play("out-of-moves-buy.txt");
        playTo(3040);
        engine::RefPtr<LayerOutOfMoves> offer(find<LayerOutOfMoves>());
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(DrawnFrame().showsText("Out of moves"));
        const int coins = ItemCoins::coins();
        const int items = ItemInventory::itemCount(kItemExtraMoves);

        playTo(3250);
        const DrawnFrame bought;
        EXPECT_FALSE(bought.showsAnythingOf(offer.get())) << "the offer is gone from the screen";
        EXPECT_FALSE(bought.showsText("Out of moves"));
        EXPECT_EQ(shotsLeft(), 5);
        EXPECT_EQ((items - ItemInventory::itemCount(kItemExtraMoves)) + (coins - ItemCoins::coins() > 0 ? 1 : 0), 1)
            << "paid once, with an item or with coins";

        // A tap where Give up stood and a drag up the field: two shots.
        playToEnd();
        EXPECT_EQ(shotsLeft(), 3);
        EXPECT_FALSE(DrawnFrame().showsAnythingOf(offer.get()));
    });
}

// Found by the player: shots fired as soon as the continue is bought, while its shots still fly
// to the counter, left the launcher empty with shots on the counter, and no shot was taken again.
TEST_F(SoftLockReplay, ShotsFiredWhileABoughtContinueFliesInLeaveTheFieldPlayable)
{
    inItsOwnProcess([&] {
        play("continue-shots-in-flight.txt");
        // Bought at frame 1387; the first drag comes before any bought shot is in.
        playTo(1428);
        EXPECT_FALSE(DrawnFrame().showsText("Out of moves"));
        EXPECT_EQ(shotsLeft(), 0);

        playToEnd();
        const LayerBubbleBoard* board = LayerBubbleBoard::instance;
        ASSERT_NE(board, nullptr);
        EXPECT_LT(shotsLeft(), 5) << "the drags once the shots were in were shots";
        EXPECT_GT(shotsLeft(), 0);
        ASSERT_FALSE(board->shooterQueue.empty());
        const NodeBubble* loaded = board->shooterQueue.front();
        EXPECT_NE(loaded->type, BubbleEmpty) << "a ball is loaded for the shots on the counter";
        EXPECT_TRUE(DrawnFrame().showsAnythingOf(loaded));
        SceneProbe probe;
        probe.probe();
        EXPECT_TRUE(std::any_of(probe.targets().begin(), probe.targets().end(),
                                [&](const SceneProbe::Target& target) { return target.node == board; }))
            << "the field takes touches: " << probe.describeTargets();
    });
}

// Found by the player's walk of the home map: the dream dash screen's close opened the map over
// it and left it there, the map's close showed it again, and each close opened the other.
TEST_F(SoftLockReplay, TheDreamDashMapsCloseLeadsBackToTheHomeMap)
{
    inItsOwnProcess([&] {
        play("dream-dash-close-loop.txt");
        // The screen's close: the map over it, the screen left under it.
        playTo(3840);
        ASSERT_NE(find<LayerDreamDashMap>(), nullptr);
        EXPECT_NE(find<LayerDreamDash>(), nullptr);
        SceneProbe probe;
        probe.probe();
        ASSERT_FALSE(probe.targets().empty());
        EXPECT_EQ(probe.targets().front().layerType, "LayerDreamDashMap");

        // The map's close: back on the home map, with nothing of the event left on it.
        playToEnd();
        EXPECT_EQ(find<LayerDreamDashMap>(), nullptr);
        EXPECT_EQ(find<LayerDreamDash>(), nullptr);
        probe.probe();
        ASSERT_FALSE(probe.targets().empty());
        EXPECT_EQ(probe.targets().front().layerType, "SceneHome") << probe.describeTargets();
        EXPECT_TRUE(onTheMap());
    });
}

TEST_F(SoftLockReplay, GivingUpLeavesTheLostScreenAloneAndItsHomeButtonLeadsToTheMap)
{
    inItsOwnProcess([&] {
        play("out-of-moves-give-up.txt");
        playTo(3040);
        engine::RefPtr<LayerOutOfMoves> offer(find<LayerOutOfMoves>());
        ASSERT_NE(offer, nullptr);
        const int lives = LayerLives::livesCount();

        playTo(3500);
        const DrawnFrame lost;
        EXPECT_FALSE(lost.showsAnythingOf(offer.get())) << "the offer is not left under the prompt and the lost screen";
        EXPECT_FALSE(lost.showsText("Out of moves"));
        EXPECT_TRUE(lost.showsText("Level failed"));
        EXPECT_NE(find<LayerLevelLose>(), nullptr);
        EXPECT_EQ(LayerLives::livesCount(), lives - 1) << "the lost level takes one life";

        playToEnd();
        EXPECT_TRUE(onTheMap());
        EXPECT_FALSE(DrawnFrame().showsText("Level failed"));
        EXPECT_EQ(LayerLives::livesCount(), lives - 1);
    });
}

TEST_F(SoftLockReplay, TheWonPanelShowsOnTheScreenAndItsCollectButtonLeadsToTheMap)
{
    inItsOwnProcess([&] {
        play("level2-won-no-exit.txt");
        playTo(3900);
        const DrawnFrame won;
        for (const char* text : {"Total coins", "Level coins", "Bonus coins", "Collect"}) {
            EXPECT_TRUE(won.showsText(text)) << text;
        }
        EXPECT_EQ(LevelData::currentLevel(), 2) << "not continued yet";
        const int coins = ItemCoins::coins();

        // Taps beside the panel and the back key leave it as it is.
        playTo(6000);
        EXPECT_TRUE(DrawnFrame().showsText("Collect"));
        playToEnd();
        EXPECT_TRUE(onTheMap());
        EXPECT_FALSE(DrawnFrame().showsText("Collect"));
        EXPECT_EQ(LevelData::currentLevel(), 3);
        EXPECT_EQ(ItemCoins::coins(), coins) << "the win's coins were paid once, when it was shown";
    });
}

TEST_F(SoftLockReplay, ALevelWithoutAFileDoesNotStartCostsNothingAndLeavesThePlayerOnTheMap)
{
    inItsOwnProcess([&] {
        play("level500-no-file.txt");
        readAsMissing("worse/litter_500.data");
        playTo(460);
        ASSERT_TRUE(onTheMap());
        const int lives = LayerLives::livesCount();
        const int coins = ItemCoins::coins();
        std::vector<int> boosters;
        for (const StartBooster& booster : kStartBoosters) {
            boosters.push_back(ItemInventory::itemCount(booster.item));
        }

        playToEnd();
        EXPECT_TRUE(onTheMap()) << "the play scene does not stay";
        EXPECT_EQ(LayerBubbleBoard::instance, nullptr);
        EXPECT_EQ(LevelData::currentLevel(), 500);
        EXPECT_EQ(LayerLives::livesCount(), lives);
        EXPECT_EQ(ItemCoins::coins(), coins);
        for (std::size_t i = 0; i < boosters.size(); ++i) {
            EXPECT_EQ(ItemInventory::itemCount(kStartBoosters[i].item), boosters[i]) << "booster " << i;
        }
    });
}

TEST_F(SoftLockReplay, TheSwapGuideEndsOnTheTapItAsksForAndAShotInRangeCounts)
{
    inItsOwnProcess([&] {
        play("level2-guide-ignores-shots.txt");
        playTo(480);
        EXPECT_TRUE(DrawnFrame().showsText("Tap your bubble")) << "the guide says what ends it";
        const int shots = shotsLeft();

        playTo(560);
        EXPECT_FALSE(DrawnFrame().showsText("Tap your bubble"));
        playTo(4990);
        EXPECT_EQ(shotsLeft(), shots) << "shots 70 degrees off straight up are beyond the aim";
        playToEnd();
        EXPECT_EQ(shotsLeft(), shots - 1);
    });
}

struct FieldShot {
    const char* script;
    int level;
    int shotsBefore;
};

void PrintTo(const FieldShot& shot, std::ostream* out)
{
    *out << shot.script;
}

class FieldShots : public SoftLockReplay, public ::testing::WithParamInterface<FieldShot> {};

TEST_P(FieldShots, TheLevelOpensOnItsFieldAndTheShotCounts)
{
    inItsOwnProcess([&] {
        play(GetParam().script);
        playTo(700);
        ASSERT_NE(LayerBubbleBoard::instance, nullptr);
        EXPECT_EQ(LevelData::currentLevel(), GetParam().level);
        EXPECT_FALSE(LayerBubbleBoard::instance->levelWon) << "the level is not over before its first shot";
        EXPECT_EQ(shotsLeft(), GetParam().shotsBefore);
        playToEnd();
        EXPECT_FALSE(LayerBubbleBoard::instance->levelWon);
        EXPECT_EQ(shotsLeft(), GetParam().shotsBefore - 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldShots,
                         ::testing::Values(FieldShot{"level852-dark-field.txt", 852, 32},
                                           FieldShot{"level2001-shot-ignored.txt", 2001, 80}),
                         [](const ::testing::TestParamInfo<FieldShot>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

} // namespace
