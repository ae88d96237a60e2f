#pragma once

#include "stores/PopupLayer.h"

// The doubled reward after the video of LayerWatchVideoX2: 6000 coins.
class LayerWatchVideoX2Complete : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerWatchVideoX2Complete)

    static constexpr int kRewardCoins = 6000;

protected:
    LayerWatchVideoX2Complete() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
};
