// The way out of a level that ran out of shots: the out-of-moves offer and its price ladder, the
// quit prompts it leads to, and back again when a prompt is cancelled.

#include <string>
#include <vector>

#include "LevelFlowTestSupport.h"
#include "common/GameClock.h"
#include "common/StringTable.h"
#include "engine/DrawnFrame.h"
#include "engine/ui/Text.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "hub/EnterLevelFromType.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerGiveUpConfirm.h"
#include "common/Language.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/ScenePlay.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelQuest.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"
#include "stores/StarProgressBar.h"

namespace {

// The names under which the play scene holds these popups. The lookups go by name, so they must
// match the ones the game code uses when it adds them.
const std::string kOutOfMovesName = "LayerOutOfMoves";
const std::string kVideoOfferName = "LayerQuitLevelVideoOffer";

// Builds a real play scene without shots and drives its popups by taps. The helpers look popups up
// by name on that scene, while the two counters record requests for the coin store and for leaving
// the level, which reach the rest of the game as notifications.
class QuitPath : public level_flow_test::LevelFlowTest {
protected:
    void SetUp() override
    {
        LevelFlowTest::SetUp();
        resetCollected();
        engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store", [this](engine::Ref*) { ++stores; });
        engine::NotificationCenter::getInstance()->addObserver(this, "go_to_level", [this](engine::Ref*) { ++leaves; });
    }
    void TearDown() override
    {
        // The observers capture this fixture, so they have to be removed before it is destroyed.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        resetCollected();
        LevelFlowTest::TearDown();
    }
    // The collected tickets and stars are static counters, and they decide which prompt opens when
    // the player gives up. One left from an earlier case would lead the next case to a different
    // prompt.
    static void resetCollected()
    {
        ItemLevelQuest::tempCount = 0;
        NodeMagicPairTickets::count = 0;
        NodeMergeTicketCounter::count = 0;
        NodeWishWheelTicketCounter::count = 0;
        NodeTreasureExpressTicket::count = 0;
        StarProgressBar::starsCount = 0;
    }

    // A play scene run out of shots, with the out-of-moves popup open on it, at `level`. The
    // shipped level 5 is played: the ladder and the video offer read only the level's number.
    LayerOutOfMoves* outOfMoves(int level)
    {
        // The order matters: the scene is built from the data of level 5, and just afterwards the
        // number is changed to the one under test. Swapping the two would ask for the field of the
        // tested level instead.
        LevelData::setCurrentLevel(5);
        play = dynamic_cast<ScenePlay*>(ScenePlay::createScene());
        engine::Director::getInstance()->replaceScene(play);
        step(1);
        LevelData::setCurrentLevel(level);
        // Empties the counter directly instead of firing the shots, then opens the offer by hand.
        play->playLayer()->shotsCounter->count = 0;
        LayerOutOfMoves::openOn(play);
        step(30);
        return popup<LayerOutOfMoves>(kOutOfMovesName);
    }
    // Gives null both when no child has the name and when the child is of another type, so one
    // null check covers both.
    template <typename T>
    T* popup(const std::string& name)
    {
        return dynamic_cast<T*>(play->getChildByName(name));
    }
    int shots() const { return play->playLayer()->shotsCounter->count; }
    // A drag from the shooter up the field and its release, as a player aims and fires.
    void shootUp()
    {
        // The drag begins on the shooter's first bubble position and ends 40 to its left and 400
        // above it. A frame passes after each touch event, so the press, the aim and the release
        // are handled one after the other.
        const engine::Vec2 from = LayerBubbleBoard::bottomBubblePoses[0];
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->injectTouchBegan(1, from.x, from.y);
        step();
        touches->injectTouchMoved(1, from.x - 40.0f, from.y + 400.0f);
        step();
        touches->injectTouchEnded(1, from.x - 40.0f, from.y + 400.0f);
        step();
    }
    // Both setters add the difference to what is owned, so a case starts from an exact amount
    // whatever the one before it left.
    static void setCoins(int coins) { ItemCoins::addCoins(coins - ItemCoins::coins()); }
    static void setExtraMoves(int n) { ItemInventory::addItem(kItemExtraMoves, n - ItemInventory::itemCount(kItemExtraMoves)); }
    // The panel button of a prompt by its entry.
    static engine::Node* button(PopupLayer* prompt, int entry) { return prompt->panel()->getChildByName(stringTableEntry(entry)); }

