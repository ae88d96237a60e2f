#pragma once

#include "events/dice/DicePopup.h"

// The end of the journey: it pays the coin pot and 100000 coins, and leads to the restart.
class LayerAsiaJourneyComplete : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyComplete)

    static constexpr int kJourneyCoins = 100000;
    static constexpr int kRollingSteps = 100;

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    engine::ui::Widget* collectButton() const { return _collect; }

protected:
    LayerAsiaJourneyComplete() = default;
    bool init() override;

private:
    engine::ui::Widget* _collect = nullptr;
    int _steps = 0;
};
