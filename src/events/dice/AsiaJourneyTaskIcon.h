#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The task button of the asia journey's screens: the current task's progress, red with a
// blinking marker once it has expired, speech tips when it is complete or expired; tapping it
// opens the task screen. It redraws on "aisa_task_changed".
class AsiaJourneyTaskIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyTaskIcon)

    void attachToLayout(engine::Node* layoutNode, engine::Node* parent);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* tipA() const { return _tips[0]; }
    engine::Node* tipB() const { return _tips[1]; }
    engine::Node* expiryMarker() const { return _expiryMarker; }
    engine::ui::Text* progressLabel() const { return _progressLabel; }
    engine::ui::LoadingBar* progressBar() const { return _progressBar; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    AsiaJourneyTaskIcon() = default;
    ~AsiaJourneyTaskIcon() override;

private:
    void popTips(float delay, float stay);

    engine::RefPtr<engine::Node> _layoutNode;
    engine::Node* _parent = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _expiryMarker = nullptr;
    engine::ui::LoadingBar* _progressBar = nullptr;
    engine::ui::Text* _progressLabel = nullptr;
    engine::ui::Text* _expiredLabel = nullptr;
    std::array<engine::Node*, 2> _tips{};
    std::array<engine::ui::Text*, 2> _tipLabels{};
    int lastTipTime = 0;
};