    // Not owned: the director holds the scene. It is set by outOfMoves() and replaced by each
    // further call, so a popup found through an earlier value must be held by a reference if it is
    // still needed.
    ScenePlay* play = nullptr;
    int stores = 0;
    int leaves = 0;
};

// The rows fit one rule: a level band sets the first price, the second purchase costs one and a
// half times that, the third twice that, and later ones stay there. Level 50 starts at 2,000, so
// its prices run 3,000, 4,000 and again 4,000 for purchases two to four. The neighbouring levels,
// such as 13 and 14 or 624 and 625, pin the edges of the bands.
TEST_F(QuitPath, TheCoinPriceClimbsWithEachPurchaseByTheLevelsBand)
{
    struct Case {
        int level;
        int purchases;
        int price;
    };
    const Case cases[] = {
        {1, 0, 1000},   {13, 0, 1000},   {14, 0, 2000},  {50, 1, 3000},  {50, 2, 4000},   {50, 3, 4000},
        {66, 0, 3000},  {104, 2, 6000},  {105, 0, 4000}, {199, 1, 7500}, {200, 0, 6000},  {403, 2, 12000},
        {404, 0, 7000}, {624, 1, 10500}, {625, 0, 8000}, {625, 9, 16000}, {3000, 1, 12000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", purchase " << c.purchases + 1);
        LevelData::setCurrentLevel(c.level);
        // The price depends on the level and this static count, so no popup has to be opened to
        // ask for it.
        LayerOutOfMoves::purchaseCount = c.purchases;
        EXPECT_EQ(LayerOutOfMoves::nextPrice(), c.price);
    }
}

// Follows one purchase from the tap to the next shot. An item is spent before coins and leaves the
// purchase count alone, so the next coin price does not rise; a coin purchase raises the count by
// one.
TEST_F(QuitPath, FiveShotsArePaidOnceWithAnItemOrTheLadderPrice)
{
    struct Case {
        const char* what;
        int coins;
        int items;
        int purchases;
        int coinsAfter;
        int itemsAfter;
        int purchasesAfter;
        int shotsAfter;
        bool storeOpened;
    };
    const Case cases[] = {
        {"first price at level 14", 2500, 0, 0, 500, 0, 1, 5, false},
        {"exactly the price", 2000, 0, 0, 0, 0, 1, 5, false},
        {"fourth purchase costs the third price", 4000, 0, 3, 0, 0, 4, 5, false},
        {"an item before coins, the ladder stays", 9000, 2, 1, 9000, 1, 1, 5, false},
        {"one coin short", 1999, 0, 0, 1999, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCoins(c.coins);
        setExtraMoves(c.items);
        // Held by a reference because a paid offer leaves the scene, yet is still checked against
        // the drawn frame below.
        engine::RefPtr<LayerOutOfMoves> offer(outOfMoves(14));
        ASSERT_NE(offer, nullptr);
        // Set after the scene and the popup are up, so nothing in their creation can change the
        // count the case starts from.
        LayerOutOfMoves::purchaseCount = c.purchases;
        stores = 0;
        // Both taps land in the same frame. The second must neither pay again nor, when the coins
        // are short, ask for the store a second time.
        tapNode(offer->buyButton());
        tapNode(offer->buyButton());
        // The bought moves arrive with their bubbles, the last about two seconds on.
        step(130);
        EXPECT_EQ(ItemCoins::coins(), c.coinsAfter);
        EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves), c.itemsAfter);
        EXPECT_EQ(LayerOutOfMoves::purchaseCount, c.purchasesAfter);
        EXPECT_EQ(shots(), c.shotsAfter) << "a second tap while the popup goes pays nothing more";
        EXPECT_EQ(stores, c.storeOpened ? 1 : 0) << "the coin store then covers the popup";
        // Looks at what is really drawn, not at the parent, so an offer that is still in the tree
        // but invisible counts as gone.
        EXPECT_EQ(engine::test::DrawnFrame().showsAnythingOf(offer.get()), c.storeOpened)
            << "the popup stays on the screen for the store, and only then";
        if (!c.storeOpened) {
            // The field takes shots again: one of the bought ones is fired.
            shootUp();
            step(120);
            EXPECT_EQ(shots(), c.shotsAfter - 1);
        }
    }
}

