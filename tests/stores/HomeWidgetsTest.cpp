/*
 * Checks the home screen's villa button, star counter, villa view button and settings button, each
 * bound to its loaded layout. A test prepares saved values or statics, attaches the widget, and
 * then reads the layout's children or counts the notifications that taps post. The villa tests
 * also move time forward to follow a completed villa from the saved completion through the reward
 * popup to the coins. Children are found through numbers in the string table.
 */
#include "stores/ItemSettingsButton.h"
#include "stores/ItemStars.h"
#include "stores/ItemVillaButton.h"
#include "stores/ItemVillaView.h"

#include "build/LayerVilla.h"
#include "common/Language.h"
#include "common/SavedSettings.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hub/LayerInbox.h"
#include "hub/LayerSettings.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/PendingRewards.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "WidgetTestSupport.h"

namespace {

class VillaButtonTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The flag is static, so a gift shown in one test would still be set in the next.
        ItemVillaButton::showVillaGift = false;
    }
    ItemVillaButton* attach(int villa)
    {
        // Each call replaces the stored layout, so the helpers below look at the button attached
        // last.
        layout = loadLayout(698);
        layout->setPosition(100, 200);
        ItemVillaButton* button = ItemVillaButton::create();
        button->attachToLayout(layout, villa, scene);
        return button;
    }
    engine::Node* button() const { return childByEntry(layout, 50); }
    std::string progress() const { return static_cast<engine::ui::Text*>(childByEntry(button(), 700))->getString(); }
    float percent() const { return static_cast<engine::ui::LoadingBar*>(childByEntry(button(), 53))->getPercent(); }
    std::string badge() const { return textLabelOf(childByEntry(button(), 702))->getString(); }
    // Gives the popup only while it is a direct child of the scene, and null otherwise. The
    // pointer does not keep the popup alive.
    LayerRewardList3* rewardPopup() const
    {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<LayerRewardList3*>(child)) {
                return popup;
            }
        }
        return nullptr;
    }
    engine::Node* layout = nullptr;
};

TEST_F(VillaButtonTest, ShowsProgressAndWhatTheStarsCanBuy)
{
    setSavedInt("furnitureIndex_0", 10);
    LayerVilla::setVillaStars(35);
    attach(0);
    EXPECT_EQ(progress(), "10/24");
    // Ten of 24 pieces is 41.67 percent; the tolerance covers float rounding.
    EXPECT_NEAR(percent(), 1000.0f / 24.0f, 1e-3f);
    EXPECT_EQ(badge(), "11");
    EXPECT_TRUE(childByEntry(button(), 702)->isVisible());
    // The number on the label is not the villa index: villa 0 shows a 2.
    EXPECT_EQ(textLabelOf(button())->getString(), getStringById(292) + "2");

    // The old layout goes first, and attaching again makes the new button read the saved values
    // afresh. The same 35 stars now give a badge of 5 instead of 11.
    layout->removeFromParent();
    attach(1);
    EXPECT_EQ(badge(), "5");
    setSavedInt("furnitureIndex_1", 27);
    layout->removeFromParent();
    attach(1);
    EXPECT_EQ(badge(), "2"); // only two pieces are left to build
}

TEST_F(VillaButtonTest, NoStarsNoBadge)
{
    attach(2);
    EXPECT_FALSE(childByEntry(button(), 702)->isVisible());
}

TEST_F(VillaButtonTest, TheLastPieceCompletesTheVillaOnceWithAGift)
{
    ItemVillaButton* villa = attach(0);
    setSavedInt("furnitureIndex_0", 24);
    villa->showGiftLater(engine::Vec2::ZERO);
    stepSeconds(1.3f);
    step(2);
    // The completion is saved well before the popup opens, so closing the game in between cannot
    // complete the villa a second time.
    EXPECT_EQ(getSavedInt("villaCollectTimes_0", 0), 1);
    step(18);
    EXPECT_FLOAT_EQ(percent(), 100.0f);
    stepSeconds(0.5f);
    EXPECT_EQ(progress(), "24/24");
    EXPECT_TRUE(ItemVillaButton::showVillaGift);
    // The popup comes 2.4 s after the completion refresh (1.8 s after the piece was built).
    stepSeconds(1.95f);
    EXPECT_EQ(rewardPopup(), nullptr);
    stepSeconds(0.2f);
    LayerRewardList3* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->drops().size(), 3u);
    EXPECT_EQ(popup->drops()[0].kind, kItemCoins);
    EXPECT_GE(popup->drops()[0].amount, 5000);
    EXPECT_LE(popup->drops()[0].amount, 8000);
    // The kinds are compared as ranges, so these checks rely on the order of the item enumerators.
    EXPECT_LE(popup->drops()[1].kind, kItemExtraMoves);
    EXPECT_GE(popup->drops()[2].kind, kItemLightningTimed);
    EXPECT_LE(popup->drops()[2].kind, kItemBoardBoostersTimed);
    EXPECT_EQ(popup->drops()[2].amount, 30);

    // The show's claim pays; a later animated refresh of the complete villa pays nothing again.
    const int coins = ItemCoins::coins();
    // The show removes the popup from the scene when it ends. This reference keeps the object
    // alive so that its parent and drops can still be read.
    engine::RefPtr<LayerRewardList3> shown(popup);
    stepSeconds(4.8f);
    EXPECT_EQ(shown->getParent(), nullptr) << "the show has ended";
    EXPECT_EQ(ItemCoins::coins(), coins + shown->drops()[0].amount);
    step(30);
    villa->refreshProgress(true);
    stepSeconds(4.0f);
    EXPECT_EQ(getSavedInt("villaCollectTimes_0", 0), 1);
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_EQ(progress(), "24/24");
}

