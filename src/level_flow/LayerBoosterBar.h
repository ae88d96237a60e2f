#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "stores/GameItem.h"

namespace engine {
class ActionTimeline;
class SkeletonAnimation;
}

// The booster bar of the play screen: the special ball armed for the next shot, shown where the
// loaded ball sits, and the one value the whole board asks about (which slot is armed). Slots 0
// to 6 are the blue, rainbow, water, bird, fire, magic and green balls. A ball bought from the HUD
// is paid for once its shot is on its way; a ball the player earned (a full meter, a goal
// bubble, a prize) is free.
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
    static constexpr int kSlots = 7;

    // The item that pays for each slot.
    static constexpr std::array<GameItem, kSlots> boosterTypes{kItemBlueBall,    kItemLevelBooster, kItemLevelBooster,
                                                              kItemBarBooster3, kItemBarBooster4,  kItemBarBooster5,
                                                              kItemBarBooster6};

    // The armed slot, or -1. Every new bar starts with none.
    inline static int boosterIndex = kNoBooster;
    // The armed ball is the player's reward and costs nothing. Arming any slot clears it; the board
    // sets it for the balls it gives.
    inline static bool rewardArmed = false;

    static bool isBlueBallArmed() { return boosterIndex == kBlueBall; }
    static bool isRainbowArmed() { return boosterIndex == kRainbowBall; }
    static bool isWaterBallArmed() { return boosterIndex == kWaterBall; }
    static bool isBirdBallArmed() { return boosterIndex == kBirdBall; }
    static bool isFireBallArmed() { return boosterIndex == kFireBall; }
    static bool isMagicBallArmed() { return boosterIndex == kMagicBall; }
    static bool isGreenBallArmed() { return boosterIndex == kGreenBall; }
    static bool isAnyArmed() { return boosterIndex >= 0; }
    // The armed ball can be paid for when it is fired: a reward, one owned, or coins for its price.
    static bool canPayArmed();

    bool init() override;
    // Arms slot n (-1 for none) and shows it; only the armed slot keeps its skeleton.
    void armBooster(int slot);
    // Turns slot 0's ball with the aim, in whole degrees.
    using engine::Node::setRotation;
    void setRotation(int degrees);
    // The blue ball's shot.
    void playFireEffect();
    // Pays for the armed slot: one owned, else its coin price when the coins cover it, else nothing.
    // A reward takes nothing.
    void consumeBooster();

    engine::Node* slotNode(int slot) const;
    engine::SkeletonAnimation* slotSkeleton(int slot) const;

protected:
    LayerBoosterBar() = default;

private:
    std::array<engine::Node*, kSlots> _slots{};
    std::array<engine::ActionTimeline*, kSlots> _slotTimelines{};
    std::array<engine::SkeletonAnimation*, kSlots> _skeletons{};
};
