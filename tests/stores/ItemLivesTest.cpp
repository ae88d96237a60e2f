/*
 * Attaches the lives widget and the double-coins widget to loaded layouts in a test scene and
 * checks their labels, visibility and popups. Each fixture's attach() keeps the loaded layout in a
 * member, and the lookup helpers search that layout by entry number, so attach() has to run before
 * them. Time is driven in two separate ways: engine::Clock::advance moves the game clock, and step
 * runs frames. A countdown check needs both, because the clock changes the value and the frames
 * let the widget redraw it.
 */
#include "stores/ItemLives.h"
#include "stores/ItemDoubleCoins.h"
#include "stores/LayerDoubleCoins.h"

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/SavedSettings.h"
#include "engine/ui/Text.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"
#include "stores/PopupLayer.h"
#include "WidgetTestSupport.h"

namespace {

class ItemLivesTest : public stores_test::WidgetTest {
protected:
    ItemLives* attach()
    {
        layout = loadLayout(590);
        layout->setPosition(200, 1100);
        ItemLives* widget = ItemLives::create();
        widget->attachToLayout(layout, scene);
        return widget;
    }
    engine::Node* button() const { return childByEntry(layout, 587); }
    // The cast is unchecked, so entry 77 below the button has to be a text node; the same holds
    // for entry 594.
    engine::ui::Text* count() const { return static_cast<engine::ui::Text*>(childByEntry(button(), 77)); }
    engine::ui::Text* timer() const { return static_cast<engine::ui::Text*>(childByEntry(button(), 594)); }
    engine::Node* layout = nullptr;
};

TEST_F(ItemLivesTest, FullLivesShowTheCountAndTheFullText)
{
    attach();
    EXPECT_EQ(count()->getString(), "5");
    EXPECT_EQ(timer()->getString(), getStringById(9));
    EXPECT_FALSE(childByEntries(button(), {592, 593})->isVisible());
    ItemInventory::addItem(kItemPerkLives, 20);
    // At 60 frames a second, 61 frames pass the one-second mark, so the widget's periodic refresh
    // has run once.
    step(61);
    EXPECT_TRUE(childByEntries(button(), {592, 593})->isVisible());
}

TEST_F(ItemLivesTest, MissingLivesCountDownToTheNextOne)
{
    // The step through 4 matters: the regeneration clock starts on reaching four lives, and a jump
    // straight to 3 would leave it stopped and the timer at 00:00.
    LayerLives::setLivesCount(4);
    LayerLives::setLivesCount(3);
    attach();
    EXPECT_EQ(count()->getString(), "3");
    EXPECT_EQ(timer()->getString(), "30:00");
    engine::Clock::advance(65);
    step(61);
    // 30:00 is 1800 s, and 1800 - 65 = 1735 s is 28:55; the 61 frames add nothing to the game
    // clock.
    EXPECT_EQ(timer()->getString(), "28:55");
}

TEST_F(ItemLivesTest, AStoppedClockIsStartedAndThenCountsDown)
{
    // Writing the saved count directly goes around setLivesCount, so no start time is stored.
    setSavedInt("livesNum", 2);
    attach();
    // The first drawing still shows zero although attaching has already stored the start time; the
    // next refresh shows the running countdown.
    EXPECT_EQ(timer()->getString(), "00:00");
    EXPECT_EQ(getSavedInt("lose_lives_time", 0), gameClockSeconds());
    engine::Clock::advance(1);
    step(61);
    EXPECT_EQ(timer()->getString(), "29:59");
}

TEST_F(ItemLivesTest, UnlimitedLivesShowASidewaysEightUntilTheyEnd)
{
    LayerLives::addUnlimitedLivesTime(120);
    attach();
    EXPECT_EQ(count()->getString(), "8");
    EXPECT_EQ(count()->getRotation(), 90.0f);
    EXPECT_EQ(timer()->getString(), "02:00");
    engine::Clock::advance(121);
    step(61);
    EXPECT_EQ(count()->getString(), "5");
    EXPECT_EQ(count()->getRotation(), 0.0f);
}

TEST_F(ItemLivesTest, TapOpensTheLivesPopupOrTheRefillOffer)
{
    attach();
    tapNode(button());
    EXPECT_NE(scene->getChildByName("LayerLives"), nullptr);
    // Taken away so that the null check after the second tap proves that no new lives popup was
    // opened.
    scene->removeChildByName("LayerLives");
    setSavedInt("livesNum", 0);
    tapNode(button());
    EXPECT_EQ(scene->getChildByName("LayerLives"), nullptr);
    auto* refill = dynamic_cast<PopupLayer*>(scene->getChildByName("LayerLivesRefill"));
    ASSERT_NE(refill, nullptr);
    // The cast only proves that some PopupLayer opened; the layout's name tells which one.
    EXPECT_EQ(refill->layoutNode()->getName(), "LayerLivesRefill");
}

class ItemDoubleCoinsTest : public stores_test::WidgetTest {
protected:
    ItemDoubleCoins* attach()
    {
        layout = loadLayout(657);
        layout->setPosition(600, 900);
        ItemDoubleCoins* widget = ItemDoubleCoins::create();
        widget->attachToLayout(layout, scene);
        return widget;
    }
    engine::ui::Text* timer() const { return textLabelOf(childByEntries(layout, {50, 2, 25})); }
    engine::Node* layout = nullptr;
};

TEST_F(ItemDoubleCoinsTest, HiddenUntilTheBuffRunsThenCountsDown)
{
    ItemDoubleCoins* widget = attach();
    // The widget itself hangs in the scene under this name, while the layout is what it shows and
    // hides.
    EXPECT_EQ(scene->getChildByName("ItemLevelCoin100Per"), widget);
    EXPECT_FALSE(layout->isVisible());
    // The amount counts minutes: 15 gives 15:00, and advancing 15 * 60 s uses up exactly all of
    // it.
    ItemInventory::addItem(kItemDoubleCoins, 15);
    step(61);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(timer()->getString(), "15:00");
    engine::Clock::advance(15 * 60);
    step(61);
    EXPECT_FALSE(layout->isVisible());
}

TEST_F(ItemDoubleCoinsTest, TapOpensThePopupAndBothButtonsCloseIt)
{
    ItemInventory::addItem(kItemDoubleCoins, 15);
    attach();
    for (int entry : {4, 212}) {
        tapNode(childByEntry(layout, 50));
        // The newest child is last, so this is the popup opened by the current turn of the loop.
        auto* popup = dynamic_cast<LayerDoubleCoins*>(scene->getChildren().back());
        ASSERT_NE(popup, nullptr);
        // The buff's own popup, not the lives-refill offer's art.
        EXPECT_EQ(popup->layoutNode()->getName(), "LayerDoubleCoins");
        EXPECT_EQ(textLabelOf(childByEntry(popup->panel(), 212))->getString(), getStringById(3));
        EXPECT_EQ(textLabelOf(childByEntry(popup->panel(), 9))->getString(), getStringById(41));
        step(20);
        // Forgets the sounds made so far, so that the list compared below holds the closing sound
        // alone.
        engine::AudioEngine::getInstance()->clear();
        tapNode(childByEntry(popup->panel(), entry));
        EXPECT_TRUE(popup->isClosing());
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"postfix/tf_con_deduction.ogg"});
        // Closing takes the popup out of the scene, which may drop its last reference; the extra
        // one keeps getParent() readable until release().
        popup->retain();
        step(20);
        EXPECT_EQ(popup->getParent(), nullptr) << entry;
        popup->release();
    }
}

} // namespace
