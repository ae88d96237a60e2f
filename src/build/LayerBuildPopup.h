#pragma once

#include "stores/PopupLayer.h"

// The home build's popups: the shared popup (its layout raised on a tall screen, the dim, closing
// with frames 80..100 and its sound) opening on frames of its own and without an opening sound.
class LayerBuildPopup : public PopupLayer {
protected:
    LayerBuildPopup() = default;
    bool initBuildPopup(int layoutEntry, int openTo);
    // Binds the button of `entry` under `parent` to onButtonTouch with the tag; returns it or null.
    engine::ui::Widget* bindButton(engine::Node* parent, int entry, int tag);
};
