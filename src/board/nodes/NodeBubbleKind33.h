#pragma once

#include "board/nodes/NodeBubble.h"

// The countdown cell (kind 33): counts down once a turn while it is near the bottom (active); its
// number turns red when few steps are left. At 0 the board empties the cell.
class NodeBubbleKind33 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind33)

    bool init() override;
    void refresh() override;
    // Counts one step when the cell was active before the call, then takes `nowActive`. True
    // exactly when the count is 0.
    bool countDown(bool nowActive);

    engine::Node* numberText = nullptr; // children of the look: owned by it
    engine::Node* labelText = nullptr;
    bool active = false;
    int count = 0;

protected:
    NodeBubbleKind33() = default;

private:
    // The count the number text shows, so a refresh formats it only when it changed.
    int _shownCount = -1;
};
