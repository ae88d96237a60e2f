/*
 * Opens the message popup from a layout, fills it with texts by id and closes it by touches,
 * counting frames on the way. Creation and filling are separate steps: the popup is added to the
 * scene first, and init then loads the layout, sets the labels and starts the opening. A release
 * on a button plays the closing frames, and the popup leaves the scene when they end. Later tests
 * swap in other layouts through the scratch folder.
 */
#include "common/LayerMessage.h"

#include "common/Language.h"
#include "common/TextTable.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ScreenTestSupport.h"

using engine::Node;
using engine::RefPtr;

namespace {

constexpr const char* kNoticeLayout = "come/smar_qualifier.csb";

class LayerMessageTest : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        // The base class goes first, as the table is found through the search paths it sets.
        ScreenTest::SetUp();
        TextTable::clearCache();
        loadLanguageTable();
    }

    // As a caller does it: create, add above the screen, then fill.
    LayerMessage* open(const std::string& layout = kNoticeLayout, int lines = 2)
    {
        LayerMessage* popup = LayerMessage::create();
        scene->addChild(popup);
        // The ids are those of the title, the message and the button text, in that order. The last
        // argument is the number of lines the message is broken into.
        popup->init(layout, 303, 305, 302, lines);
        return popup;
    }
    static Node* panel(LayerMessage* popup)
    {
        // Follows the shipped layout's node path without null checks, so it suits only layouts
        // that have both "Root" and "Panel".
        return popup->getRootNode()->getChildByName("Root")->getChildByName("Panel");
    }
    static engine::ui::Button* button(LayerMessage* popup, const char* name)
    {
        return panel(popup)->getChildByName<engine::ui::Button*>(name);
    }
};

TEST_F(LayerMessageTest, OpensWithItsTextsOverADimmedScreen)
{
    LayerMessage* popup = open();
    // Comparing the whole list also shows that opening plays this one sound and no other.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"postfix/tf_alt_document.ogg"});
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Notice");
    EXPECT_EQ(popup->getMessageLabel()->getString(), "This event is not \navailable right now.");
    EXPECT_EQ(popup->getButtonLabel()->getString(), "OK");
    EXPECT_EQ(popup->getButtonLabel(), button(popup, "ButtonOk")->getChildByName("Text"));
    EXPECT_FLOAT_EQ(popup->getRootNode()->getPositionY(), 0.0f);

    Node* dimHolder = popup->getRootNode()->getChildByName("Dim");
    // The dim layer is made in code and placed in the layout's "Dim" node. The count guards the
    // front() below, which must not be called on an empty list.
    ASSERT_EQ(dimHolder->getChildrenCount(), 1u);
    auto* dim = dynamic_cast<engine::LayerColor*>(dimHolder->getChildren().front());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor4B(), engine::Color4B(0, 0, 0, 200));
    // The layer takes the holder's size, so the layout decides how much of the screen is dimmed.
    EXPECT_EQ(dim->getContentSize(), dimHolder->getContentSize());

    // The opening plays frames 0 to 35 once.
    EXPECT_TRUE(popup->getTimeline()->isPlaying());
    step(35);
    EXPECT_EQ(popup->getTimeline()->getCurrentFrame(), 35);
    EXPECT_FALSE(popup->getTimeline()->isPlaying());
    EXPECT_FLOAT_EQ(panel(popup)->getScale(), 1.0f);
}

TEST_F(LayerMessageTest, OneLineMessagesStayWholeAndATallScreenRaisesThePopup)
{
    setTallScreen(1);
    // One line means no break is put in, so the text is exactly the table's.
    LayerMessage* popup = open(kNoticeLayout, 1);
    EXPECT_EQ(popup->getMessageLabel()->getString(), "This event is not available right now.");
    EXPECT_FLOAT_EQ(popup->getRootNode()->getPositionY(), 80.0f);
}

