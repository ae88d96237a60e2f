#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class LoadingBar;
}

// The charge meters beside the shooter, one per colour: red, blue, green and yellow. A level names
// the meters it has; bubbles of a meter's colour fill it as they leave the field, and a full meter
// (100 or more) loads its ball when tapped: the fire ball from the red meter, the green ball from
// the green one, the water ball from the blue and the yellow one. That ball is the player's.
class NodeShooterBall : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeShooterBall)

    static constexpr int kMeters = 4;
    static constexpr float kFull = 100.0f;

    // The meter of a colour: 1 red 0, 4 blue 1, 3 green 2, 2 yellow 3; -1 for any other.
    static int meterOfColor(int colour);
    // The booster-bar slot a meter's tap arms.
    static int slotOfMeter(int meter);

    // Percent per meter; it may pass 100 and counts as full from 100 on.
    std::array<float, kMeters> fill{};

    bool init() override;
    // Fills the colour's meter by `amount` (5 or 30) from a board point; false when the colour has
    // no meter, or its meter is off or full.
    bool fillBall(int colour, const engine::Vec2& from, float amount);
    // Fills the colour's meter to 100 at once with a burst of particles; false as above.
    bool fillBallFull(int colour, const engine::Vec2& from);
    // The meter bubble's charge: meter `meter` by `amount`; a full meter is first set back to 99.
    bool fillBallFull(int meter, const engine::Vec2& from, int amount);
    void fillFireParis(const engine::Vec2& from);
    void fillGreenTailor();
    // The green meter empties unless it is full.
    void clearKeyboardBall();
    // Every meter holding anything empties.
    void clearAllDisplay();
    // Each bar shows its fill and each full marker its meter's fullness.
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    bool isActive(int meter) const;
    bool isFull(int meter) const { return fill[static_cast<std::size_t>(meter)] >= kFull; }
    engine::Node* meterNode(int meter) const { return _meters[static_cast<std::size_t>(meter)]; }
    engine::ui::Widget* meterButton(int meter) const { return _buttons[static_cast<std::size_t>(meter)]; }
    engine::ui::LoadingBar* meterBar(int meter) const { return _bars[static_cast<std::size_t>(meter)]; }
    engine::Node* fullMarker(int meter) const { return _markers[static_cast<std::size_t>(meter)]; }

protected:
    NodeShooterBall() = default;

private:
    bool canFill(int meter) const;
    // Where the fill particles of a meter fly: the meter moved by -15..14 on each axis.
    engine::Vec2 flightTarget(int meter) const;
    void animateBar(int meter, float delay, float seconds, float to, bool announceFull);
    void tapMeter(int meter);

    std::array<engine::Node*, kMeters> _meters{};
    std::array<engine::ui::Widget*, kMeters> _buttons{};
    std::array<engine::ui::LoadingBar*, kMeters> _bars{};
    std::array<engine::Node*, kMeters> _markers{};
};
