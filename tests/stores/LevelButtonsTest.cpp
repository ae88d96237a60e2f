/*
 * Checks the level's booster buttons and its quit button by attaching them to loaded layouts and
 * tapping them. A booster tap takes from the stock first, then pays with coins, and asks for the
 * coin store when the coins fall short. The quit button leads to one of three popups, depending on
 * the level, on what would be lost and on the video offers still open. Prices, quest progress and
 * the video state live in statics, so the fixture resets them and each test sets what it needs
 * before attaching.
 */
#include "stores/ItemBoosterOneButton.h"
#include "stores/ItemCancelBoosterButton.h"
#include "stores/ItemQuitLevelButton.h"
#include "stores/ItemWildBoosterButton.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/VideoAdBridge.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelQuest.h"
#include "stores/LayoutLookup.h"
#include "WidgetTestSupport.h"

namespace {

// The expected numbers rest on the starting state that the tests show: 5000 coins and a stock of 3
// for each booster used here.
class LevelButtonsTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // Prices are statics that outlive a test, so they are cleared on both sides of each one.
        // An empty list and a wild price of 0 are the starting point the price tests rely on.
        LevelData::cancelCost.clear();
        LevelData::wildCost = 0;
    }
    void TearDown() override
    {
        LevelData::cancelCost.clear();
        LevelData::wildCost = 0;
        // These three are reset here and not in SetUp, so a test that changes them relies on this
        // to keep the next one unaffected.
        VideoAdBridge::reset();
        ItemLevelQuest::tempCount = 0;
        LayerQuitLevelVideoOffer::hasShowAdd3 = false;
        WidgetTest::TearDown();
    }
    // Creates any of the button classes, binds it to the layout of the given entry and shows it.
    // The 20 frames let the showing finish, so that a following tap meets a button in its final
    // place and state.
    template <typename Button>
    Button* attach(int entry)
    {
        layout = loadLayout(entry);
        layout->setPosition(360, 200);
        Button* button = Button::create();
        button->attachToLayout(layout, scene);
        button->show();
        step(20);
        return button;
    }
    engine::Node* priceTag() const { return childByEntries(layout, {2, 86}); }
    std::string price() const { return textLabelOf(priceTag())->getString(); }
    engine::Node* badge() const { return childByEntry(layout, 87); }
    void tapButton() { tapNode(childByEntries(layout, {2, 50})); }
    engine::Node* layout = nullptr;
};

TEST_F(LevelButtonsTest, BelowItsLevelTheButtonIsGreyAndSilent)
{
    // 14 and 15 lie on both sides of the level at which this button opens, so a change of that
    // level has to be made here too.
    setLevel(14);
    attach<ItemBoosterOneButton>(608);
    auto* button = static_cast<engine::ui::Widget*>(childByEntries(layout, {2, 50}));
    EXPECT_EQ(button->getOpacity(), 128);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(priceTag()->isVisible());
    EXPECT_FALSE(badge()->isVisible());

    // The old layout goes first, so that the second button does not share its place in the scene
    // with the first one's layout.
    layout->removeFromParent();
    setLevel(15);
    attach<ItemBoosterOneButton>(608);
    EXPECT_TRUE(static_cast<engine::ui::Widget*>(childByEntries(layout, {2, 50}))->isEnabled());
    EXPECT_TRUE(badge()->isVisible());
    // The untouched stock of 3, shown on the badge only once the button is open.
    EXPECT_EQ(textLabelOf(badge())->getString(), "3");
}

TEST_F(LevelButtonsTest, AUseFromStockTakesOne)
{
    setLevel(30);
    attach<ItemBoosterOneButton>(608);
    tapButton();
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves), 2);
    EXPECT_EQ(ItemCoins::coins(), 5000);
    const std::vector<std::string> sounds = soundsPlayed();
    // Stops the test on a short list: size() is unsigned, so size() - 2 would wrap to a huge
    // index.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2], "postfix/tf_sal_rpc.ogg");
    EXPECT_EQ(sounds.back(), "postfix/tf_win_pet.ogg");
}

TEST_F(LevelButtonsTest, WithoutStockOrCoinsTheCoinStoreOpens)
{
    setLevel(30);
    // Takes away the whole starting stock, which brings the price tag into view.
    ItemInventory::addItem(kItemExtraMoves, -3);
    // Adding the difference sets the balance to exactly 500 whatever it was: with 5000 coins this
    // adds -4500.
    ItemCoins::addCoins(500 - ItemCoins::coins());
    int* store = countPosts("show_coins_store");
    ItemBoosterOneButton* button = attach<ItemBoosterOneButton>(608);
    EXPECT_TRUE(priceTag()->isVisible());
    EXPECT_EQ(price(), TextTable::formatThousands(LevelData::fillContinuePrices(0)));
    tapButton();
    // The tap posts one request for the store and leaves the coins and the purchase count as they
    // were.
    EXPECT_EQ(*store, 1);
    EXPECT_EQ(ItemCoins::coins(), 500);
    EXPECT_EQ(button->buyCount(), 0);
}

