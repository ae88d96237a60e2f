#pragma once

#include <string>

#include "engine/scene/Node.h"

// The twin of NodePieceBurst whose pieces also fly outward from the group's origin; the layout's
// timeline is not played.
class NodePieceBurstLevel : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodePieceBurstLevel)

    void play(const std::string& layoutFile, engine::Node* parent);

    engine::Node* layoutNode() const { return _layoutNode; }

    // How far a piece at `distance` flies when the farthest lies at `farthest`, before the random
    // factor: the nearer pieces are pushed the further.
    static int reach(int distance, int farthest, float distanceFactor);

protected:
    NodePieceBurstLevel() = default;

private:
    engine::Node* _layoutNode = nullptr;
};
