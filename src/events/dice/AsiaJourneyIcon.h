#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The asia journey icon of the home map: the countdown to the event's end and a badge of the
// dice to throw. It shows only while the event runs; tapping it opens the event screen.
class AsiaJourneyIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyIcon)

    void bindRootNode(engine::Node* iconNode, engine::Node* homeScene);
    void refresh();
    void onTimerTick(float delta);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Text* countdownLabel() const { return _countdown; }
    engine::Node* badge() const { return _badge; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    AsiaJourneyIcon() = default;
    ~AsiaJourneyIcon() override = default;

private:
    engine::RefPtr<engine::Node> _iconNode;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _countdown = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
};