// The popup is opened afresh for each state, since its labels are read right after it opens. At
// level 200 the first price is 6,000, so with one purchase made the label must show one and a half
// times that, with a thousands comma.
TEST_F(QuitPath, ThePopupShowsTheOwnedItemsOrTheNextPrice)
{
    setExtraMoves(0);
    LevelData::setCurrentLevel(200);
    LayerOutOfMoves::purchaseCount = 1;
    LayerOutOfMoves* offer = outOfMoves(200);
    // Repeated because a new play scene was built in between; the popup opened next has to find
    // one purchase.
    LayerOutOfMoves::purchaseCount = 1;
    offer->removeFromParent();
    LayerOutOfMoves::openOn(play);
    offer = popup<LayerOutOfMoves>(kOutOfMovesName);
    EXPECT_EQ(offer->priceLabel()->getString(), "9,000");
    EXPECT_TRUE(offer->priceLabel()->isVisible());
    EXPECT_FALSE(offer->itemsLabel()->isVisible());
    offer->removeFromParent();
    setExtraMoves(3);
    LayerOutOfMoves::openOn(play);
    offer = popup<LayerOutOfMoves>(kOutOfMovesName);
    EXPECT_FALSE(offer->priceLabel()->isVisible());
    EXPECT_TRUE(offer->itemsLabel()->isVisible());
    // Compares the number and the space after it and leaves the words that follow free.
    EXPECT_EQ(offer->itemsLabel()->getString().substr(0, 2), "3 ");
}

// The coins have to be taken when the button is tapped, not when the closing animation ends,
// because the scene that runs the animation is replaced before it can finish. At level 1 the price
// is 1,000, which takes all the coins.
TEST_F(QuitPath, ThePaymentStandsWhenTheSceneGoesMidAnimation)
{
    setCoins(1000);
    setExtraMoves(0);
    LayerOutOfMoves* offer = outOfMoves(1);
    tapNode(offer->buyButton());
    // The level is left before the popup's closing frames end.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(60);
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(LayerOutOfMoves::purchaseCount, 1);
}

