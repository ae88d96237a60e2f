#include "events/wheels/TournamentIcon.h"

#include "events/wheels/LayerTournament.h"

bool TournamentIcon::isRunning() const
{
    return LayerTournament::secondsLeft() > 0;
}
