#pragma once

#include "hub/HomeMapIcon.h"

// The shell floors' icon on the home map: shown while a run lasts.
class LayerShellIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(LayerShellIcon)

protected:
    LayerShellIcon() = default;
    bool isRunning() const override;
};
