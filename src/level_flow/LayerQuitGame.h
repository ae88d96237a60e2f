#pragma once

#include "stores/PopupLayer.h"

// The exit-the-game confirmation of the home map's settings: quitting ends the program.
class LayerQuitGame : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuitGame)

protected:
    LayerQuitGame() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
};
