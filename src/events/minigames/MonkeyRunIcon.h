#pragma once

#include "hub/HomeMapIcon.h"

// The monkey run's icon on the home map: shown while a run lasts.
class MonkeyRunIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(MonkeyRunIcon)

protected:
    MonkeyRunIcon() = default;
    bool isRunning() const override;
};
