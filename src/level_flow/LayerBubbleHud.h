#pragma once

#include "engine/scene/Layer.h"

// The HUD of the level in play: the goal counter, the coins collected on the field and the four
// booster buttons. For now it keeps the counts the board changes; its panels and buttons come
// with the HUD itself.
class LayerBubbleHud : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleHud)

    // Coins collected on the field in the current level; every HUD starts it at 0.
    inline static int coinsCount = 0;

    bool init() override;
    void setGoalCount(int count);
    void addGoalProgress(int delta);
    // Never below 0.
    void addCoins(int delta);
    void hideBoosterButtons() {}
    void tryShowBoosterGuide() {}
    int goalCount() const { return _goalCount; }

protected:
    LayerBubbleHud() = default;

private:
    int _goalCount = 0;
    int _maxGoalCount = 0;
};
