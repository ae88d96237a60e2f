#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

// The in-level counter of an event's tickets: bound to its slot of the level's HUD, shown while the
// event runs, and the target that burst ticket bubbles fly their tickets to. The count of the
// level is a static of each event's counter class; a flight adds to it at once and the label
// catches up when the ticket lands.
class NodeEventTicketCounter : public engine::Node {
public:
    // "x" and the level's count.
    void refresh();
    // Shown while the event runs, hidden otherwise.
    void updateVisibility();
    // Flies n tickets from `worldPoint` to the counter and counts them.
    void flyTickets(const engine::Vec2& worldPoint, int n);

    engine::Node* layoutNode() const { return _layoutNode; }

protected:
    struct Setup {
        int timelineEntry = 0;
        int ticketLayoutEntry = 0;
        float flightSeconds = 1.0f;
    };

    NodeEventTicketCounter() = default;
    // Binds to the HUD's node, joins the holder and starts the level's count at 0.
    void attachCounter(engine::Node* layoutNode, engine::Node* holder, const Setup& setup);
    virtual int& levelCount() const = 0;
    virtual bool eventRunning() const = 0;

private:
    Setup _setup;
    engine::Node* _layoutNode = nullptr;
    engine::ui::Text* _label = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
};
