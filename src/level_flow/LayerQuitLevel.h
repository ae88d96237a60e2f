#pragma once

#include "stores/PopupLayer.h"

// The quit-level confirmation: quitting shows the level-lost screen once a shot was fired, else
// leaves for the home map without it; staying goes back to the level, or to the out-of-moves
// popup when the quit path started there.
class LayerQuitLevel : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuitLevel)

    // A shot was fired in this play of the level (leaving then costs a life).
    inline static bool hasShot = false;

protected:
    LayerQuitLevel() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
};
