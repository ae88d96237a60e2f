#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The merge event's icon on the home map: the time left of the season (days from a day on, a
// countdown below), greyed out and disabled during the pause; a tap opens the merge main layer.
class NodeMergeEventIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeMergeEventIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTimerTick(float dt) { refresh(); }

    engine::ui::Text* countdownText() const { return _countdownText; }
    engine::ui::Widget* button() const { return _button; }

protected:
    NodeMergeEventIcon() = default;
    ~NodeMergeEventIcon() override;
    bool init() override { return engine::Node::init(); }

private:
    engine::ui::Widget* _button = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _countdownText = nullptr;
    engine::Node* _layoutNode = nullptr;
};
