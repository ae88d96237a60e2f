#pragma once

#include <memory>

#include "events/dice/DicePopup.h"

class PendingReward;

// The end of the journey: it pays the coin pot and 100000 coins, and leads to the restart.
class LayerAsiaJourneyComplete : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyComplete)

    static constexpr int kJourneyCoins = 100000;
    static constexpr int kRollingSteps = 100;

    // The prize as the roll that completed the journey owed it; the collect pays it. Without one
    // the collect pays the pot and the coins itself, unless the journey's prize is owed already.
    void takePrize(std::shared_ptr<PendingReward> prize) { _prize = std::move(prize); }

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    engine::ui::Widget* collectButton() const { return _collect; }

protected:
    LayerAsiaJourneyComplete() = default;
    bool init() override;

private:
    engine::ui::Widget* _collect = nullptr;
    int _steps = 0;
    std::shared_ptr<PendingReward> _prize;
};
