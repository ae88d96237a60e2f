#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The in-level quit button: it opens the quit prompt that fits the moment: the video offer of
// more bubbles when one is due, the give-up confirmation when collected items would be lost,
// else the plain quit confirmation.
class ItemQuitLevelButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemQuitLevelButton)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void show();
    void hide();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* button() const { return _button; }

protected:
    ItemQuitLevelButton() = default;

private:
    engine::Node* _holder = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _buttonLabel = nullptr;
    engine::ui::Widget* _button = nullptr;
};
