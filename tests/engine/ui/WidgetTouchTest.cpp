/*
 * Drives simulated touches through the dispatcher at buttons, panels and plain widgets, and checks
 * which of them claims a touch and which events it reports. Buttons made by the fixture's helper
 * append their events to one shared list, while an optional listener behind them counts the
 * touches nobody swallowed; most tests compare these two records. Touch points are chosen against
 * the 100 x 100 buttons, so moving a button or changing its size shifts which points hit.
 * Listeners are installed before the first touch, and a frame is stepped only where a test needs
 * one to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ScreensTestSupport.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine::test {
namespace {

using Type = ui::Widget::TouchEventType;

class WidgetTouchTest : public ScreensTest {
protected:
    // A 100 x 100 button centred on (cx, cy) that records its events.
    ui::Button* addButton(float cx, float cy, Node* parent = nullptr)
    {
        ui::Button* button = ui::Button::create();
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(Size(100.0f, 100.0f));
        button->setPosition(cx, cy);
        button->addTouchEventListener([this, button](Ref* sender, Type type) {
            EXPECT_EQ(sender, button);
            events.push_back(type);
        });
        (parent != nullptr ? parent : scene)->addChild(button);
        return button;
    }

    // A listener behind everything that counts the touches that reach it.
    void addBackgroundListener()
    {
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning true claims the touch. Only the begin is counted, so a tap adds one however it
        // goes on or ends.
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++backgroundTouches;
            return true;
        };
        // A positive fixed priority puts this listener after the widgets, so it sees a touch only
        // when no widget in front has swallowed it.
        dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }

    std::vector<Type> events;
    int backgroundTouches = 0;
};

TEST_F(WidgetTouchTest, ATapInsideIsBeganThenEnded)
{
    ui::Button* button = addButton(200, 200);
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    touchDown(200, 200);
    EXPECT_TRUE(button->isHighlighted());
    // The release is 10 units away from the press but still inside the button, which spans 150 to
    // 250 on both axes, so it counts as a click and not as a cancel.
    touchUp(210, 190);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, APressDraggedOffAndReleasedIsCanceled)
{
    ui::Button* button = addButton(200, 200);
    touchDown(200, 200);
    // At (400, 400) the touch is far outside the 150 to 250 span. The button keeps tracking it all
    // the same, which is why a MOVED and later a CANCELED still arrive.
    touchMove(400, 400);
    EXPECT_FALSE(button->isHighlighted()) << "the press look ends when the touch leaves";
    touchUp(400, 400);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
}

TEST_F(WidgetTouchTest, APressDraggedOffAndBackIsEnded)
{
    ui::Button* button = addButton(200, 200);
    touchDown(200, 200);
    touchMove(400, 400);
    // Coming back inside lights the button again. What decides between ENDED and CANCELED is where
    // the touch is released, not whether it left on the way.
    touchMove(220, 220);
    EXPECT_TRUE(button->isHighlighted());
    touchUp(220, 220);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}));
}

TEST_F(WidgetTouchTest, ASystemCancelIsCanceled)
{
    addButton(200, 200);
    touchDown(200, 200);
    dispatcher()->cancelAllTouches();
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
}

TEST_F(WidgetTouchTest, TouchesOutsideAreNotClaimedAndPassThrough)
{
    addBackgroundListener();
    addButton(200, 200);
    // The right edge lies at 200 + 50 = 250, so x = 260 misses by 10 units. The later tap at (250,
    // 250) hits the corner exactly and shows that the bounds are inclusive.
    tap(260, 200);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(backgroundTouches, 1);
    tap(250, 250);
    EXPECT_EQ(events.size(), 2u) << "the edge belongs to the button";
    EXPECT_EQ(backgroundTouches, 1) << "a claimed touch is swallowed";
}

TEST_F(WidgetTouchTest, DisabledInvisibleOrHiddenByAParentGetsNothingAndLetsTouchesThrough)
{
    addBackgroundListener();
    ui::Button* disabled = addButton(100, 100);
    disabled->setEnabled(false);
    EXPECT_FALSE(disabled->isBright());
    ui::Button* invisible = addButton(300, 100);
    invisible->setVisible(false);
    Node* hiddenParent = addNode();
    hiddenParent->setVisible(false);
    // This button is itself visible and enabled; only its parent is hidden, so the check has to
    // walk up the ancestors.
    addButton(500, 100, hiddenParent);
    ui::Button* untouchable = addButton(700, 100);
    untouchable->setTouchEnabled(false);

    // Each tap hits the centre of one of the four buttons. All four taps must reach the background
    // listener, which is why 4 is expected there.
    for (float x : {100.0f, 300.0f, 500.0f, 700.0f}) {
        tap(x, 100);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(backgroundTouches, 4);
}

TEST_F(WidgetTouchTest, AFullScreenBlockerSwallowsWhileEnabledAndIsTransparentWhileDisabled)
{
    addBackgroundListener();
    addButton(200, 200);
    ui::Widget* blocker = ui::Widget::create();
    blocker->ignoreContentAdaptWithSize(false);
    blocker->setContentSize(Size(720, 1280));
    blocker->setPosition(360, 640);
    blocker->setTouchEnabled(true);
    // Order 2 draws the blocker above the button, which was added with the default order, so the
    // blocker is offered the touch first.
    scene->addChild(blocker, 2);

    tap(200, 200);
    tap(600, 600);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(backgroundTouches, 0);

    blocker->setEnabled(false);
    // With the blocker disabled, the first tap goes to the button and is swallowed there, while
    // the second finds nothing at (600, 600) and reaches the background: one button tap, one
    // background touch.
    tap(200, 200);
    tap(600, 600);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    EXPECT_EQ(backgroundTouches, 1);
}

TEST_F(WidgetTouchTest, ANonSwallowingWidgetLetsTheTouchGoOn)
{
    addBackgroundListener();
    ui::Button* button = addButton(200, 200);
    button->setSwallowTouches(false);
    tap(200, 200);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(backgroundTouches, 1);
}

TEST_F(WidgetTouchTest, AClippingPanelClipsTheTouchesOfItsChildren)
{
    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize(Size(200, 200));
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    addButton(190, 100, panel);  // reaches out of the panel up to x = 240

    // The button covers x from 140 to 240 and the panel ends at 200. The point 230 is inside the
    // button but clipped away; 150 is inside both.
    tap(230, 100);
    EXPECT_TRUE(events.empty());
    tap(150, 100);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(WidgetTouchTest, TheFrontMostWidgetWins)
{
    ui::Button* back = addButton(200, 200);
    ui::Button* front = addButton(220, 220);
    std::vector<std::string> order;
    back->addTouchEventListener([&](Ref*, Type type) { if (type == Type::ENDED) order.push_back("back"); });
    front->addTouchEventListener([&](Ref*, Type type) { if (type == Type::ENDED) order.push_back("front"); });
    // The point lies in both buttons, 150 to 250 and 170 to 270. They share the same order, so the
    // one added later is in front and takes the touch alone.
    tap(210, 210);
    EXPECT_EQ(order, std::vector<std::string>{"front"});
}

TEST_F(WidgetTouchTest, ACallbackMayRemoveItsWidget)
{
    ui::Button* button = addButton(200, 200);
    // The pointer is captured by value because the callback outlives this statement. It removes
    // the button while the button's own touch is being delivered, so dispatch must survive losing
    // its target.
    button->addTouchEventListener([button](Ref*, Type type) {
        if (type == Type::BEGAN) {
            button->removeFromParent();
        }
    });
    touchDown(200, 200);
    // A frame passes between removal and release, so the touch ends when its widget has already
    // left the scene.
    step(1);
    touchUp(200, 200);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetTouchTest, AWidgetUnderAPausedParentTakesNoTouchesAndAPressInProgressIsCancelled)
{
    addBackgroundListener();
    Node* panel = addNode();
    // An extra node sits between the panel and the button, so pausing the panel must take effect
    // through more than one level.
    ui::Button* button = addButton(200, 200, addNode(panel));
    panel->pause();
    tap(200, 200);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(backgroundTouches, 1);

    panel->resume();
    touchDown(200, 200);
    EXPECT_TRUE(button->isHighlighted());
    panel->pause();
    // The press began before the pause. One frame is given for the cancel to take place before the
    // look is checked, and the later release must not add an ENDED.
    step(1);
    EXPECT_FALSE(button->isHighlighted()) << "a pressed button does not stay pressed";
    touchUp(200, 200);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
}

TEST_F(WidgetTouchTest, DisablingDuringAPressCancelsIt)
{
    ui::Button* button = addButton(200, 200);
    touchDown(200, 200);
    // Released at the same point while still enabled, this press would end as ENDED; disabling it
    // midway turns the outcome into CANCELED.
    button->setEnabled(false);
    touchUp(200, 200);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
}

TEST_F(WidgetTouchTest, ButtonImagesFollowTheStateAndThePressZoomIsOff)
{
    ui::Button* button = ui::Button::create("n.png", "p.png", "d.png");
    button->setPosition(100, 100);
    scene->addChild(button);
    EXPECT_EQ(button->getContentSize(), Size(64.0f, 64.0f)) << "missing images take the placeholder size";
    EXPECT_FALSE(button->isPressedActionEnabled());
    EXPECT_EQ(button->getCurrentImage(), "n.png");
    touchDown(100, 100);
    EXPECT_EQ(button->getCurrentImage(), "p.png");
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    touchUp(100, 100);
    button->setEnabled(false);
    EXPECT_EQ(button->getCurrentImage(), "d.png");

    button->setEnabled(true);
    button->setPressedActionEnabled(true);
    touchDown(100, 100);
    // The zoom is added to the normal scale of 1 and must be undone by the release. The first half
    // of the test shows the scale staying at 1 while the action is off.
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f + ui::Button::kDefaultZoomScale);
    touchUp(100, 100);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

} // namespace
} // namespace engine::test
