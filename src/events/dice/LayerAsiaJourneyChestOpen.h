#pragma once

#include <array>

#include "events/dice/DicePopup.h"
#include "stores/GameItem.h"

class LayerAsiaJourney;

// The chest of the asia journey's board: one of nine rewards, drawn when it opens and paid at
// once; the flight to its counter follows. The balloon (reward 5) carries the token forward.
class LayerAsiaJourneyChestOpen : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyChestOpen)

    static constexpr int kRewards = 9;
    static constexpr int kBalloon = 5;
    static const std::array<GameItem, kRewards> rewardItems;
    static const std::array<int, kRewards> rewardItemCount;

    int reward() const { return _reward; }
    engine::Node* collectButton() const { return _collect; }
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerAsiaJourneyChestOpen() = default;
    bool init() override;

private:
    // The event screen in the home scene, or null.
    static LayerAsiaJourney* eventScreen();
    void payOut();

    engine::Node* _holder = nullptr;
    engine::ui::Widget* _collect = nullptr;
    int _reward = 0;
    bool _tapped = false;
};
