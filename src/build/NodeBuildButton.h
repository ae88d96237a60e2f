#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class SceneHome;

// The home map's button into the home build editor, in the bottom bar slot the villa button
// takes when the villa shows.
class NodeBuildButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeBuildButton)

    // Binds the slot's button and adds the widget to `scene`.
    void attachToLayout(engine::Node* layoutNode, engine::Node* scene);
    // What the build button shows comes with the home build.
    void refresh() {}
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode; }

protected:
    NodeBuildButton() = default;

private:
    engine::Node* _layoutNode = nullptr;
    // The home map the button sits on; the button lives no longer than it.
    SceneHome* _home = nullptr;
};
