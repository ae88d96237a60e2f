// Into a level and out again as a player goes: the home map's level-start popup, the level won by
// touches and the won screen's continue back home with the level, stars and coins saved; and a
// level lost, which costs one life however the lost screen is tapped.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "LevelFlowTestSupport.h"
#include "board/TouchPlayer.h"
#include "build/LayerVilla.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerLevelWin.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/ScenePlay.h"
#include "stores/ItemCoins.h"
#include "stores/LayerLives.h"
#include "stores/PopupLayer.h"
#include "stores/StarProgressBar.h"

namespace {

class LevelRoundTrip : public level_flow_test::LevelFlowTest {
protected:
    void SetUp() override
    {
        LevelFlowTest::SetUp();
        clearPlay();
    }
    void TearDown() override
    {
        clearPlay();
        LevelFlowTest::TearDown();
    }
    // These statics are not among those that `resetStatics` covers, so they are cleared here,
    // before a test and again after it.
    static void clearPlay()
    {
        LayerBubbleHud::coinsCount = 0;
        StarProgressBar::score = 0;
        StarProgressBar::starsCount = 0;
        LayerLevelWin::continuesThisRun = 0;
        LayerLevelLose::totalBubbleCount = 0;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

    // Fills the board's random pool with the same 20000 numbers in each run. The unsigned
    // arithmetic wraps at 2^32 by definition, and the shift drops one bit so that the result fits
    // a non-negative `int`: the first seed becomes 87935527 and the first entry 43967763. It
    // appends, so it relies on `resetStatics` having emptied the pool.
    void fillPool()
    {
        std::uint32_t seed = 2024;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }
    // The home map with the level-start popup opened by its play button.
    LayerLevelStart* openStartPopup()
    {
        engine::Director::getInstance()->replaceScene(SceneHome::createScene());
        step(2);
        auto* home = dynamic_cast<SceneHome*>(running());
        // An `ASSERT` cannot be used in a function that returns a value, hence the `EXPECT`
        // followed by an explicit return.
        EXPECT_NE(home, nullptr);
        if (home == nullptr) {
            return nullptr;
        }
        home->setPlayEnabled(true);
        tapNode(home->playButton());
        step(30);
        return dynamic_cast<LayerLevelStart*>(home->getChildByName(stringTableEntry(187)));
    }
    // Frames until the play scene runs with its board taking touches.
    LayerBubbleBoard* waitForBoard()
    {
        const int frames = engine::test::stepUntil(
            [] {
                return dynamic_cast<ScenePlay*>(running()) != nullptr && LayerBubbleBoard::instance != nullptr &&
                       !LayerBubbleBoard::instance->touchBlocker->isEnabled();
            },
            900);
        return frames < 0 ? nullptr : LayerBubbleBoard::instance;
    }
    static engine::Node* playButton(LayerLevelStart* popup) { return popup->panel()->getChildByName("ButtonPlay"); }
};

TEST_F(LevelRoundTrip, LevelOneIsEnteredFromItsPopupWonByTouchesAndSavedOnTheWayHome)
{
    LevelData::setCurrentLevel(1);
    // Brings the balance to exactly 500 whatever it was: from 5000 this adds -4500.
    ItemCoins::addCoins(500 - ItemCoins::coins());
    LayerLives::setLivesCount(5);
    // Fixes `std::rand` as `fillPool` fixes the board's pool, so the level plays out from the same
    // numbers in each run.
    std::srand(7);
    fillPool();

    LayerLevelStart* popup = openStartPopup();
    tapNode(playButton(popup));
    // A second tap on the same button stands for an impatient player; it must neither disturb the
    // start nor cost a life.
    tapNode(playButton(popup));
    LayerBubbleBoard* board = waitForBoard();
    ASSERT_NE(board, nullptr) << "play starts the level";
    EXPECT_EQ(LayerLives::livesCount(), 5) << "a won level costs no life";

    board_test::TouchPlayer player(board);
    // The limit of 40 shots ends the loop even if the level is never won, and the assertion after
    // it then reports the failure.
    for (int shot = 0; shot < 40 && !board->levelWon; ++shot) {
        const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + player.chooseAim();
        // `chooseAim` gives an offset, so it is added to the position of the bubble about to be
        // shot.
        dispatcher()->injectTouchBegan(1, at.x, at.y);
        dispatcher()->injectTouchEnded(1, at.x, at.y);
        // Waits for the board to settle: a touch sent while the blocker is still on would not be a
        // shot. A win ends the wait as well, since no further shot is needed then.
        engine::test::stepUntil([board] { return board->levelWon || !board->touchBlocker->isEnabled(); }, 1800);
    }
    ASSERT_TRUE(board->levelWon);
    ASSERT_GT(engine::test::stepUntil([board] { return board->winScreenShown; }, 1200), 0);
    const int collected = LayerBubbleHud::coinsCount;
    EXPECT_GE(collected, 10 * LayerBubbleBoard::bottomLeftBubble) << "ten coins for every shot left";
    // Keeps the check above from passing emptily, as with 0 shots left it would ask for no coins
    // at all.
    EXPECT_GT(LayerBubbleBoard::bottomLeftBubble, 0);
    auto* screen = dynamic_cast<LayerLevelWin*>(board->getChildByName(stringTableEntry(1534)));
    ASSERT_NE(screen, nullptr);
    const int stars = StarProgressBar::starsReached();
    EXPECT_GE(stars, 1);
    // With 150 coins collected this is 500 + 150 + 100 = 750. It is checked before any button is
    // tapped, so the payment cannot depend on how the player leaves the screen.
    EXPECT_EQ(ItemCoins::coins(), 500 + collected + 100) << "the field's coins and level 1's bonus, paid with the win";
    step(60 * 5);
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        shown += screen->star(i) != nullptr && screen->star(i)->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, stars);

