#pragma once

#include "hub/HomeMapIcon.h"

// The monopoly's icon on the home map: shown while a run lasts.
class MonopolyIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(MonopolyIcon)

protected:
    MonopolyIcon() = default;
    bool isRunning() const override;
};
