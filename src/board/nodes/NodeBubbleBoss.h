#pragma once

#include "board/nodes/NodeBubble.h"

// The boss of the boss levels (kind 52). The board calls its operations at fixed points of a move;
// the boss only animates and keeps its state: 0 idle, 1 hit begun, 2 throwing balls. Its ground
// look lies on the board's layer below the field and follows the boss every frame.
class NodeBubbleBoss : public NodeBubble {
public:
    static constexpr int kIdle = 0;
    static constexpr int kHit = 1;
    static constexpr int kThrowing = 2;

    ENGINE_CREATE_FUNC(NodeBubbleBoss)

    bool init() override;
    // Replaces the base per-frame work: keeps the ground look under the boss.
    void update(float dt) override;

    // The boss laughs off a shot.
    void playHit();
    // An attack on the boss begins (once: a second call while hit changes nothing).
    void showHint();
    // The attack ends: the hit reaction, and back to idle 1.166666 s later.
    void stopIdle();
    // The boss is beaten.
    void playLose();
    // From idle: starts throwing, with its looping throw sound.
    void generateBall();
    // While throwing: stops, with the throw sound.
    void stopGenerating();

    // On the board's bottom layer; the boss never removes it, it goes with that layer.
    engine::RefPtr<engine::Node> groundNode;
    int state = kIdle;
    engine::RefPtr<engine::SkeletonAnimation> villain;
    // -1 when the sound setting is off.
    int ballSoundId = -1;

protected:
    NodeBubbleBoss() = default;
};