// The choice goes in order: the video offer when a video is ready and the level is above 50, then
// the confirmation when tickets would be lost, and else the plain quit prompt. Stars do not count
// as a loss here, though the confirmation lists them when tickets bring it up.
TEST_F(QuitPath, GivingUpOpensTheFirstPromptThatApplies)
{
    struct Case {
        const char* what;
        int level;
        bool videoReady;
        int tickets;
        int stars;
        const char* opened;
    };
    const Case cases[] = {
        {"a video is due above level 50", 51, true, 1, 0, "LayerQuitLevelVideoOffer"},
        {"no video at level 50", 50, true, 1, 0, "LayerConfirmQuitLevel"},
        {"no video ready", 80, false, 1, 0, "LayerConfirmQuitLevel"},
        {"stars alone lose nothing", 80, false, 0, 2, "LayerQuitLevel"},
        {"nothing collected", 10, false, 0, 0, "LayerQuitLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VideoAdBridge::isReady = c.videoReady;
        engine::RefPtr<LayerOutOfMoves> offer(outOfMoves(c.level));
        // Collected after the new play is up, so the build of the scene cannot clear them before
        // the player gives up.
        NodeMagicPairTickets::count = c.tickets;
        StarProgressBar::starsCount = c.stars;
        tapNode(offer->giveUpButton());
        // Checked before a frame passes: the flag must be set by the tap itself, since the prompt
        // can be cancelled straight away.
        EXPECT_TRUE(LayerOutOfMoves::reopenOnCancel);
        step(30);
        const engine::test::DrawnFrame frame;
        EXPECT_FALSE(frame.showsAnythingOf(offer.get())) << "the offer is not left under the prompt";
        // Counts the prompts by name, so a second one opened underneath the expected one fails the
        // test even if it cannot be seen.
        int prompts = 0;
        for (const char* name : {"LayerQuitLevelVideoOffer", "LayerConfirmQuitLevel", "LayerQuitLevel"}) {
            prompts += play->getChildByName(name) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(prompts, 1);
        EXPECT_TRUE(frame.showsAnythingOf(play->getChildByName(c.opened)));
        resetCollected();
    }
}

// Going back opens a new offer, so the purchase count must survive the round trip. Level 20 is in
// the band that starts at 2,000, and after two purchases the label has to read twice that. The
// three rows cover each button that leads back.
TEST_F(QuitPath, CancellingAPromptBringsTheOfferBackAtTheSamePrice)
{
    struct Case {
        const char* what;
        int tickets;
        const char* prompt;
        int backEntry;
    };
    const Case cases[] = {
        {"quit-level close", 0, "LayerQuitLevel", 4},
        {"quit-level stay", 0, "LayerQuitLevel", 2086},
        {"give-up go back", 2, "LayerConfirmQuitLevel", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCoins(0);
        engine::RefPtr<LayerOutOfMoves> left(outOfMoves(20));
        LayerOutOfMoves::purchaseCount = 2;
        ItemLevelQuest::tempCount = c.tickets;
        tapNode(left->giveUpButton());
        // Cancelled at once, while the out-of-moves popup still plays its way out.
        engine::RefPtr<PopupLayer> prompt(popup<PopupLayer>(c.prompt));
        ASSERT_NE(prompt, nullptr);
        // Ten frames are less than the old offer needs to go, so the new one is opened while both
        // are still in the tree under the same name.
        step(10);
        tapNode(button(prompt.get(), c.backEntry));
        step(60);
        LayerOutOfMoves* offer = popup<LayerOutOfMoves>(kOutOfMovesName);
        ASSERT_NE(offer, nullptr);
        const engine::test::DrawnFrame frame;
        EXPECT_FALSE(frame.showsAnythingOf(prompt.get()));
        EXPECT_FALSE(frame.showsAnythingOf(left.get())) << "one offer on the screen, the one opened again";
        EXPECT_TRUE(frame.showsAnythingOf(offer));
        EXPECT_EQ(offer->priceLabel()->getString(), "4,000");
        // The flag is used up by the return. If it stayed set, a quit prompt opened later from the
        // level would bring up the offer when cancelled.
        EXPECT_FALSE(LayerOutOfMoves::reopenOnCancel);
        EXPECT_EQ(play->getChildByName("LayerLose"), nullptr);
        resetCollected();
    }
}

// The counterpart of the test above: the same button, with the flag off, has to close the prompt
// and open nothing.
TEST_F(QuitPath, APromptOpenedFromTheLevelGoesBackToTheLevel)
{
    // The offer is removed at once, because this test needs just the play scene that the helper
    // builds.
    outOfMoves(20)->removeFromParent();
    LayerOutOfMoves::reopenOnCancel = false;
    play->addChild(LayerQuitLevel::create(), 0, "LayerQuitLevel");
    step(30);
    tapNode(button(popup<PopupLayer>("LayerQuitLevel"), 2086));
    step(60);
    EXPECT_EQ(play->getChildByName("LayerQuitLevel"), nullptr);
    EXPECT_EQ(play->getChildByName(kOutOfMovesName), nullptr);
}

// A quit after a shot costs one life and opens the lose screen. Before the first shot it costs
// nothing and asks to go straight back to the map. The button is tapped twice, so a second charge
// would leave 1 life instead of 2, and a second request would make leaves 2.
TEST_F(QuitPath, QuittingCostsALifeOnlyAfterAShot)
{
    for (bool shot : {false, true}) {
        SCOPED_TRACE(shot ? "after a shot" : "before the first shot");
        LayerLives::setLivesCount(3);
        outOfMoves(20)->removeFromParent();
        LayerQuitLevel::hasShot = shot;
        leaves = 0;
        play->addChild(LayerQuitLevel::create(), 0, "LayerQuitLevel");
        step(30);
        auto* prompt = popup<PopupLayer>("LayerQuitLevel");
        tapNode(button(prompt, 1840));
        tapNode(button(prompt, 1840));
        step(30);
        EXPECT_EQ(LayerLives::livesCount(), shot ? 2 : 3);
        EXPECT_EQ(play->getChildByName("LayerLose") != nullptr, shot);
        EXPECT_EQ(leaves, shot ? 0 : 1);
        if (!shot) {
            EXPECT_EQ(SceneHome::fromType, kEnterAfterLeavingLevel);
        }
    }
}

// Starts with a single life, so the first give-up reaches 0 and the second one checks the lower
// bound.
TEST_F(QuitPath, TheGiveUpConfirmationListsWhatIsLostAndGivesUpOnce)
{
    LayerLives::setLivesCount(1);
    outOfMoves(20)->removeFromParent();
    NodeMergeTicketCounter::count = 4;
    StarProgressBar::starsCount = 2;
    play->addChild(LayerGiveUpConfirm::create(), 0, "LayerConfirmQuitLevel");
    step(30);
    auto* confirm = popup<LayerGiveUpConfirm>("LayerConfirmQuitLevel");
    ASSERT_NE(confirm->itemRow(), nullptr);
    std::vector<std::string> listed;
    // The row also holds children without a label, such as icons may be, so those are passed over
    // and just the count texts are gathered, in the order of the row.
    for (engine::Node* child : confirm->itemRow()->getChildren()) {
        if (engine::ui::Text* count = textLabelOf(child)) {
            listed.push_back(count->getString());
        }
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"x2", "x4"})) << "the stars, then the merge tickets";
    // Entry 4 closes the other prompts of this path, but on the confirmation it is the button that
    // gives up.
    tapNode(button(confirm, 4));
    tapNode(button(confirm, 4));
    step(60);
    EXPECT_NE(play->getChildByName("LayerLose"), nullptr);
    EXPECT_EQ(LayerLives::livesCount(), 0);
    // Removed so that the second confirmation is opened on a play scene without the lose screen.
    play->getChildByName("LayerLose")->removeFromParent();
    play->addChild(LayerGiveUpConfirm::create(), 0, "LayerConfirmQuitLevel");
    step(30);
    tapNode(button(popup<LayerGiveUpConfirm>("LayerConfirmQuitLevel"), 4));
    step(60);
    EXPECT_EQ(LayerLives::livesCount(), 0) << "lives do not go below 0";
}

// The confirmation's two ways read as they act: its cross gives up, its captioned button goes back
// to the offer and says so in the quit prompt's words for staying. (It once read "Give up", so a
// player who meant to give up was sent back to the offer, again and again.)
TEST_F(QuitPath, TheGiveUpConfirmationsWayBackSaysItKeepsPlaying)
{
    // The shipped texts, as the game reads them at start-up.
    loadLanguageTable();
    outOfMoves(20)->removeFromParent();
    NodeMergeTicketCounter::count = 4;
    // Set by hand, as giving up on the offer would have done, because the confirmation is added
    // here directly.
    LayerOutOfMoves::reopenOnCancel = true;
    play->addChild(LayerGiveUpConfirm::create(), 0, "LayerConfirmQuitLevel");
    step(30);
    auto* confirm = popup<LayerGiveUpConfirm>("LayerConfirmQuitLevel");
    engine::ui::Text* caption = textLabelOf(button(confirm, 75));
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->getString().empty());
    // Compares with the text table instead of a literal, so the caption may be reworded as long as
    // both prompts use the same entry.
    EXPECT_EQ(caption->getString(), getStringById(88));
    EXPECT_EQ(caption->getString().find("Give up"), std::string::npos);
    tapNode(button(confirm, 75));
    step(60);
    EXPECT_EQ(play->getChildByName("LayerLose"), nullptr);
    EXPECT_NE(popup<LayerOutOfMoves>(kOutOfMovesName), nullptr) << "back to the offer";
}

