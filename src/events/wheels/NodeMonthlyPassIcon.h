#pragma once

#include "hub/HomeMapIcon.h"

// The monthly pass's icon on the home map: shown once the pass is open to the player.
class NodeMonthlyPassIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(NodeMonthlyPassIcon)

protected:
    NodeMonthlyPassIcon() = default;
    bool isRunning() const override;
};
