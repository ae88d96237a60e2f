#pragma once

#include "merge/MergePopupLayer.h"

namespace engine::ui {
class Text;
}

// The reward of a finished build stage: its coins count up on a counter for two seconds, then
// the claim button pays them and moves the build on to the next stage.
class LayerMergeBuildReward : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeBuildReward)

    static constexpr int kCountSteps = 120;

    // Set by the build screen to the stage's coins before it opens the popup.
    inline static int rewardCoins = 10000;
    // What the counter shows after step n (1..120) of the count-up of `coins`.
    static int countUpValue(int coins, int step);

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    engine::ui::Widget* claimButton() const { return _claimButton; }
    engine::ui::Text* counter() const { return _coinCounter; }

protected:
    LayerMergeBuildReward() = default;
    ~LayerMergeBuildReward() override;
    bool init() override;

private:
    void countUp(int step);
    void claim();

    engine::ui::Widget* _claimButton = nullptr;
    engine::ui::Text* _coinCounter = nullptr;
    bool _claimed = false;
};
