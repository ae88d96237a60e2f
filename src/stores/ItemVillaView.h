#pragma once

#include "engine/ActionTimeline.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The button that switches the home map to the villa view.
class ItemVillaView : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemVillaView)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh() {}
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    ItemVillaView() = default;

private:
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _holder = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::ui::Text* _buttonLabel = nullptr;
    engine::Node* _layoutNode = nullptr;
};