TEST_F(LayerMessageTest, OkClosesWithTheClosingFramesAndGoesAThirdOfASecondLater)
{
    // Held by the test, because the scene's reference goes when the popup removes itself and
    // getParent is still called after that.
    RefPtr<LayerMessage> popup = open();
    // One frame more than the opening's 35, so the panel is at full size and the button's position
    // is final.
    step(36);
    engine::ui::Button* ok = button(popup.get(), "ButtonOk");
    const engine::Vec2 at = screenPosition(ok);
    touchDown(at.x, at.y);
    EXPECT_FLOAT_EQ(ok->getScale(), 0.9f);
    EXPECT_EQ(ok->getColor(), engine::Color3B(180, 180, 180));
    touchUp(at.x, at.y);
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);
    EXPECT_EQ(ok->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(soundCount("tf_con_deduction"), 1);
    // The closing runs from frame 80 to 100, which is 20 frames: the 19 steps and the 1 step
    // below.
    EXPECT_EQ(popup->getTimeline()->getStartFrame(), 80);
    EXPECT_EQ(popup->getTimeline()->getEndFrame(), 100);

    step(19);
    EXPECT_EQ(popup->getParent(), scene);
    // A second release while it closes changes nothing.
    tapNode(button(popup.get(), "ButtonClose"));
    // The count stays at 1, so the second release did not start the closing again. The removal is
    // not put off either: it comes 20 steps after the first release.
    EXPECT_EQ(soundCount("tf_con_deduction"), 1);
    step(1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(LayerMessageTest, DraggingOffTheButtonRestoresItWithoutClosing)
{
    RefPtr<LayerMessage> popup = open();
    step(36);
    engine::ui::Button* ok = button(popup.get(), "ButtonOk");
    const engine::Vec2 at = screenPosition(ok);
    touchDown(at.x, at.y);
    touchMove(at.x + 300, at.y + 300);
    touchUp(at.x + 300, at.y + 300);
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);
    EXPECT_EQ(ok->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(soundCount("tf_con_deduction"), 0);
    // Three times the length of the closing, so a close started by mistake would have shown by
    // now.
    step(60);
    EXPECT_EQ(popup->getParent(), scene);
}

TEST_F(LayerMessageTest, TheDimKeepsTouchesFromTheScreenBehind)
{
    int behindTouched = 0;
    engine::ui::Button* behind = engine::ui::Button::create();
    // Without this the button would take its size from its content, and the 100 by 100 set next
    // would not hold.
    behind->ignoreContentAdaptWithSize(false);
    behind->setContentSize(engine::Size(100, 100));
    behind->setPosition(engine::Vec2(100, 1100));
    behind->addClickEventListener([&](engine::Ref*) { ++behindTouched; });
    // Added before the popup, so it lies beneath it and would get the tap if the dim let it
    // through.
    scene->addChild(behind);
    open();
    step(36);
    tap(100, 1100);
    EXPECT_EQ(behindTouched, 0);
}

TEST_F(LayerMessageTest, ALayoutWithoutOkShowsItsTextsAndClosesWithItsCloseButton)
{
    // The title's text is a child of its holder node while the message is a text itself; the popup
    // has to find both. There is no "Dim" node and no "ButtonOk" here.
    writeAsset("come/close_only.csb", R"({"children": [
        {"name": "Root", "children": [{"name": "Panel", "position": [360, 640], "children": [
            {"name": "ButtonClose", "type": "Button", "size": [80, 80]},
            {"name": "Title", "children": [{"name": "Text", "type": "Text"}]},
            {"name": "Message", "type": "Text"}]}]}]})");
    RefPtr<LayerMessage> popup = open("come/close_only.csb");
    EXPECT_EQ(popup->getButtonLabel(), nullptr);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Notice");
    EXPECT_EQ(popup->getMessageLabel()->getString(), "This event is not \navailable right now.");
    // Tapped straight after opening: this layout has no frames to wait for, yet the popup still
    // leaves 20 frames after the release.
    tapNode(button(popup.get(), "ButtonClose"));
    step(20);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(LayerMessageTest, AMissingLayoutGivesAnEmptyPopupAndASecondInitReplacesTheFirst)
{
    LayerMessage* popup = open("come/missing.csb");
    EXPECT_EQ(popup->getTitleLabel(), nullptr);
    EXPECT_EQ(popup->getMessageLabel(), nullptr);
    // Frames must also run while the popup has no content.
    step(40);

    // Init may be called again on the same popup. The single child counted below shows that the
    // new content replaces the old instead of being stacked on it.
    popup->init(kNoticeLayout, 303, 305, 302, 1);
    EXPECT_EQ(popup->getChildrenCount(), 1u);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Notice");
    step(40);
}

} // namespace
