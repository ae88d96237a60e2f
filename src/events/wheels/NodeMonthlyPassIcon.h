#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The monthly pass's icon on the home map: the levels of the current tier on a bar, a red dot with
// what can be claimed, the VIP badge. Binding it runs the month-change check. Below level 67 it
// stands greyed and untouchable.
class NodeMonthlyPassIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeMonthlyPassIcon)

    static constexpr const char* kUpdateNotice = "update_monthly_icon";

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void refresh();
    void onUpdateNotice();
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode.get(); }

protected:
    NodeMonthlyPassIcon() = default;
    ~NodeMonthlyPassIcon() override;
    bool init() override;

private:
    engine::RefPtr<engine::Node> _layoutNode;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _button = nullptr;
    engine::Node* _redDot = nullptr;
    engine::ui::Text* _redDotLabel = nullptr;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::ui::Text* _progress = nullptr;
    engine::Node* _vipBadge = nullptr;
};
