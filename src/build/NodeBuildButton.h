#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The home map's button into the home build, in the bottom-bar slot the villa button takes once
// the villa shows: the current area's progress and a badge with the items the stars pay for.
class NodeBuildButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeBuildButton)

    static constexpr const char* kNodeName = "NodeBuildButton";

    // Binds the slot's button and adds the widget to `parent`.
    void attachToLayout(engine::Node* layoutRoot, engine::Node* parent);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutRoot; }
    engine::ui::Text* progressText() const { return _progressText; }
    engine::ui::LoadingBar* progressBar() const { return _progressBar; }
    engine::ui::Text* titleText() const { return _titleText; }
    engine::Node* badge() const { return _badge; }
    engine::ui::Text* badgeText() const { return _badgeText; }

protected:
    NodeBuildButton() = default;

private:
    engine::ui::Text* _progressText = nullptr;
    engine::ui::LoadingBar* _progressBar = nullptr;
    engine::ui::Text* _titleText = nullptr;
    engine::Node* _badge = nullptr;
    engine::Node* _layoutRoot = nullptr;
    engine::ui::Text* _badgeText = nullptr;
};
