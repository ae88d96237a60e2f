#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

// The button that switches the home map to the villa view.
class ItemVillaView : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemVillaView)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh() {}
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    ItemVillaView() = default;
};
