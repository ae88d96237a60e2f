#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The home-map icon of a mini-game event: bound to its placeholder in the home layout, shown
// while the event runs with its countdown and a badge, refreshed every second, and opening the
// event's screen when tapped.
class NodeEventIcon : public engine::Node {
public:
    void refresh();
    void onTimerTick(float elapsed);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* layoutNode() const { return _layoutNode; }

protected:
    struct Setup {
        int timelineEntry = 0;
        int playTo = 0;
        bool loop = false;
        const char* name = "";
    };

    NodeEventIcon() = default;
    ~NodeEventIcon() override;

    void attachIcon(engine::Node* layoutNode, engine::Node* holder, const Setup& setup);
    // The countdown label and the badge; by default both under the button.
    virtual void bindLabels(engine::Node* button);
    // Seconds left of the event; above 0 while it runs.
    virtual int secondsLeft() const = 0;
    virtual void refreshBadge() = 0;
    virtual void openEvent() = 0;

    engine::ui::Text* _countdownLabel = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;

private:
    engine::Node* _layoutNode = nullptr;
};
