#pragma once

#include "stores/PopupLayer.h"

// The quit prompt that offers a rewarded video for more bubbles: once a day five, else once per
// play of a level three. Closing it goes on to the give-up or the quit-level confirmation.
class LayerQuitLevelVideoOffer : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuitLevelVideoOffer)

    static constexpr int kDailyShots = 5;

    // Not shown yet in this play of the level, a video ready and the level above 50.
    static bool canOfferVideoThisRun();
    // The daily offer: "add_five_v_d" is not today, a video ready and the level above 50.
    static bool canOfferVideo();

    // Set once the three-bubble offer was shown in this play of the level.
    static bool hasShowAdd3;

    bool isDailyOffer() const { return _daily; }
    // Goes once a watched video has paid its bubbles: without the closing sound, whose place the
    // bubbles' arrival takes.
    void closeAfterVideo();

protected:
    LayerQuitLevelVideoOffer() = default;
    ~LayerQuitLevelVideoOffer() override;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void onVideoWatched();

    bool _daily = false;
};
