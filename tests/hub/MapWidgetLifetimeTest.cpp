#include <functional>
#include <utility>

#include "HubTestSupport.h"
#include "build/NodeBuildButton.h"
#include "common/GameClock.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/MagicPairIcon.h"

namespace {

class MapWidgetLifetimeTest : public hub_test::HubTest {};

// The widget and the button the player taps, on a layout of the home map that is not the widget's.
using Placed = std::pair<engine::Node*, engine::Node*>;

struct MapWidgetCase {
    const char* name;
    std::function<Placed()> place;
};

// A widget of the home map goes while the map's layout stays, and the player taps on: the
// button's handler reaches a widget that is still there (the layout's button holds it).
// AddressSanitizer reports one that reaches a freed widget.
TEST_F(MapWidgetLifetimeTest, AMapWidgetRemovedBeforeItsLayoutIsNeverCalledFreed)
{
    const MapWidgetCase cases[] = {
        {"magic pair icon",
            [this] {
                LayerMagicPair::endTime = gameClockSeconds() + LayerMagicPair::kRunSeconds;
                LayerMagicPair::startEvent();
                engine::Node* layout = loadLayout(2057);
                MagicPairIcon* icon = MagicPairIcon::create();
                icon->attachToLayout(layout, scene);
                return Placed(icon, childByEntry(layout, 50));
            }},
        {"home build button",
            [this] {
                // A level without events keeps the map's popup chain quiet: nothing covers the button.
                setLevel(12);
                SceneHome* home = runHome();
                stepSeconds(0.6f);
                auto* button = dynamic_cast<NodeBuildButton*>(home->getChildByName(NodeBuildButton::kNodeName));
                return Placed(button, button != nullptr ? childByEntry(button->layoutNode(), 50) : nullptr);
            }},
    };
    for (const MapWidgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [widget, button] = c.place();
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(button, nullptr);
        widget->removeFromParent();
        step(2);
        tapNode(button);
        stepSeconds(2.0f);
        // The screen goes, and with it the layout and what its button held.
        scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        step();
    }
}

} // namespace
