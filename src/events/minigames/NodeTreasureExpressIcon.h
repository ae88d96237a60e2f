#pragma once

#include "events/minigames/NodeEventIcon.h"

// The treasure express on the home map: its countdown, and a badge with the spins the held
// tickets pay for.
class NodeTreasureExpressIcon : public NodeEventIcon {
public:
    ENGINE_CREATE_FUNC(NodeTreasureExpressIcon)

    void attachRootNode(engine::Node* layoutNode, engine::Node* holder);
    // The name the home map binds every icon by.
    void attachToLayout(engine::Node* layoutNode, engine::Node* holder) { attachRootNode(layoutNode, holder); }

protected:
    NodeTreasureExpressIcon() = default;
    int secondsLeft() const override;
    void refreshBadge() override;
    void openEvent() override;
};
