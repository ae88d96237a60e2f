// The screen check on small scenes built of the engine's own widgets: each rule's fault, and the
// look that passes it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenCheck.h"
#include "engine/EngineTestFixture.h"
#include "engine/ServiceTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetDrawings.h"

namespace {

const engine::Color4B kDark(30, 30, 60, 255);
const engine::Color4B kLight(245, 235, 210, 255);

class ScreenCheckTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::ui::addWidgetDrawings();
        scene = engine::Director::getInstance()->getRunningScene();
        // A dark screen behind everything, as a scene's background is.
        scene->addChild(engine::LayerColor::create(kDark, 720, 1280), -10, "Background");
    }

    // A panel of a flat colour, its bottom-left corner at (x, y).
    engine::ui::Layout* panel(float x, float y, float w, float h, const engine::Color4B& colour = kDark,
                              engine::Node* parent = nullptr)
    {
        auto* node = engine::ui::Layout::create();
        node->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
        node->setBackGroundColor(engine::Color3B(colour.r, colour.g, colour.b));
        node->setBackGroundColorOpacity(colour.a);
        node->setContentSize(engine::Size(w, h));
        node->setPosition(x, y);
        (parent != nullptr ? parent : scene)->addChild(node, 0, "panel");
        return node;
    }
    // A button of `w` x `h` centred at (x, y), showing a picture unless `bare`.
    engine::ui::Button* button(float x, float y, float w, float h, bool bare = false, engine::Node* parent = nullptr)
    {
        engine::ui::Button* node = bare ? engine::ui::Button::create() : engine::ui::Button::create("ui/missing.png");
        node->ignoreContentAdaptWithSize(false);
        node->setContentSize(engine::Size(w, h));
        node->setPosition(x, y);
        (parent != nullptr ? parent : scene)->addChild(node, 0, "button");
        return node;
    }
    engine::ui::Text* text(const std::string& words, float x, float y, engine::Node* parent = nullptr,
                           const engine::Color4B& colour = engine::Color4B::WHITE, float size = 30)
    {
        engine::ui::Text* node = engine::ui::Text::create(words, "", size);
        node->setTextColor(colour);
        node->setPosition(x, y);
        (parent != nullptr ? parent : scene)->addChild(node, 0, "Text");
        return node;
    }

    std::vector<ScreenCheck::Finding> findings(float height = 1280)
    {
        engine::DrawList list;
        list.capture();
        return ScreenCheck(engine::Rect(0, 0, 720, height)).check(list, scene);
    }
    std::vector<std::string> rules()
    {
        std::vector<std::string> found;
        for (const ScreenCheck::Finding& finding : findings()) {
            found.push_back(finding.rule);
        }
        return found;
    }

    engine::Scene* scene = nullptr;
    engine_test::LogCapture log;
};

using Rules = std::vector<std::string>;

TEST_F(ScreenCheckTest, ALabelInTheMiddleOfItsButtonPassesAndOneOnItsCornerReachesPastIt)
{
    engine::ui::Button* ok = button(360, 400, 240, 90);
    text("Play", 120, 45, ok);
    EXPECT_EQ(rules(), Rules{});

    // Laid out as if a widget's children stood from its centre: the label on the corner.
    ok->getChildByName("Text")->setPosition(0, 0);
    const std::vector<ScreenCheck::Finding> found = findings();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, ScreenCheck::kOutsideBox);
    EXPECT_EQ(found[0].path, "<Scene>/button/Text");
    EXPECT_NE(found[0].detail.find("\"Play\" reaches past <Scene>/button"), std::string::npos) << found[0].detail;
}

TEST_F(ScreenCheckTest, TextsOverOneAnotherAreFoundAndTextsSideBySideAreNot)
{
    engine::ui::Layout* box = panel(60, 500, 600, 300);
    text("Out of moves", 300, 200, box);
    text("Give up", 420, 200, box);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kOverlap});

    box->removeAllChildren();
    text("Out of moves", 200, 200, box);
    text("Give up", 480, 200, box);
    // Two lines one under the other share only the gaps above and below their letters.
    text("Level coins", 300, 120, box);
    text("Bonus coins", 300, 84, box);
    EXPECT_EQ(rules(), Rules{});
}

TEST_F(ScreenCheckTest, WhatTheScreensEdgeCutsIsFoundButBackgroundsMayReachPastIt)
{
    struct Case {
        const char* what;
        float x;
        float y;
        bool cut;
    };
    for (const Case& c : {Case{"a text at the left edge", 10, 600, true}, Case{"a text past the right edge", 700, 600, true},
                          Case{"a text past the top", 360, 1275, true}, Case{"a text inside", 360, 600, false}}) {
        scene->removeChildByName("Text");
        text("Keep playing", c.x, c.y);
        EXPECT_EQ(rules(), c.cut ? Rules{ScreenCheck::kCut} : Rules{}) << c.what;
    }
    scene->removeChildByName("Text");

    // A badge half past the left edge is cut; a full-width bar a little wider than the screen is not.
    panel(-20, 900, 60, 60, kLight);
    panel(-20, 200, 760, 80, kLight);
    const std::vector<ScreenCheck::Finding> found = findings();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, ScreenCheck::kCut);
    EXPECT_NE(found[0].detail.find("[-20..40 x 900..960]"), std::string::npos) << found[0].detail;
}

