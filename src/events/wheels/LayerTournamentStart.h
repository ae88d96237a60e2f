#pragma once

#include "events/minigames/LayerEventPopup.h"

class NodeCountdown;

// The tournament's start popup, shown by the home map's popup chain once a tournament.
class LayerTournamentStart : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerTournamentStart)

    void onButtonReleased(int tag) override;
    void onTimerTick(float elapsed);
    NodeCountdown* countdown() const { return _countdown; }

protected:
    LayerTournamentStart() = default;
    ~LayerTournamentStart() override;
    bool init() override;

private:
    NodeCountdown* _countdown = nullptr;
};
