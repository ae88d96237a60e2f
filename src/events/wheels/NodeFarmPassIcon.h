#pragma once

#include "hub/HomeMapIcon.h"

// The season pass's icon on the home map. It stays out of sight until the pass's own rules
// come with its screen.
class NodeFarmPassIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(NodeFarmPassIcon)

    // The verb this icon's screens use for attachToLayout.
    void bindRootNode(engine::Node* layoutNode, engine::Node* holder) { attachToLayout(layoutNode, holder); }

protected:
    NodeFarmPassIcon() = default;
    bool isRunning() const override;
};
