/*
 * Opens the language popup in a running scene and drives it by touches and frame steps. A tap on a
 * language button saves the index, posts "europe_changed", moves the marker and leaves the popup
 * open; only the close and confirm buttons end it. Buttons are found by position, carry the tag
 * position + 2, and that tag is mapped to a language index, which is a different number from the
 * position. The fixture records the language at each post, so the tests can tell what listeners
 * would see.
 */
#include "common/LayerLanguage.h"

#include "common/Language.h"
#include "common/SavedSettings.h"
#include "common/TextTable.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ScreenTestSupport.h"

using engine::Node;
using engine::RefPtr;

namespace {

class LayerLanguageTest : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        // The base class sets up the saved game and search paths that the table load relies on, so
        // it comes first.
        ScreenTest::SetUp();
        TextTable::clearCache();
        loadLanguageTable();
        // Observe by the text itself: every screen that shows texts subscribes to it by name.
        engine::NotificationCenter::getInstance()->addObserver(this, "europe_changed",
                                                               [this](engine::Ref*) {
                                                                   // Reading the language inside the callback proves it
                                                                   // is already switched when the message goes out.
                                                                   // Listeners that redraw their texts at that moment
                                                                   // depend on this order.
                                                                   languagesPosted.push_back(getLanguage());
                                                               });
    }
    void TearDown() override
    {
        // The callback holds this fixture's address, so it is removed before the fixture is taken
        // down.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        ScreenTest::TearDown();
    }

    LayerLanguage* open()
    {
        LayerLanguage* popup = LayerLanguage::create();
        scene->addChild(popup);
        // The opening ends at frame 20, so 21 steps bring the popup to rest before any touch.
        step(21);
        return popup;
    }
    // Positions count from 0 but node names from 1: position 11 is "ButtonLanguage12" with tag 13.
    // The result is null if the list has no such button, which the opening test asserts against.
    static engine::ui::Button* languageButton(LayerLanguage* popup, int position)
    {
        const std::string name = "ButtonLanguage" + std::to_string(position + 1);
        return dynamic_cast<engine::ui::Button*>(popup->getList()->getChildByName(name));
    }

    std::vector<int> languagesPosted;
};

TEST_F(LayerLanguageTest, OpensOnItsLayoutWithTheMarkerOnTheSavedLanguage)
{
    // The language is set before the popup is created, because the marker takes its place from it
    // while opening.
    setLanguage(21);
    LayerLanguage* popup = LayerLanguage::create();
    scene->addChild(popup);
    EXPECT_EQ(soundCount("tf_alt_document"), 1);
    EXPECT_EQ(popup->getTimeline()->getEndFrame(), 20);
    EXPECT_FLOAT_EQ(popup->getRootNode()->getPositionY(), 0.0f);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Language");
    EXPECT_EQ(popup->getConfirmLabel()->getString(), "Confirm");
    EXPECT_FLOAT_EQ(popup->getList()->getScrollBarWidth(), 0.0f);
    EXPECT_EQ(popup->getCloseButton()->getTag(), 0);
    EXPECT_EQ(popup->getConfirmButton()->getTag(), 1);
    for (int position = 0; position < LayerLanguage::kButtonCount; ++position) {
        ASSERT_NE(languageButton(popup, position), nullptr) << position;
        EXPECT_EQ(languageButton(popup, position)->getTag(), position + 2);
    }
    // Language 21 sits at position 11: the button of tag 13.
    EXPECT_EQ(popup->getMarker()->getPosition(), languageButton(popup, 11)->getPosition());
}

TEST_F(LayerLanguageTest, ChoosingALanguageSavesItPostsAndStaysOpen)
{
    LayerLanguage* popup = open();
    engine::ui::Button* button = languageButton(popup, 11);
    tapNode(button);
    // The default of -1 is no language index, so a choice that was not saved could not pass for
    // one.
    EXPECT_EQ(getSavedInt("europe_index", -1), 21);
    EXPECT_EQ(languagesPosted, std::vector<int>{21});
    EXPECT_EQ(popup->getMarker()->getPosition(), button->getPosition());
    EXPECT_EQ(soundCount("tf_win_pet"), 1);
    // The press shrinks the button; after the release it must be back at full size.
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    // The same choice again posts again and saves the same index.
    tapNode(button);
    EXPECT_EQ(languagesPosted, (std::vector<int>{21, 21}));
    EXPECT_EQ(getLanguage(), 21);

    // The first button is language 0.
    tapNode(languageButton(popup, 0));
    EXPECT_EQ(getSavedInt("europe_index", -1), 0);
    EXPECT_EQ(popup->getMarker()->getPosition(), languageButton(popup, 0)->getPosition());
    // 60 frames are well beyond the 20 a closing popup needs, so a close started by the choice
    // would have removed it by now.
    step(60);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(soundCount("tf_con_deduction"), 0);
}

