/*
 * Tests what surrounds the drops on the jackpot board: the good button and its bar, the visitor,
 * bought coin packs, the coin store, the video button and the way back home. Most tests prepare
 * the save or a static flag first and open the board afterwards, since opening is when it takes up
 * that state. Requests from outside arrive as notifications, and a running drop holds back both
 * the store and the back button.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WheelsTestSupport.h"
#include "common/LayerMessage.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "store/LayerCoinStore.h"
#include "stores/ItemCoins.h"

namespace {

class JackpotPanels : public wheels_test::WheelsTest {
protected:
    void SetUp() override
    {
        WheelsTest::SetUp();
        startJackpot();
    }

    // Calls the handler directly, so a press gets through even while the button is disabled, which
    // a tap might not do.
    void pressGood() { board->onGoodButton(board->goodButton(), engine::ui::Widget::TouchEventType::ENDED); }

    GameJackpot* board = nullptr;
};

TEST_F(JackpotPanels, TheGoodButtonCountsOnceEveryThreeHours)
{
    struct Case {
        int pressedAgo; // 0: never pressed
        bool counts;
    };
    for (const Case c : {Case{10799, false}, Case{10800, true}, Case{0, true}}) {
        // With one step already saved, a press that counts gives 2 and one that does not leaves 1.
        // The wait is over at exactly 10800 s, and a saved time of 0 stands for no press yet. The
        // sound plays and the button goes off in both cases.
        setSavedInt("goodPercentIndex", 1);
        setSavedInt("JackpotGoodTime", c.pressedAgo == 0 ? 0 : gameClockSeconds() - c.pressedAgo);
        board = openJackpot();
        EXPECT_EQ(board->goodButton()->isEnabled(), c.counts);
        const int sounds = soundCount("tf_win_pet");
        pressGood();
        EXPECT_EQ(soundCount("tf_win_pet"), sounds + 1);
        EXPECT_EQ(getSavedInt("goodPercentIndex", 0), c.counts ? 2 : 1) << c.pressedAgo;
        EXPECT_FALSE(board->goodButton()->isEnabled());
    }
}

TEST_F(JackpotPanels, TheFourthStepOfTheBarPaysAFreeDropAndEmptiesIt)
{
    board = openJackpot();
    EXPECT_FLOAT_EQ(board->goodBar()->getPercent(), 0.0f);
    const float expected[3] = {25.25f, 50.50f, 73.23f};
    for (float percent : expected) {
        pressGood();
        EXPECT_NEAR(board->goodBar()->getPercent(), percent, 0.01f);
        // Moves the clock by the full three hours so that the next press counts. It runs after the
        // third press too, which makes the fourth one valid.
        advance(10800);
    }
    EXPECT_EQ(GameJackpot::freeDrops(), 0);
    pressGood();
    EXPECT_EQ(GameJackpot::freeDrops(), 1);
    EXPECT_EQ(getSavedInt("goodPercentIndex", -1), 0);
    EXPECT_EQ(getSavedInt("JackpotGoodTime", 0), gameClockSeconds());
    EXPECT_EQ(board->lastOutcome(), 9);
    step();
    // The saved step is already 0 here, yet the bar first shows the full fourth step and empties
    // only afterwards.
    EXPECT_NEAR(board->goodBar()->getPercent(), 100.5f, 1.0f);
    stepSeconds(2.6f);
    EXPECT_FLOAT_EQ(board->goodBar()->getPercent(), 0.0f);
    // A strange saved step count shows as a bar clamped to its four steps.
    EXPECT_NEAR(GameJackpot::goodBarPercent(9), 100.5f, 0.01f);
    EXPECT_FLOAT_EQ(GameJackpot::goodBarPercent(-3), 0.0f);
}

TEST_F(JackpotPanels, TheVisitorIsDrawnOnceAndKept)
{
    std::srand(3);
    board = openJackpot();
    const int guest = getSavedInt("guestIndex", -1);
    ASSERT_GE(guest, 0);
    ASSERT_LT(guest, 30);
    board = openJackpot();
    EXPECT_EQ(getSavedInt("guestIndex", -1), guest);
    auto* label = dynamic_cast<engine::ui::Text*>(board->findChildByName(name(732)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Guest " + std::to_string(guest));
    // The avatar follows from the guest number modulo 3, so guest 7 takes the second picture. It
    // is looked for among the holder's children by its file name.
    const char* avatars[3] = {"than_third.png", "inte_grey.png", "inte_yellow.png"};
    const engine::Node* holder = board->findChildByName(name(736));
    bool found = false;
    for (const engine::Node* child : holder->getChildren()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
            found = found || sprite->getResourceName().find(avatars[guest % 3]) != std::string::npos;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(JackpotPanels, CoinPacksBoughtOnTheBoardArriveOneASecondInTheirOrder)
{
    const int coins = ItemCoins::coins();
    // Pack 2 is recorded before pack 1, but they arrive by product number, one a second. Product
    // numbers start at 1 and productCoins at 0, so pack 1 pays productCoins[0].
    LayerCoinStore::recordPurchase(2, true);
    LayerCoinStore::recordPurchase(1, true);
    board = openJackpot();
    stepSeconds(1.0f);
    EXPECT_EQ(ItemCoins::coins(), coins + LayerCoinStore::productCoins[0]);
    EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(1));
    EXPECT_TRUE(LayerCoinStore::hasPendingPurchase(2));
    stepSeconds(1.0f);
    EXPECT_EQ(ItemCoins::coins(), coins + LayerCoinStore::productCoins[0] + LayerCoinStore::productCoins[1]);
    int notices = 0;
    for (const engine::Node* child : board->getChildren()) {
        notices += dynamic_cast<const LayerMessage*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(notices, 2);
}

TEST_F(JackpotPanels, TheStoreOpensOnRequestButNotDuringADrop)
{
    board = openJackpot();
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    EXPECT_NE(board->getChildByName(name(3431)), nullptr);
    board->getChildByName(name(3431))->removeFromParent();
    setSavedInt("dropFreeCount", 1);
    tapNode(board->dropButton());
    // The board is busy from the press itself, before the ball is released, so the store is
    // refused during that wait as well.
    ASSERT_TRUE(board->isBusy());
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    EXPECT_EQ(board->getChildByName(name(3431)), nullptr);
}

TEST_F(JackpotPanels, TheVideoButtonAsksForAJackpotVideoWhenOneIsReady)
{
    board = openJackpot();
    EXPECT_FALSE(board->videoButton()->isEnabled());
    VideoAdBridge::isReady = true;
    // The flag is set before this second board opens, and it is this board's button that is
    // enabled.
    board = openJackpot();
    ASSERT_TRUE(board->videoButton()->isEnabled());
    tapNode(board->videoButton());
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoJackpotDrops);
    EXPECT_EQ(host->messages().back(), 8);
}

TEST_F(JackpotPanels, BackGoesToTheHomeMapButNotDuringADrop)
{
    setSavedInt("dropFreeCount", 1);
    board = openJackpot();
    tapNode(board->dropButton());
    tapNode(board->backButton());
    stepSeconds(1.0f);
    EXPECT_EQ(jackpotOf(engine::Director::getInstance()->getRunningScene()), board);

    // Ends the drop without an outcome, so the same back button works on the next tap.
    board->resetBall();
    tapNode(board->backButton());
    stepSeconds(1.0f);
    EXPECT_NE(dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(SceneHome::fromType, kEnterFromMiniGame);
}

TEST_F(JackpotPanels, TheLabelsTakeTheirTexts)
{
    board = openJackpot();
    auto text = [this](int entry) {
        auto* label = dynamic_cast<engine::ui::Text*>(board->findChildByName(name(entry)));
        // A label that is not found gives a text that fails the comparison instead of a call on a
        // null pointer.
        return label != nullptr ? label->getString() : std::string("(missing)");
    };
    EXPECT_EQ(text(715), getStringById(320));
    EXPECT_EQ(text(226), getStringById(325));
    EXPECT_EQ(text(766), getStringById(331));
}

} // namespace
