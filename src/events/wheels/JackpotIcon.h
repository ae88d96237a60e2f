#pragma once

#include "hub/HomeMapIcon.h"

// The jackpot's icon on the home map: shown while a run lasts.
class JackpotIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(JackpotIcon)

protected:
    JackpotIcon() = default;
    bool isRunning() const override;
};