TEST_F(ScreenCheckTest, AButtonIsSeenAndTakesAFinger)
{
    button(360, 600, 100, 100);
    EXPECT_EQ(rules(), Rules{});

    scene->removeChildByName("button");
    button(360, 600, 40, 40);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kButtonSmall});

    // Nothing drawn over it: a player cannot know it is there.
    scene->removeChildByName("button");
    button(360, 600, 200, 90, true);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kButtonUnseen});

    // The touch area of a picture drawn under it is seen by that picture; a panel many times its
    // size is no sign of it.
    panel(260, 555, 200, 90, kLight);
    EXPECT_EQ(rules(), Rules{});
    scene->removeChildByName("panel");
    panel(60, 300, 600, 600, kLight);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kButtonUnseen});
}

TEST_F(ScreenCheckTest, AnInvisibleTouchAreaIsSeenByThePictureUnderItsCentre)
{
    // A guide's tap area over an icon at the screen's left edge: the area reaches past the edge,
    // the icon does not.
    engine::ui::Button* tap = button(70, 600, 160, 160, true);
    tap->setOpacity(0);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kButtonUnseen}) << "over the bare background";
    panel(25, 555, 90, 90, kLight);
    EXPECT_EQ(rules(), Rules{});
    tap->setPositionX(200);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kButtonUnseen}) << "beside the icon";
    tap->setContentSize(engine::Size(50, 50));
    tap->setPositionX(70);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kButtonSmall});
}

TEST_F(ScreenCheckTest, ShieldsDisabledButtonsAndButtonsScrolledAwayAreNotAimedAt)
{
    button(360, 640, 720, 1280, true)->setOpacity(0);
    engine::ui::Button* off = button(360, 600, 40, 40, true);
    off->setEnabled(false);

    engine::ui::Layout* list = panel(100, 100, 500, 300);
    list->setClippingEnabled(true);
    button(250, 380, 200, 90, false, list);
    EXPECT_EQ(rules(), Rules{}) << "the list's lowest button shows a third of itself";
}

TEST_F(ScreenCheckTest, TextContrastIsMeasuredAgainstWhatIsDrawnBehindIt)
{
    engine::ui::Layout* cream = panel(60, 500, 600, 300, kLight);
    engine::ui::Text* title = text("Coin Store", 300, 150, cream);
    std::vector<ScreenCheck::Finding> found = findings();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, ScreenCheck::kContrast);
    EXPECT_NE(found[0].detail.find("(#ffffff on #f5ebd2)"), std::string::npos) << found[0].detail;

    // Dark letters on it, or an outline of their own, read.
    title->setTextColor(engine::Color4B(60, 30, 10, 255));
    EXPECT_EQ(rules(), Rules{});
    title->setTextColor(engine::Color4B::WHITE);
    title->enableOutline(engine::Color4B::BLACK, 2);
    EXPECT_EQ(rules(), Rules{});
}

TEST_F(ScreenCheckTest, WhatADimCoversIsNotLookedAtButWhatAPictureHidesIs)
{
    // The map's labels over one another, then a popup's dim over the whole screen.
    text("Level 500", 360, 100);
    text("Level 501", 370, 100);
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), 720, 1280), 5, "Dim");
    EXPECT_EQ(rules(), Rules{});

    // The shots counter under the shooter's base drawn after it.
    scene->removeChildByName("Dim");
    scene->removeChildByName("Text");
    scene->removeChildByName("Text");
    text("60", 360, 100);
    panel(300, 80, 120, 60, kLight)->setLocalZOrder(1);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kHidden});
}

TEST_F(ScreenCheckTest, APanelSlidOutOfViewIsNotRead)
{
    // Two panels waiting below the screen's edge, one over the other with its label.
    engine::ui::Layout* waiting = panel(160, -300, 400, 200);
    text("Play", 200, 100, waiting);
    engine::ui::Layout* over = panel(160, -320, 400, 200);
    over->setLocalZOrder(1);
    EXPECT_EQ(rules(), Rules{});

    // The same slid into view: the later panel hides the label.
    waiting->setPositionY(300);
    over->setPositionY(280);
    EXPECT_EQ(rules(), Rules{ScreenCheck::kHidden});
}

TEST_F(ScreenCheckTest, ATallScreenIsCheckedToItsFullHeight)
{
    // A dim made for 1280 points leaves a tall screen's top band: what is there is in view.
    text("17,500", 360, 1360);
    text("17,501", 370, 1360);
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), 720, 1280), 5, "Dim");
    engine::DrawList list;
    list.capture();
    EXPECT_TRUE(ScreenCheck(engine::Rect(0, 0, 720, 1280)).check(list, scene).empty());
    const std::vector<ScreenCheck::Finding> tall = ScreenCheck(engine::Rect(0, 0, 720, 1440)).check(list, scene);
    ASSERT_EQ(tall.size(), 1u);
    EXPECT_EQ(tall[0].rule, ScreenCheck::kOverlap);
}

} // namespace
