#pragma once

#include "stores/PopupLayer.h"

// Asks for a rating at a few levels along the way, once a run, until the player has pressed the
// rating button twice ("good_time").
class LayerRateUs : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerRateUs)

    // Set once the popup was built in this run.
    inline static bool hasShow = false;

    static bool shouldShow();

protected:
    LayerRateUs() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
};
