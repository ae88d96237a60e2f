#include "hub/LayerGuide.h"

bool LayerGuide::init()
{
    if (!Layer::init()) {
        return false;
    }
    instance = this;
    return true;
}

LayerGuide::~LayerGuide()
{
    if (instance == this) {
        instance = nullptr;
    }
}

void LayerGuide::HerselfShowBubbleSuunyBallMatrixGuide(engine::Node* target)
{
    _pointedAt = target;
}
