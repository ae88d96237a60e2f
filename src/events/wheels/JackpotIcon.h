#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The jackpot's icon on the home map: shown while a run lasts, with the countdown and a badge of
// the free drops. Binding it turns five collected tickets into a free drop; a tap opens the board.
class JackpotIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(JackpotIcon)

    static constexpr float kRefreshInterval = 1.0f;
    static constexpr const char* kNodeName = "LayerJackpotIcon";

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void onTimerTick(float elapsed);
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode.get(); }

protected:
    JackpotIcon() = default;
    bool init() override;

private:
    engine::RefPtr<engine::Node> _layoutNode;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _countdown = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
};
