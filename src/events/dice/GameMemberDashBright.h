#pragma once

#include "engine/scene/Layer.h"

// The dream dash's map of board levels (home map screen 2). Its boards come with the dream
// dash's level map.
class GameMemberDashBright : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GameMemberDashBright)

protected:
    GameMemberDashBright() = default;
};
