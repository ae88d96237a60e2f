#pragma once

#include "stores/PopupLayer.h"

// The offer of a rewarded video that doubles a reward (video type 6), now and then from level 60.
// The home map removes it and opens LayerWatchVideoX2Complete once the video was watched.
class LayerWatchVideoX2 : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerWatchVideoX2)

    static constexpr int kFirstLevel = 60;
    // Every test counts in "watchx2"; every 13th is due.
    static constexpr int kEveryTests = 13;

    // Counts the test and tells whether the offer is due.
    static bool shouldShow();

protected:
    LayerWatchVideoX2() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
};
