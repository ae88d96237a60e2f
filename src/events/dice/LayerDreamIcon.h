#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The dream dash icon of the home map: the event's countdown and a badge of the dice to throw.
// It shows only while the event runs.
class LayerDreamIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(LayerDreamIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void onTimerTick(float delta);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    LayerDreamIcon() = default;
    ~LayerDreamIcon() override;

private:
    engine::RefPtr<engine::Node> _layoutNode;
    engine::ui::Text* _countdown = nullptr;
    engine::Node* _badge = nullptr;
};
