#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The jigsaw event's icon on the home map: shown while the event runs, with its countdown and a
// badge of the rolls waiting. Tapping it opens the event screen.
class NodeJigsawIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeJigsawIcon)

    static constexpr int kTimelineEntry = 1968;

    // Binds the icon to its node of the home layout and joins `parent`; either may be missing.
    void bindRootNode(engine::Node* layoutNode, engine::Node* parent);
    void refresh();
    void tick(float delta);
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode; }
    engine::Node* badge() const { return _badge; }
    engine::ui::Text* badgeLabel() const { return _badgeLabel; }
    engine::ui::Text* countdownLabel() const { return _countdownLabel; }

protected:
    NodeJigsawIcon() = default;

private:
    // Not held: the home layout holds the icon through its button, and goes with the map.
    engine::Node* _layoutNode = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
};
