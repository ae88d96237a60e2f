#pragma once

#include "engine/scene/Layer.h"

// The booster bar of the play screen: which special ball is armed for the next shot. Slots 0 to 6
// are the blue, rainbow, water, bird, fire, magic and green balls. For now it holds the armed slot
// and the queries every part of the board asks; its slots, looks and payment come with the bar.
class LayerBoosterBar : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBoosterBar)

    static constexpr int kNoBooster = -1;
    static constexpr int kBlueBall = 0;
    static constexpr int kRainbowBall = 1;
    static constexpr int kWaterBall = 2;
    static constexpr int kBirdBall = 3;
    static constexpr int kFireBall = 4;
    static constexpr int kMagicBall = 5;
    static constexpr int kGreenBall = 6;

    // The armed slot, or -1.
    inline static int boosterIndex = kNoBooster;

    static bool isBlueBallArmed() { return boosterIndex == kBlueBall; }
    static bool isRainbowArmed() { return boosterIndex == kRainbowBall; }
    static bool isWaterBallArmed() { return boosterIndex == kWaterBall; }
    static bool isBirdBallArmed() { return boosterIndex == kBirdBall; }
    static bool isFireBallArmed() { return boosterIndex == kFireBall; }
    static bool isMagicBallArmed() { return boosterIndex == kMagicBall; }
    static bool isGreenBallArmed() { return boosterIndex == kGreenBall; }
    static bool isAnyArmed() { return boosterIndex >= 0; }

    // Arms slot n (-1 for none).
    void armBooster(int slot) { boosterIndex = slot; }
    // Turns slot 0's ball with the aim, in whole degrees.
    using engine::Node::setRotation;
    void setRotation(int degrees) { _blueBallRotation = degrees; }
    int blueBallRotation() const { return _blueBallRotation; }
    // The blue ball's shot on slot 0.
    void playFireEffect() {}
    // Pays for the armed slot once its shot is on its way.
    void consumeBooster() {}

protected:
    LayerBoosterBar() = default;

private:
    int _blueBallRotation = 0;
};