    tapNode(screen->continueButton());
    // Tapping the second way out as well must not move the level on twice: it goes from 1 to 2,
    // not 3, and the coins are not paid again.
    tapNode(screen->nextButton());
    ASSERT_GT(engine::test::stepUntil([] { return dynamic_cast<SceneHome*>(running()) != nullptr; }, 300), 0);
    EXPECT_EQ(SceneHome::fromType, kEnterAfterWin);
    EXPECT_EQ(getSavedInt("levelId", 0), 2) << "one level on, also after two taps";
    EXPECT_EQ(LayerVilla::villaStars(), stars);
    EXPECT_EQ(ItemCoins::coins(), 500 + collected + 100);
    EXPECT_EQ(LayerLives::livesCount(), 5);
}

TEST_F(LevelRoundTrip, PlayWithoutALifeOpensTheRefillAndStartsNothing)
{
    LevelData::setCurrentLevel(1);
    LayerLives::setLivesCount(0);
    LayerLevelStart* popup = openStartPopup();
    tapNode(playButton(popup));
    // Gives a wrongly started level time to replace the map before the scene is checked.
    step(60);
    EXPECT_NE(dynamic_cast<SceneHome*>(running()), nullptr);
    EXPECT_NE(running()->getChildByName("LayerLivesRefill"), nullptr);
}

class LevelLost : public LevelRoundTrip {
protected:
    // Plays level 1 just far enough to lose it: one shot straight up, then giving up. Starting
    // from 5 lives, the tests expect 4 afterwards, although the notification is posted twice.
    // Returns null when the board or the lost screen does not appear, so callers assert on it
    // first.
    LayerLevelLose* loseAfterAShot()
    {
        LevelData::setCurrentLevel(1);
        LayerLives::setLivesCount(5);
        fillPool();
        engine::Director::getInstance()->replaceScene(ScenePlay::createScene());
        LayerBubbleBoard* board = waitForBoard();
        EXPECT_NE(board, nullptr);
        if (board == nullptr) {
            return nullptr;
        }
        const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + engine::Vec2(0.0f, 300.0f);
        dispatcher()->injectTouchBegan(1, at.x, at.y);
        dispatcher()->injectTouchEnded(1, at.x, at.y);
        step(120);
        EXPECT_TRUE(LayerQuitLevel::hasShot);
        // What the quit confirmation posts once the player gives up after a shot; twice, as a
        // double tap would.
        engine::NotificationCenter::getInstance()->postNotification("show_lose");
        engine::NotificationCenter::getInstance()->postNotification("show_lose");
        step(30);
        return dynamic_cast<LayerLevelLose*>(running()->getChildByName("LayerLose"));
    }
};

TEST_F(LevelLost, LeavingTheLostScreenPaysOneLifeAndKeepsTheLevel)
{
    LayerLevelLose* lost = loseAfterAShot();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(LayerLives::livesCount(), 4);
    tapNode(lost->leaveButton());
    // Both ways out are tapped in a row; the first one decides, so the player ends on the map and
    // not in a start popup, with no second life taken.
    tapNode(lost->retryButton());
    ASSERT_GT(engine::test::stepUntil([] { return dynamic_cast<SceneHome*>(running()) != nullptr; }, 300), 0);
    EXPECT_EQ(SceneHome::fromType, kEnterAfterLeavingLevel);
    EXPECT_EQ(LayerLives::livesCount(), 4);
    // The fallback is 1 as well, so this rules out a saved move to level 2 and does not ask for
    // the key to be present.
    EXPECT_EQ(getSavedInt("levelId", 1), 1);
}

TEST_F(LevelLost, ARetryOpensOneStartPopupWhoseCloseGoesHome)
{
    LayerLevelLose* lost = loseAfterAShot();
    ASSERT_NE(lost, nullptr);
    engine::Scene* play = running();
    tapNode(lost->retryButton());
    tapNode(lost->retryButton());
    step(30);
    EXPECT_EQ(running()->getChildByName("LayerLose"), nullptr);
    int popups = 0;
    LayerLevelStart* popup = nullptr;
    // Counts the children by hand, because a lookup by name returns a single node and would hide a
    // second popup opened by the double tap.
    for (engine::Node* child : play->getChildren()) {
        if (child->getName() == stringTableEntry(187)) {
            ++popups;
            popup = dynamic_cast<LayerLevelStart*>(child);
        }
    }
    ASSERT_EQ(popups, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->returnToMapOnClose);
    tapNode(popup->panel()->getChildByName("ButtonClose"));
    ASSERT_GT(engine::test::stepUntil([] { return dynamic_cast<SceneHome*>(running()) != nullptr; }, 300), 0);
    EXPECT_EQ(SceneHome::fromType, kEnterAfterLeavingLevel);
    // The life was paid when the level was lost; neither the retry nor closing its popup takes
    // another.
    EXPECT_EQ(LayerLives::livesCount(), 4);
}

} // namespace
