#pragma once

#include "hub/HomeMapIcon.h"

// The wish wheel's icon on the home map: shown while a wheel runs.
class NodeWishWheelIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(NodeWishWheelIcon)

protected:
    NodeWishWheelIcon() = default;
    bool isRunning() const override;
};
