/*
 * Checks that a widget removed before the layout it is bound to can still be reached by that
 * layout's touches and by its own delayed calls. One table describes each widget: the layout to
 * load, the path to its button and a function that creates and attaches it. A single loop then
 * runs the same steps for each row: tap, remove the widget, tap again, let the timers run out. Few
 * values are compared, as the point is that no call reaches freed memory.
 */
#include <functional>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "common/NodeUtilities.h"
#include "level_flow/LayerLevelStart.h"
#include "stores/LayoutLookup.h"
#include "stores/ItemBoosterOneButton.h"
#include "stores/ItemBoosterSelect.h"
#include "stores/ItemCancelBoosterButton.h"
#include "stores/ItemCoins.h"
#include "stores/ItemDoubleCoins.h"
#include "stores/ItemLevelChest.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemLives.h"
#include "stores/ItemQuitLevelButton.h"
#include "stores/ItemSettingsButton.h"
#include "stores/ItemStarChest.h"
#include "stores/ItemVillaButton.h"
#include "stores/ItemVillaView.h"
#include "stores/ItemWildBoosterButton.h"
#include "stores/ItemWinStreak.h"

namespace {

class WidgetLifetimeTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        setLevel(40);
        // The picks are static, so one made by an earlier test would change how the booster
        // widgets start. The loop variable is a reference because a copy would leave the array as
        // it was.
        for (bool& picked : LayerLevelStart::boosterPicked) {
            picked = false;
        }
    }
};

struct WidgetCase {
    const char* name;
    int layoutEntry;
    std::vector<int> button; // entries from the layout down to the button the player taps
    // Hides the differences in setup, such as the villa's extra index or the booster's kind, so
    // the loop can treat each widget as a plain node.
    std::function<engine::Node*(engine::Node* layout, engine::Node* holder)> attach;
};

template <typename Widget>
std::function<engine::Node*(engine::Node*, engine::Node*)> attachPlain()
{
    return [](engine::Node* layout, engine::Node* holder) {
        Widget* widget = Widget::create();
        widget->attachToLayout(layout, holder);
        return static_cast<engine::Node*>(widget);
    };
}

// For buttons that need show() after they are attached before the player can tap them.
template <typename Button>
std::function<engine::Node*(engine::Node*, engine::Node*)> attachShown()
{
    return [](engine::Node* layout, engine::Node* holder) {
        Button* button = Button::create();
        button->attachToLayout(layout, holder);
        button->show();
        return static_cast<engine::Node*>(button);
    };
}

// Every widget bound to a layout of the screen: the widget goes first, its layout stays, and the
// player taps on. Its touch handlers and pending delayed calls (the tips' closing, the quest's
// counting) reach a widget that is still there: the layout's nodes hold it. AddressSanitizer
// reports any that reaches a freed one.
TEST_F(WidgetLifetimeTest, AWidgetRemovedBeforeItsLayoutIsNeverCalledFreed)
{
    const WidgetCase cases[] = {
        {"level quest", 661, {50}, attachPlain<ItemLevelQuest>()},
        {"star chest", 631, {50}, attachPlain<ItemStarChest>()},
        {"level chest", 631, {50}, attachPlain<ItemLevelChest>()},
        {"coins", 586, {587}, attachPlain<ItemCoins>()},
        {"lives", 590, {587}, attachPlain<ItemLives>()},
        {"double coins", 657, {50}, attachPlain<ItemDoubleCoins>()},
        {"settings", 596, {597}, attachPlain<ItemSettingsButton>()},
        {"villa view", 703, {587}, attachPlain<ItemVillaView>()},
        {"villa", 698, {50},
            [](engine::Node* layout, engine::Node* holder) {
                ItemVillaButton* villa = ItemVillaButton::create();
                villa->attachToLayout(layout, 0, holder);
                return static_cast<engine::Node*>(villa);
            }},
        {"booster pick", 505, {50},
            [](engine::Node* layout, engine::Node* holder) {
                ItemBoosterSelect* select = ItemBoosterSelect::create();
                // The kind is set before attaching, so the widget already has it when it binds to
                // the layout.
                select->setKind(3);
                select->attachToLayout(layout, holder);
                return static_cast<engine::Node*>(select);
            }},
        {"extra moves booster", 608, {2, 50}, attachShown<ItemBoosterOneButton>()},
        {"cancel booster", 598, {2, 50}, attachShown<ItemCancelBoosterButton>()},
        {"wild booster", 603, {2, 50}, attachShown<ItemWildBoosterButton>()},
        {"quit level", 613, {2, 73}, attachPlain<ItemQuitLevelButton>()},
        {"win streak", 506, {2}, attachPlain<ItemWinStreak>()},
    };
    for (const WidgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* layout = loadLayout(c.layoutEntry);
        // tapNode touches the node's place on the screen, so the layout is moved there before the
        // first tap.
        layout->setPosition(360, 640);
        // The widget gets a holder apart from the layout, so taking the widget away leaves the
        // layout and its button on the scene.
        engine::Node* holder = engine::Node::create();
        scene->addChild(holder);
        engine::Node* widget = c.attach(layout, holder);
        ASSERT_NE(widget, nullptr);
        engine::Node* button = layout;
        // Walks down one level per entry: {2, 50} takes the child for entry 2 of the layout, then
        // the child for entry 50 inside it.
        for (int entry : c.button) {
            button = childByEntry(button, entry);
        }
        // Ends the whole test with the widget's name in the trace. The same check inside tapNode
        // would only leave tapNode, and the loop would run on without a tap.
        ASSERT_NE(button, nullptr);
        tapNode(button); // tips open and start their closing timers
        widget->removeFromParent();
        // Two frames let the removal take effect before the button is touched again.
        step(2);
        tapNode(button);
        // Ten seconds let the delayed calls come due while the widget is detached and the layout
        // is still in place.
        stepSeconds(10.0f);
        scene->removeAllChildren();
        // One more frame after clearing, so that a late call fails under this widget's name and
        // not under the next one's.
        step();
    }
}

} // namespace