// The steps build on each other and have to run in this order: the daily offer is used up by the
// first, the offer of this play by the second, and a new play gives back the second kind but not
// the first.
TEST_F(QuitPath, TheDailyFiveBubbleOfferComesOnceADayThenTheThreeOncePerPlay)
{
    VideoAdBridge::isReady = true;
    outOfMoves(60)->removeFromParent();
    struct Step {
        const char* what;
        bool newPlay;
        bool offered;
        bool daily;
    };
    const Step steps[] = {
        {"first today: five", false, true, true},
        {"then the three", false, true, false},
        {"no more in this play", false, false, false},
        {"a new play: the three again", true, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.newPlay) {
            outOfMoves(60)->removeFromParent();
        }
        // The game may offer a video for either reason, so both are asked; which kind it is shows
        // in isDailyOffer() after creation.
        EXPECT_EQ(LayerQuitLevelVideoOffer::canOfferVideoThisRun() || LayerQuitLevelVideoOffer::canOfferVideo(), s.offered);
        if (!s.offered) {
            continue;
        }
        // Creating the offer is what uses it up: it is not added to a scene and its video is not
        // watched, yet the next step finds it spent.
        auto* offer = LayerQuitLevelVideoOffer::create();
        EXPECT_EQ(offer->isDailyOffer(), s.daily);
        offer->removeFromParent();
        engine::RefPtr<engine::Node> keep(offer);
    }
    // The day is what gets saved, so the offer comes back when the day of the year differs from
    // the stored one.
    EXPECT_EQ(saved()->getIntegerForKey("add_five_v_d", -1), currentDayOfYear());
}

