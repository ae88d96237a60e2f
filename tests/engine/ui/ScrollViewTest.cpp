/*
 * Checks how a ScrollView moves its inner container under drags, timed scrolls and jumps, and
 * which events it sends. The fixture builds one vertical view and records its events; most
 * expected values are the container's y, which is -600 + 6 * percent. Touches use screen
 * coordinates, so a point inside the view is offset by the view's position. The last tests cover
 * the horizontal direction, touches shared with a button, and children reached through the view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ScreensTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace engine::test {
namespace {

using Event = ui::ScrollView::EventType;

// A 300 x 400 view at (100, 100) onto a 300 x 1000 list: y runs from -600 (top) to 0 (bottom).
class ScrollViewTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        view = ui::ScrollView::create();
        view->setContentSize(Size(300, 400));
        view->setInnerContainerSize(Size(300, 1000));
        view->setPosition(100, 100);
        // Attached after the sizes and the position are set, so nothing that these calls send ends
        // up in events.
        view->addEventListener([this](Ref*, Event type) { events.push_back(type); });
        scene->addChild(view);
    }

    float innerY() const { return view->getInnerContainerPosition().y; }

    ui::ScrollView* view = nullptr;
    std::vector<Event> events;
};

TEST_F(ScrollViewTest, AListStartsAtItsTopAndTheInnerContainerIsNeverSmallerThanTheView)
{
    EXPECT_FLOAT_EQ(innerY(), -600.0f);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0.0f);
    // Both sides are smaller than the view, so each is raised to the view's own size.
    view->setInnerContainerSize(Size(100, 100));
    EXPECT_EQ(view->getInnerContainerSize(), Size(300, 400));
}

TEST_F(ScrollViewTest, ADragMovesTheInnerContainerWithTheFingerWithinBounds)
{
    touchDown(200, 200);
    // The container follows the whole finger distance: 100 points up takes y from -600 to -500.
    touchMove(200, 300);
    EXPECT_FLOAT_EQ(innerY(), -500.0f);
    EXPECT_TRUE(view->isScrolling());
    touchMove(200, 250);
    EXPECT_FLOAT_EQ(innerY(), -550.0f);
    // Without the bound this would be -700, and the next move would give 1200 instead of 0.
    touchMove(200, 100);  // past the top: held at the bound
    EXPECT_FLOAT_EQ(innerY(), -600.0f);
    touchMove(260, 2000);  // far past the bottom; a vertical view ignores x
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0.0f);
    touchUp(260, 2000);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(events.front(), Event::SCROLLING_BEGAN);
    EXPECT_EQ(events.back(), Event::SCROLLING_ENDED);
    EXPECT_NE(std::find(events.begin(), events.end(), Event::SCROLL_TO_TOP), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), Event::SCROLL_TO_BOTTOM), events.end());
}

TEST_F(ScrollViewTest, AMoveWithinTheThresholdDoesNotScroll)
{
    touchDown(200, 200);
    // Five points stay below the drag threshold, so neither a move nor a begin or end event may
    // come.
    touchMove(200, 205);
    EXPECT_FLOAT_EQ(innerY(), -600.0f);
    touchUp(200, 205);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, PercentScrollsTakeTheirTimeWithAnEaseOut)
{
    view->scrollToPercentVertical(100.0f, 1.0f, true);
    EXPECT_TRUE(view->isAutoScrolling());
    step(30);
    // Half the time, more than half the way: 1 - 0.5^3 of 600 points.
    EXPECT_NEAR(innerY(), -600.0f + 600.0f * 0.875f, 0.5f);
    step(30);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(events.back(), Event::AUTOSCROLL_ENDED);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100.0f);

    // Goes from 0 to -300, the middle of the range, so half the time gives -150.
    view->scrollToPercentVertical(50.0f, 1.0f, false);
    step(30);
    EXPECT_NEAR(innerY(), -150.0f, 0.5f) << "without attenuation the scroll is linear";
    step(30);
    EXPECT_FLOAT_EQ(innerY(), -300.0f);
}

TEST_F(ScrollViewTest, JumpsAndZeroTimeScrollsMoveAtOnce)
{
    view->scrollToBottom(0.0f, true);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    // A quarter of the 600 point range below the top: -600 + 150 = -450.
    view->jumpToPercentVertical(25.0f);
    EXPECT_FLOAT_EQ(innerY(), -450.0f);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(innerY(), -600.0f);
    // Each move sends SCROLLING and then CONTAINER_MOVED, preceded by a bound event if it reaches
    // the top or bottom. The jump to 25 percent reaches neither. The zero-time scroll sends no
    // AUTOSCROLL_ENDED.
    EXPECT_EQ(events, (std::vector<Event>{Event::SCROLL_TO_BOTTOM, Event::SCROLLING, Event::CONTAINER_MOVED,
                                          Event::SCROLLING, Event::CONTAINER_MOVED, Event::SCROLL_TO_TOP,
                                          Event::SCROLLING, Event::CONTAINER_MOVED}));
}

TEST_F(ScrollViewTest, HorizontalViewsScrollLeftToRight)
{
    view->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    // 900 wide in a view of 300 leaves a range of 600, so x runs from 0 at the left to -600 at the
    // right.
    view->setInnerContainerSize(Size(900, 400));
    view->jumpToPercentHorizontal(50.0f);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -300.0f);
    touchDown(200, 200);
    // The drag also moves 60 points up, but x alone follows: -300 + 100 = -200.
    touchMove(300, 260);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -200.0f);
    touchUp(300, 260);
    // A position inside the range is kept exactly, without rounding to whole points.
    view->setInnerContainerPosition(Vec2(-574.43f, 0.0f));
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -574.43f);
}

TEST_F(ScrollViewTest, AButtonInsideGetsItsTapAndADragCancelsItsPress)
{
    // At the bottom the container's y is 0, so inner and screen coordinates differ just by the
    // view's position. Scrolled elsewhere, the taps below would miss the button.
    view->jumpToBottom();
    ui::Button* button = ui::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(100, 100));
    button->setPosition(150, 100);  // inner space; on screen at (250, 200)
    std::vector<ui::Widget::TouchEventType> presses;
    button->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType type) { presses.push_back(type); });
    view->addChild(button);

    tap(250, 200);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses.back(), ui::Widget::TouchEventType::ENDED);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);

    presses.clear();
    touchDown(250, 200);
    touchMove(250, 180);
    EXPECT_FLOAT_EQ(innerY(), -20.0f) << "the view took the drag";
    EXPECT_FALSE(button->isHighlighted());
    // The finger returns to where it pressed and lifts over the button. The press still ends as
    // CANCELED, since the view has already taken the touch.
    touchMove(250, 200);
    touchUp(250, 200);
    EXPECT_EQ(presses.back(), ui::Widget::TouchEventType::CANCELED);
}

TEST_F(ScrollViewTest, ChildrenCanBeFoundAndRemovedThroughTheView)
{
    for (int i = 0; i < 3; ++i) {
        Node* item = Node::create();
        item->setName("Item_" + std::to_string(i));
        view->addChild(item);
    }
    // Children added through the view live in its inner container. The count covers them and
    // leaves out the container itself, which removeAllChildren() must not remove.
    EXPECT_EQ(view->getChildrenCount(), 3u);
    EXPECT_NE(view->getChildByName("Item_2"), nullptr);
    view->removeAllChildren();
    EXPECT_EQ(view->getChildrenCount(), 0u);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view) << "the inner container stays";
}

} // namespace
} // namespace engine::test
