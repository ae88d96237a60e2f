#pragma once

#include <string>

#include "engine/scene/Node.h"

// A one-shot burst of small pieces from a layout file: each piece gets a random size, turn and
// transparency, shrinks, turns and fades in place while the layout's timeline plays its first
// 60 frames; then the burst removes itself.
class NodePieceBurst : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodePieceBurst)

    void play(const std::string& layoutFile, engine::Node* parent);

    engine::Node* layoutNode() const { return _layoutNode; }

protected:
    NodePieceBurst() = default;

private:
    engine::Node* _layoutNode = nullptr;
};
