#pragma once

#include "engine/scene/Layer.h"

// The tournament's start popup, opened by the home map's popup chain.
class LayerTournamentStart : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTournamentStart)

protected:
    LayerTournamentStart() = default;
};