// Walks the path from giving up to the bubbles for both kinds of offer. The two reports of a
// watched video must pay once, so the count ends at 5 or 3 and not at 10 or 6.
TEST_F(QuitPath, AWatchedVideoGivesTheOfferedBubblesOnce)
{
    for (bool daily : {true, false}) {
        SCOPED_TRACE(daily ? "five" : "three");
        VideoAdBridge::reset();
        VideoAdBridge::isReady = true;
        // Chooses the kind of offer: -1 matches no day of the year, so the daily one is still due,
        // while today's number marks it as taken.
        saved()->setIntegerForKey("add_five_v_d", daily ? -1 : currentDayOfYear());
        outOfMoves(60)->removeFromParent();
        LayerOutOfMoves::openOn(play);
        step(30);
        tapNode(popup<LayerOutOfMoves>(kOutOfMovesName)->giveUpButton());
        step(30);
        auto* offer = popup<LayerQuitLevelVideoOffer>(kVideoOfferName);
        ASSERT_NE(offer, nullptr);
        tapNode(button(offer, 212));
        // The request names the reward, so the right number of bubbles can be given when the video
        // ends.
        EXPECT_EQ(VideoAdBridge::pendingRequest(), daily ? kVideoFiveBubbles : kVideoThreeBubbles);
        EXPECT_EQ(popup<LayerQuitLevelVideoOffer>(kVideoOfferName), offer) << "the offer waits for the video";
        VideoAdBridge::reportVideoWatched();
        VideoAdBridge::reportVideoWatched();
        // The bubbles arrive one after another, so the count is read after two and a half seconds.
        step(150);
        EXPECT_EQ(shots(), daily ? 5 : 3);
        EXPECT_EQ(play->getChildByName(kVideoOfferName), nullptr);
    }
}

// Turning down the video is not yet quitting: the same choice as without a video follows, the
// confirmation when tickets were collected and the plain prompt otherwise.
TEST_F(QuitPath, ClosingTheVideoOfferGoesOnToTheConfirmation)
{
    VideoAdBridge::isReady = true;
    for (int tickets : {0, 3}) {
        SCOPED_TRACE(tickets);
        outOfMoves(60)->removeFromParent();
        NodeWishWheelTicketCounter::count = tickets;
        play->addChild(LayerQuitLevelVideoOffer::create(), 0, kVideoOfferName);
        step(30);
        tapNode(button(popup<PopupLayer>(kVideoOfferName), 4));
        step(30);
        EXPECT_EQ(play->getChildByName(kVideoOfferName), nullptr);
        EXPECT_NE(play->getChildByName(tickets > 0 ? "LayerConfirmQuitLevel" : "LayerQuitLevel"), nullptr);
        resetCollected();
    }
}

} // namespace