TEST_F(VillaButtonTest, TheLastVillaPaysWithoutAGiftAfterASecond)
{
    ItemVillaButton* villa = attach(4);
    setSavedInt("furnitureIndex_4", 26);
    villa->refreshProgress(true);
    stepSeconds(0.5f);
    step();
    EXPECT_FALSE(ItemVillaButton::showVillaGift);
    // The popup is due between this step and the three after it, about 1.5 s after the refresh,
    // with no gift shown first.
    step(58);
    EXPECT_EQ(rewardPopup(), nullptr);
    step(3);
    EXPECT_NE(rewardPopup(), nullptr);
}

TEST_F(VillaButtonTest, AVillaRewardIsPaidOnceWhenItsScreenGoesBeforeThePopup)
{
    struct Case {
        const char* what;
        float leaveAfter; // seconds after the completion
        bool restart;     // the game closes instead of the screen
    };
    // One second falls before the popup opens and three seconds after. Each moment is tried with
    // the screen leaving and with the game closing, as the reward takes a different path in each.
    for (const Case& c : {Case{"screen gone before the popup", 1.0f, false},
                          Case{"game closed before the popup", 1.0f, true},
                          Case{"screen gone with the popup unclaimed", 3.0f, false},
                          Case{"game closed with the popup unclaimed", 3.0f, true}}) {
        SCOPED_TRACE(c.what);
        // Each case needs a new save, or the villa completed by the case before would pay nothing.
        engine::UserDefault::getInstance()->clear();
        ItemVillaButton* villa = attach(4);
        setSavedInt("furnitureIndex_4", 26);
        const int coins = ItemCoins::coins();
        villa->refreshProgress(true);
        stepSeconds(c.leaveAfter);
        EXPECT_EQ(rewardPopup() != nullptr, c.leaveAfter > 2.0f);
        // Killed, the process credits nothing more: the store closes before the screen goes.
        if (c.restart) {
            engine::UserDefault::destroyInstance();
        }
        scene->removeAllChildren();
        step();
        if (c.restart) {
            // The same file is opened again, so what was saved before the closing is all that the
            // new run knows.
            engine::UserDefault::openAt(folder.file("settings.db"));
            PendingRewards::payAll(); // the opening pays what popups owed
        }
        // The home map opens again; a popup that never opened opens now.
        attach(4);
        LayerRewardList3* popup = rewardPopup();
        // A popup that had not opened is owed and opens with the new button. One that had opened
        // is already settled, by leaving the screen or by payAll, and must not come back.
        EXPECT_EQ(popup != nullptr, c.leaveAfter < 2.0f);
        if (popup != nullptr) {
            // The amount is read now because removing the children takes the popup away.
            const int amount = popup->drops()[0].amount;
            scene->removeAllChildren();
            step();
            EXPECT_EQ(ItemCoins::coins(), coins + amount) << "an unclaimed popup pays as it goes";
        } else {
            // The exact amount went with the popup, so only the lower bound of the coin reward,
            // 5000, is checked.
            EXPECT_GE(ItemCoins::coins(), coins + 5000);
        }
        const int paid = ItemCoins::coins();
        // Attaching and paying once more covers both ways a reward can arrive; neither may find
        // anything still owed.
        attach(4);
        PendingRewards::payAll();
        EXPECT_EQ(rewardPopup(), nullptr);
        EXPECT_EQ(ItemCoins::coins(), paid) << "paid once";
        EXPECT_EQ(getSavedInt("villaCollectTimes_4", 0), 1);
        scene->removeAllChildren();
        step();
    }
}