TEST_F(LevelButtonsTest, CancelPurchasesClimbTheLevelsPriceList)
{
    setLevel(30);
    ItemInventory::addItem(kItemBlueBall, -3);
    // Enough for all four purchases, which cost 1000 + 2000 + 4000 + 4000 = 11000 together.
    ItemCoins::addCoins(100000 - ItemCoins::coins());
    LevelData::cancelCost = {1000, 2000, 4000};
    ItemCancelBoosterButton* button = attach<ItemCancelBoosterButton>(598);
    int spent = 0;
    // The list has three prices, and the fourth purchase repeats the last one instead of running
    // past the end.
    for (int cost : {1000, 2000, 4000, 4000}) {
        EXPECT_EQ(price(), TextTable::formatThousands(cost));
        tapButton();
        spent += cost;
        EXPECT_EQ(ItemCoins::coins(), 100000 - spent);
    }
    EXPECT_EQ(button->buyCount(), 4);
    // A bought booster is used at once and never enters the stock.
    EXPECT_EQ(ItemInventory::itemCount(kItemBlueBall), 0);
}

TEST_F(LevelButtonsTest, AnEmptyCancelListCostsThreeThousand)
{
    setLevel(30);
    ItemInventory::addItem(kItemBlueBall, -3);
    attach<ItemCancelBoosterButton>(598);
    EXPECT_EQ(price(), "3,000");
    tapButton();
    // After the first purchase 2000 coins are left, less than the price of 3000, so this tap takes
    // nothing.
    tapButton();
    EXPECT_EQ(ItemCoins::coins(), 5000 - 3000); // the second costs more than is left
}

TEST_F(LevelButtonsTest, TheWildBoosterAtNoPriceIsUsedForFree)
{
    setLevel(30);
    ItemInventory::addItem(kItemLevelBooster, -3);
    ItemWildBoosterButton* wild = attach<ItemWildBoosterButton>(603);
    // The price of 0 comes from SetUp. Zero is a real price here, unlike the empty cancel list,
    // which falls back to 3,000.
    EXPECT_EQ(price(), "0");
    tapButton();
    EXPECT_EQ(ItemCoins::coins(), 5000);
    wild->jump();
    EXPECT_EQ(soundsPlayed().back(), "postfix/tf_pac_thank.ogg");
}

TEST_F(LevelButtonsTest, ShowAndHideOnlyChangeWhatIsNeeded)
{
    setLevel(30);
    ItemBoosterOneButton* button = attach<ItemBoosterOneButton>(608);
    EXPECT_TRUE(button->button()->isVisible());
    button->hide();
    step(20);
    EXPECT_FALSE(button->button()->isVisible());
    // Hiding a hidden button must not start the animation over; two frames are enough to see the
    // button come back if it did.
    button->hide();
    step(2);
    EXPECT_FALSE(button->button()->isVisible());
    button->show();
    step(20);
    EXPECT_TRUE(button->button()->isVisible());
}

// Inherits the booster fixture for its attach() and its reset of the statics, above all the quest
// count and the video state that decide which popup opens.
class QuitButtonTest : public LevelButtonsTest {
protected:
    ItemQuitLevelButton* attachQuit()
    {
        ItemQuitLevelButton* quit = attach<ItemQuitLevelButton>(613);
        // Runs 20 more frames on top of those in attach() before the button is tapped.
        step(20);
        return quit;
    }
    void tapQuit() { tapNode(childByEntries(layout, {2, 73})); }
};

TEST_F(QuitButtonTest, LeadsToThePlainPromptWhenNothingIsAtStake)
{
    setLevel(30);
    attachQuit();
    // The label is the translated text broken into two lines, so the expected value goes through
    // the same splitting.
    EXPECT_EQ(textLabelOf(childByEntries(layout, {2, 73}))->getString(), splitTextIntoLines(getStringById(16), 2));
    tapQuit();
    EXPECT_NE(scene->getChildByName("LayerQuitLevel"), nullptr);
}

TEST_F(QuitButtonTest, LeadsToTheGiveUpConfirmationWhenQuestBubblesWouldBeLost)
{
    setLevel(30);
    // Quest bubbles collected in this play are what quitting would lose; with none the plain
    // prompt opens instead.
    ItemLevelQuest::tempCount = 4;
    attachQuit();
    tapQuit();
    EXPECT_NE(scene->getChildByName("LayerConfirmQuitLevel"), nullptr);
    EXPECT_EQ(scene->getChildByName("LayerQuitLevel"), nullptr);
}

TEST_F(QuitButtonTest, OffersTheVideoFirstAboveLevelFiftyOncePerDay)
{
    // The offer needs a level above 50, a video that is ready and something to lose, so all three
    // are set before the first tap.
    setLevel(51);
    VideoAdBridge::isReady = true;
    ItemLevelQuest::tempCount = 4;
    attachQuit();
    tapQuit();
    EXPECT_NE(scene->getChildByName(stringTableEntry(3107)), nullptr);
    // The daily offer was used; the three-bubble offer of this play comes next, then none.
    EXPECT_FALSE(LayerQuitLevelVideoOffer::canOfferVideo());
    EXPECT_TRUE(LayerQuitLevelVideoOffer::canOfferVideoThisRun());
    // Each popup is removed before the next tap, so that the name lookup can only find a new one.
    scene->removeChildByName(stringTableEntry(3107));
    tapQuit();
    EXPECT_NE(scene->getChildByName(stringTableEntry(3107)), nullptr);
    EXPECT_FALSE(LayerQuitLevelVideoOffer::canOfferVideoThisRun());
    scene->removeChildByName(stringTableEntry(3107));
    tapQuit();
    EXPECT_NE(scene->getChildByName("LayerConfirmQuitLevel"), nullptr);
}

} // namespace
