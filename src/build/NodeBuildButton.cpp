#include "build/NodeBuildButton.h"

#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kButtonEntry = 50;

} // namespace

void NodeBuildButton::attachToLayout(engine::Node* layoutNode, engine::Node* scene)
{
    _layoutNode = layoutNode;
    _home = dynamic_cast<SceneHome*>(scene);
    addToHolder(scene, this);
    bindButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
}

void NodeBuildButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    if (_home != nullptr) {
        _home->TaxiBuildUI();
    }
}
