#pragma once

#include "hub/HomeMapIcon.h"

// The jigsaw event's icon on the home map: shown while the event runs.
class NodeJigsawIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(NodeJigsawIcon)

    // The verb this icon's screens use for attachToLayout.
    void bindRootNode(engine::Node* layoutNode, engine::Node* holder) { attachToLayout(layoutNode, holder); }

protected:
    NodeJigsawIcon() = default;
    bool isRunning() const override;
};
