#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The season pass's icon on the home map, from level 36: the levels of the current tier on a bar,
// and a red dot with what can be claimed. Refreshed on "update_farm_pass_icon"; a tap opens the
// pass screen.
class NodeFarmPassIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeFarmPassIcon)

    static constexpr const char* kUpdateNotice = "update_farm_pass_icon";

    void bindRootNode(engine::Node* layoutNode, engine::Node* parent);
    // The verb the home map uses for every icon.
    void attachToLayout(engine::Node* layoutNode, engine::Node* parent) { bindRootNode(layoutNode, parent); }
    void refresh();
    void onUpdateNotice();
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode.get(); }

protected:
    NodeFarmPassIcon() = default;
    ~NodeFarmPassIcon() override;
    bool init() override;

private:
    engine::RefPtr<engine::Node> _layoutNode;
    engine::Node* _redDot = nullptr;
    engine::ui::Text* _redDotLabel = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::ui::Text* _progress = nullptr;
};
