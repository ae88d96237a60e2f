#pragma once

#include "engine/scene/Layer.h"

// The tutorial guide layer of the home map and the levels. For now it holds what the play layer
// asks of it; its guides come with the home hub.
class LayerGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerGuide)

    // The guide layer now shown.
    inline static LayerGuide* instance = nullptr;

    bool init() override;
    // The guide step pointing at the node (or at nothing) at the end of level 20's start.
    void HerselfShowBubbleSuunyBallMatrixGuide(engine::Node* target);
    engine::Node* pointedAt() const { return _pointedAt; }

protected:
    LayerGuide() = default;
    ~LayerGuide() override;

private:
    engine::Node* _pointedAt = nullptr;
};
