#pragma once

#include "hub/HomeMapIcon.h"

// The tournament's icon on the home map: shown while a tournament runs.
class TournamentIcon : public HomeMapIcon {
public:
    ENGINE_CREATE_FUNC(TournamentIcon)

protected:
    TournamentIcon() = default;
    bool isRunning() const override;
};
