#pragma once

#include "stores/PopupLayer.h"

// The quit prompt that offers a rewarded video for more bubbles: once a day five, else once per
// play of a level three.
class LayerQuitLevelVideoOffer : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuitLevelVideoOffer)

    // Not shown yet in this play of the level, a video ready and the level above 50.
    static bool canOfferVideoThisRun();
    // The daily offer: "add_five_v_d" is not today, a video ready and the level above 50.
    static bool canOfferVideo();

    // Set once the three-bubble offer was shown in this play of the level.
    static bool hasShowAdd3;

protected:
    LayerQuitLevelVideoOffer() = default;
    bool init() override;
};
