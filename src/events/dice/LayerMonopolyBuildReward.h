#pragma once

#include <array>

#include "events/dice/DicePopup.h"
#include "stores/GameItem.h"

// The fixed reward of a monopoly building: 2000 coins, one random booster and one die. It is paid
// when it is decided (by the board in the same write as the building, otherwise as the popup
// opens); the collect button flies the three home.
//
// Opened from the board (LayerMonopoly::isMonopoly set) it hands the board back when it goes;
// opened elsewhere it refreshes the villa button it was added to.
class LayerMonopolyBuildReward : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyBuildReward)

    using Rewards = std::array<Item, 3>;

    // The three rewards; the booster is drawn here.
    static Rewards drawRewards();
    static void pay(const Rewards& rewards);
    // A popup showing rewards its opener has paid already.
    static LayerMonopolyBuildReward* createPaid(const Rewards& rewards);

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    const Rewards& rewards() const { return _rewards; }

protected:
    LayerMonopolyBuildReward() = default;
    bool init() override;
    void onClosed() override;

private:
    bool initWithRewards(const Rewards& rewards);

    Rewards _rewards{};
    std::array<engine::Node*, 3> _copies{};
    bool _boardMode = false;
    bool _collected = false;
};
