#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The wish wheel's icon on the home map: shown while a wheel runs, with its countdown and a badge
// of the spins the tickets pay for; a tap opens the wheel.
class NodeWishWheelIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeWishWheelIcon)

    static constexpr const char* kNodeName = "WishWheelIcon";

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void onTimerTick(float elapsed);
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode; }

protected:
    NodeWishWheelIcon() = default;
    ~NodeWishWheelIcon() override;
    bool init() override;

private:
    engine::Node* _layoutNode = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _countdown = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
    engine::Node* _bannerText = nullptr;
    engine::Node* _bannerImage = nullptr;
};