TEST_F(LayerLanguageTest, EveryButtonChoosesTheLanguageWhosePositionItHas)
{
    for (int position = 0; position < LayerLanguage::kButtonCount; ++position) {
        // Checks two mappings against each other: position 11 has tag 13, tag 13 gives language
        // 21, and language 21 must lead back to position 11. A change to the order of languages
        // has to be made in both.
        setLanguage(LayerLanguage::languageOfTag(position + 2));
        EXPECT_EQ(getLanguagePickerPos(), position);
    }
    // Tags outside the language buttons fall back to language 0. The last button, at position 29,
    // has tag 31, so 32 is the first one past the end.
    for (int tag : {-1, 32, 33, 1000}) {
        EXPECT_EQ(LayerLanguage::languageOfTag(tag), 0) << tag;
    }
}

TEST_F(LayerLanguageTest, TheLastLanguagesAreReachedByScrolling)
{
    LayerLanguage* popup = open();
    engine::ui::Button* last = languageButton(popup, 29);
    // Below the visible part of the list: a touch there reaches no button.
    tapNode(last);
    EXPECT_TRUE(languagesPosted.empty());

    // Drag the list up between the two columns, then choose the last language.
    touchDown(360, 420);
    // The finger moves 680 points in steps of 20, so the list sees a continuous drag and not one
    // jump.
    for (float y = 440; y <= 1100; y += 20) {
        touchMove(360, y);
    }
    touchUp(360, 1100);
    // The tap works out the button's screen position anew, so it hits the place the button has
    // scrolled to.
    tapNode(last);
    EXPECT_EQ(languagesPosted, std::vector<int>{29});
    EXPECT_EQ(popup->getMarker()->getPosition(), last->getPosition());
}

TEST_F(LayerLanguageTest, APressTakenOverByTheListChoosesNothing)
{
    LayerLanguage* popup = open();
    engine::ui::Button* button = languageButton(popup, 4);
    const engine::Vec2 at = screenPosition(button);
    touchDown(at.x, at.y);
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
    // 60 points are enough for the list to take the touch over as a scroll. The button must then
    // undo its pressed look although the release no longer counts as a click.
    touchMove(at.x, at.y + 60);
    touchUp(at.x, at.y + 60);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(languagesPosted.empty());
    // Still the default: nothing was written to the saved game.
    EXPECT_EQ(getSavedInt("europe_index", -1), -1);
}

TEST_F(LayerLanguageTest, CloseAndConfirmBothClose)
{
    for (bool confirm : {false, true}) {
        // The popup removes itself from the scene when it has closed. The RefPtr keeps it alive so
        // that its parent can still be read afterwards.
        RefPtr<LayerLanguage> popup = open();
        tapNode(confirm ? popup->getConfirmButton() : popup->getCloseButton());
        EXPECT_EQ(popup->getTimeline()->getStartFrame(), 80);
        // The closing takes 20 frames: after 19 the popup is still in the scene, and the next one
        // removes it.
        step(19);
        EXPECT_EQ(popup->getParent(), scene);
        step(1);
        EXPECT_EQ(popup->getParent(), nullptr) << confirm;
    }
    EXPECT_EQ(soundCount("tf_con_deduction"), 2);
    EXPECT_TRUE(languagesPosted.empty());
}

TEST_F(LayerLanguageTest, ATallScreenRaisesThePopup)
{
    // Must come before the popup is opened, since the root node gets its height while the popup is
    // set up.
    setTallScreen(1);
    EXPECT_FLOAT_EQ(open()->getRootNode()->getPositionY(), 80.0f);
}

TEST_F(LayerLanguageTest, ItsLabelsRedrawInTheChosenLanguage)
{
    // A main table with a title of its own in every language.
    std::string table = "\xEF\xBB\xBF";
    // Builds 32 rows with one tab-separated column per language. Only rows 30 and 31, the ids of
    // the title and the confirm text, are filled: column 21 of row 30 reads "Title21".
    for (int row = 0; row < 32; ++row) {
        for (int language = 0; language < kLanguageCount; ++language) {
            table += (row == 30 ? "Title" : row == 31 ? "OK" : "") + (row >= 30 ? std::to_string(language) : "");
            table += language + 1 < kLanguageCount ? '\t' : '\n';
        }
    }
    engine::Data bytes(table.begin(), table.end());
    // The table is stored scrambled, so the test's own has to be put in that form before the
    // loader reads it.
    TextTable::scramble(bytes);
    // The scratch folder is searched before the shipped resources, so this table takes the place
    // of the shipped one at the next load.
    writeAsset("cursor/europe.csv", std::string(bytes.begin(), bytes.end()));
    loadLanguageTable();

    LayerLanguage* popup = open();
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Title0");
    // Position 11 is language 21. The open popup has to fill its own labels again, since it is not
    // created anew.
    tapNode(languageButton(popup, 11));
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Title21");
    EXPECT_EQ(popup->getConfirmLabel()->getString(), "OK21");
}

TEST_F(LayerLanguageTest, ALayoutWithoutItsPartsStillOpens)
{
    // The root has no list, marker, buttons or labels. Creating the popup and running its opening
    // frames must cope with each of them being null.
    writeAsset("layouts/popups/language.csb", R"({"children": [{"name": "Root"}]})");
    RefPtr<LayerLanguage> popup = LayerLanguage::create();
    ASSERT_NE(popup.get(), nullptr);
    scene->addChild(popup.get());
    EXPECT_EQ(popup->getList(), nullptr);
    EXPECT_EQ(popup->getMarker(), nullptr);
    step(30);
    EXPECT_EQ(popup->getParent(), scene);
}

} // namespace
