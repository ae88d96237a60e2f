#pragma once

#include "engine/scene/Layer.h"

// The villa's guide, which the home map's popup chain opens while the villa waits for its first
// piece. Its steps come with the villa guide itself.
class GameVillaGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GameVillaGuide)

    void show(int step) { _step = step; }
    int step() const { return _step; }

protected:
    GameVillaGuide() = default;

private:
    int _step = 0;
};