TEST_F(VillaButtonTest, StrangeSavedStagesAndVillasReadAsCompleteOrClamped)
{
    // A collect count of 7 still means collected: the refresh neither pays nor resets it to 1.
    setSavedInt("villaCollectTimes_3", 7);
    setSavedInt("furnitureIndex_3", 26);
    ItemVillaButton* villa = attach(3);
    EXPECT_EQ(progress(), "26/26");
    EXPECT_FLOAT_EQ(percent(), 100.0f);
    villa->refreshProgress(true);
    stepSeconds(3.0f);
    EXPECT_EQ(getSavedInt("villaCollectTimes_3", 0), 7);
    EXPECT_EQ(rewardPopup(), nullptr);

    layout->removeFromParent();
    // Villa numbers run from 0 to 4, and one outside is moved to the nearer end.
    EXPECT_EQ(attach(9)->villa(), 4);
    EXPECT_EQ(attach(-2)->villa(), 0);
}

TEST_F(VillaButtonTest, TapPostsShowVillaView)
{
    // The pointer leads to a live count, so it can be read again after later taps.
    int* shown = countPosts("show_villa_view");
    attach(0);
    tapNode(button());
    EXPECT_EQ(*shown, 1);
}

class SmallHomeWidgetsTest : public stores_test::WidgetTest {};

TEST_F(SmallHomeWidgetsTest, StarsShowTheVillaStarsAndKeepTheirFlightPoint)
{
    LayerVilla::setVillaStars(42);
    engine::Node* layout = loadLayout(695);
    layout->setPosition(300, 1150);
    ItemStars* stars = ItemStars::create();
    stars->attachToLayout(layout, scene);
    EXPECT_EQ(scene->getChildByName(stringTableEntry(860)), stars);
    EXPECT_EQ(textLabelOf(childByEntry(layout, 587))->getString(), "42");
    // The flight point lies 40 left of the layout: 300 - 40 = 260.
    EXPECT_EQ(stars->starPoint(), engine::Vec2(260, 1150));
    LayerVilla::setVillaStars(30);
    // Changing the stars does not update the text by itself; the widget shows them once refreshed.
    stars->refresh();
    EXPECT_EQ(textLabelOf(childByEntry(layout, 587))->getString(), "30");
}

TEST_F(SmallHomeWidgetsTest, VillaViewPostsOnlyWithItsTag)
{
    int* shown = countPosts("show_villa_view");
    // The villa layer must be in the scene, because it is what turns the post into the
    // "GameVillaView" child checked below.
    LayerVilla* villa = LayerVilla::create();
    scene->addChild(villa);
    engine::Node* layout = loadLayout(703);
    layout->setPosition(600, 300);
    ItemVillaView::create()->attachToLayout(layout, scene);
    EXPECT_EQ(scene->getChildByName("GameVillaView"), nullptr);
    tapNode(childByEntry(layout, 587));
    EXPECT_EQ(*shown, 1);
    // The villa answers with its selector.
    EXPECT_NE(scene->getChildByName("GameVillaView"), nullptr);
    // With another tag the same tap must post nothing, so the count stays at 1.
    childByEntry(layout, 587)->setTag(3);
    tapNode(childByEntry(layout, 587));
    EXPECT_EQ(*shown, 1);
}

TEST_F(SmallHomeWidgetsTest, SettingsButtonMovesWhileMailWaitsAndOpensTheSettings)
{
    // The mail list is static and may hold entries from elsewhere, so it is emptied before the two
    // mails are added.
    LayerInbox::mails.clear();
    LayerInbox::addMail(1, 500, 100);
    LayerInbox::addMail(2, 300, 100);
    engine::Node* layout = loadLayout(596);
    layout->setPosition(650, 1200);
    ItemSettingsButton* button = ItemSettingsButton::create();
    button->attachToLayout(layout, scene);
    EXPECT_TRUE(button->timeline()->isLoop());
    EXPECT_EQ(button->timeline()->getStartFrame(), 1);
    EXPECT_EQ(button->timeline()->getEndFrame(), 200);

    // The higher index goes first, since removing mail 0 would shift the other one down. The
    // button stops by itself once the list is empty, with no refresh call here.
    LayerInbox::removeMail(1);
    LayerInbox::removeMail(0);
    EXPECT_FALSE(button->timeline()->isLoop());
    EXPECT_EQ(button->timeline()->getCurrentFrame(), 0);

    // A value other than 0 is set beforehand so that the check below proves the tap wrote it.
    LayerSettings::type = 5;
    tapNode(childByEntry(layout, 597));
    EXPECT_NE(scene->getChildByName("LayerSetting"), nullptr);
    EXPECT_EQ(LayerSettings::type, 0);
    // The button itself is silent; the popup plays its own opening.
    EXPECT_EQ(soundCount("tf_win_pet"), 0);
}

} // namespace
