#pragma once

#include "hub/HomeMapIcon.h"

// The treasure express's icon on the home map: shown while the event runs.
class NodeTreasureExpressIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(NodeTreasureExpressIcon)

    // The verb this icon's screens use for attachToLayout.
    void attachRootNode(engine::Node* layoutNode, engine::Node* holder) { attachToLayout(layoutNode, holder); }

protected:
    NodeTreasureExpressIcon() = default;
    bool isRunning() const override;
};
