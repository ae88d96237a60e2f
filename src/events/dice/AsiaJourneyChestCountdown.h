#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The building screen's countdown of the building's one-hour reward timer, with a tip showing
// the three prizes that a completion pays while the hour runs.
class AsiaJourneyChestCountdown : public engine::Node {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyChestCountdown)

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void onTimerTick(float delta);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* tip() const { return _tip; }
    engine::ui::Text* countdownLabel() const { return _countdown; }

protected:
    AsiaJourneyChestCountdown() = default;
    ~AsiaJourneyChestCountdown() override = default;

private:
    engine::RefPtr<engine::Node> _layoutNode;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _countdown = nullptr;
    engine::Node* _tip = nullptr;
    engine::ui::Text* _tipLabel = nullptr;
};
