#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

// The merge tickets counter of a bubble level's HUD, shown while a merge season runs. Tickets
// found on the field fly to it and count at once; the level-won screen's ticket row saves them.
class NodeMergeTicketCounter : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeMergeTicketCounter)

    // Tickets collected in the level in play.
    inline static int count = 0;

    // Binds the counter to its HUD layout node, adds it to `holder` and starts the level at 0.
    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void updateVisibility();
    // `n` tickets popped at a world point: they count now and fly to the counter.
    void flyTickets(const engine::Vec2& worldPoint, int n);
    // The same for a board that holds the counter as a node; without one the tickets still count.
    static void flyTickets(NodeMergeTicketCounter* counter, int n, float x, float y);

    engine::Node* layoutNode() const { return _layoutNode; }
    engine::ui::Text* countText() const { return _countText; }

protected:
    NodeMergeTicketCounter() = default;
    ~NodeMergeTicketCounter() override;
    bool init() override { return engine::Node::init(); }

private:
    engine::Node* _holder = nullptr;
    engine::Node* _layoutNode = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Text* _countText = nullptr;
};
