#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen; the director runs one scene at a time. Its size is the design size and
// its corner sits at its position.
class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)

protected:
    Scene() = default;
    bool init() override;
};

} // namespace engine
